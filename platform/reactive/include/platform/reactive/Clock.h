#pragma once

#include <cstdint>

namespace platform::reactive {

// Which clock of the loop a timed stream follows.
//   Game  scaled game time: stands still while the time scale is 0 (a pause, a pop-up)
//   Real  unscaled real time: runs on whatever the time scale
enum class Clock : std::uint8_t { Game, Real };

}  // namespace platform::reactive
