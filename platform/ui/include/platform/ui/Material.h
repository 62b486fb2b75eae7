#pragma once

// The material of a UI image is a render material: one set of shader property ids for the whole
// game, whether a renderer or an image holds the material.

#include "platform/render/Material.h"

namespace platform::ui {

using Material = render::Material;

}  // namespace platform::ui
