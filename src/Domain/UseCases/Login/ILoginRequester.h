#pragma once

// Signs the player in to the backend at start-up: Login with the device identifier, LoginFallBack
// with the phone's game-services account. Each answers whether the login succeeded; an error inside
// the login faults the task. Main thread only.

#include "platform/async/Task.h"

namespace Corvel::Domain::UseCases::Login {

class ILoginRequester {
public:
    virtual ~ILoginRequester() = default;

    virtual platform::async::Task<bool> Login() = 0;
    virtual platform::async::Task<bool> LoginFallBack() = 0;
};

}  // namespace Corvel::Domain::UseCases::Login
