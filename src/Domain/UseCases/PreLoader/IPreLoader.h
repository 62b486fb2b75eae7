#pragma once

// The start-up preload: wipes a stale local save, then loads every store the game later reads
// synchronously, one after another in a fixed order. A failing step faults the task and the
// remaining steps do not run. Main thread only.

#include "platform/async/Task.h"

namespace Corvel::Domain::UseCases::PreLoader {

class IPreLoader {
public:
    virtual ~IPreLoader() = default;

    virtual platform::async::Task<> PreLoad() = 0;
};

}  // namespace Corvel::Domain::UseCases::PreLoader
