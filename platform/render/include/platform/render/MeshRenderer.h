#pragma once

// MeshRenderer: the renderer of a static mesh (see Renderer).

#include "platform/render/Renderer.h"

namespace platform::render {

class MeshRenderer final : public Renderer {};

}  // namespace platform::render
