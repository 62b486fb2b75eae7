#pragma once

// Colours are linear RGBA with each channel nominally in 0..1 (values above 1 are allowed for
// intensities). Authored as [r, g, b, a].

#include <glm/glm.hpp>

namespace platform::render {

using Color = glm::vec4;

inline constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Black{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace platform::render
