#pragma once

// The start-up's user set-up: tells a new player from a returning one (and a returning one on a
// new device) and creates or repairs what each needs. Runs after the preload. Main thread only.

#include "platform/async/Task.h"

namespace Corvel::Domain::UseCases::UserInitialization {

class IUserInitialization {
public:
    virtual ~IUserInitialization() = default;

    virtual platform::async::Task<> Initialize() = 0;
};

}  // namespace Corvel::Domain::UseCases::UserInitialization
