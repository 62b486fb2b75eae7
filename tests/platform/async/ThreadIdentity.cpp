/*
 * Gives the id of whichever thread makes the call, evaluated behind a real function call.
 */
#include "ThreadIdentity.h"

#include <thread>

namespace platform::async::testing {

std::thread::id CurrentThreadId() {
    return std::this_thread::get_id();
}

}  // namespace platform::async::testing
