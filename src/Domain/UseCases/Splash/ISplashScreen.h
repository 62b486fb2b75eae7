#pragma once

// The splash shown when the application starts: Hide plays its timed animation (3500 ms, real
// time) and then hides it; the task completes once it is hidden. Main thread only.

#include "platform/async/Task.h"

namespace Corvel::Domain::UseCases::Splash {

class ISplashScreen {
public:
    virtual ~ISplashScreen() = default;

    virtual platform::async::Task<> Hide() = 0;
};

}  // namespace Corvel::Domain::UseCases::Splash
