#pragma once

// IAIWakeUP: a wake-up condition the boss manager asks at every enemy death.

#include "platform/engine/Behaviour.h"

namespace SolvaneAI::Runtime::Components {

class IAIWakeUP : public platform::engine::Behaviour {
public:
    virtual void TryToWakeUp() = 0;
};

}  // namespace SolvaneAI::Runtime::Components
