#pragma once

// A store that the start-up loads into memory before the game reads it synchronously. PreLoadData
// loads the implementer's data and completes when later synchronous reads of that store succeed; it
// may read the backend, the device preferences or engine assets. A failure faults the task, which
// stops the preload. Each implementation is bound under its own InjectionReferences id, and the
// start-up awaits them one after another in a fixed order. Main thread only.

#include "platform/async/Task.h"

namespace Corvel::Domain::Services::PreLoader {

class IPreLoaderService {
public:
    virtual ~IPreLoaderService() = default;

    virtual platform::async::Task<> PreLoadData() = 0;
};

}  // namespace Corvel::Domain::Services::PreLoader
