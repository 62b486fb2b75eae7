#pragma once

#include <cstdint>

namespace platform::tween {

// Which clock of the loop a tween follows.
//   Game  scaled game time (the default): a tween stands still while the time scale is 0
//   Real  unscaled real time: window transitions that must run while a pop-up pauses the game
enum class Clock : std::uint8_t { Game, Real };

}  // namespace platform::tween
