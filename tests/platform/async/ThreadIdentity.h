#pragma once

// The calling thread's id, read out of line. Inside a coroutine that moves between threads, an
// inline read of the thread's identity may be computed once and reused after the move (the
// compiler treats it as constant for the whole function), so such bodies ask through this.

#include <thread>

namespace platform::async::testing {

std::thread::id CurrentThreadId();

}  // namespace platform::async::testing
