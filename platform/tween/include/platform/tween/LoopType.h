#pragma once

#include <cstdint>

namespace platform::tween {

// How a tween with several loops starts each new cycle.
//   Restart  every cycle runs from the start value to the end value
//   Yoyo     odd cycles run forward (start to end), even ones play the forward cycle backwards
//            (end to start, on the same curve reversed: the value at time u of a backward cycle
//            is the forward cycle's value at time duration - u)
enum class LoopType : std::uint8_t { Restart, Yoyo };

// Loop count of a tween that runs until it is killed.
inline constexpr int InfiniteLoops = -1;

}  // namespace platform::tween
