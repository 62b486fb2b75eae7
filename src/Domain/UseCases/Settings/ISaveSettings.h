#pragma once

#include "platform/async/Task.h"

namespace Corvel::Domain::UseCases::Settings {

// Writes the local settings out to the device's preferences; a failure of the write faults the task.
class ISaveSettings {
public:
    virtual ~ISaveSettings() = default;
    virtual platform::async::Task<> Save() = 0;
};

}  // namespace Corvel::Domain::UseCases::Settings
