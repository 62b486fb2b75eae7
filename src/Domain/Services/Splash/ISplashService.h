#pragma once

#include "platform/async/Task.h"

namespace Corvel::Domain::Services::Splash {

// The splash's timed animation; the task completes when it has played.
class ISplashService {
public:
    virtual ~ISplashService() = default;

    virtual platform::async::Task<> PlayAnimation() = 0;
};

}  // namespace Corvel::Domain::Services::Splash
