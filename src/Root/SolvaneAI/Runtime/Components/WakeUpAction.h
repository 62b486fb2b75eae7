#pragma once

// WakeUpAction: one step run when a boss wakes (an animation, texts, a colour change, ...). Lists
// of actions run in order; an action that throws stops the rest of its list.

#include "platform/engine/Behaviour.h"

namespace SolvaneAI::Runtime::Components {

class WakeUpAction : public platform::engine::Behaviour {
public:
    virtual void Execute() = 0;
};

}  // namespace SolvaneAI::Runtime::Components
