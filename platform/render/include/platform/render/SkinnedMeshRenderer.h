#pragma once

// SkinnedMeshRenderer: the renderer of an animated, skinned mesh (see Renderer); the game changes
// its materials and visibility as for any renderer.

#include "platform/render/Renderer.h"

namespace platform::render {

class SkinnedMeshRenderer final : public Renderer {};

}  // namespace platform::render
