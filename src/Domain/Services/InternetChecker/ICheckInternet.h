#pragma once

// Whether the device can reach the internet now, and the no-internet window's way back into the
// start-up. Main thread only.

#include "platform/async/Task.h"

namespace Corvel::Domain::Services::InternetChecker {

class ICheckInternet {
public:
    virtual ~ICheckInternet() = default;

    // Answers at once (no wait); when the answer is no, the no-internet window is on screen by the
    // time it returns.
    virtual bool CheckIfInternet() = 0;
    // Shows the no-internet window and completes once the player has pressed Retry and that
    // retry's connection check has ended (whatever it found), in a later frame than the press.
    // For a start-up that could not reach the backend: it runs again from its connection check.
    virtual platform::async::Task<> RetryAfterNoConnection() = 0;
};

}  // namespace Corvel::Domain::Services::InternetChecker
