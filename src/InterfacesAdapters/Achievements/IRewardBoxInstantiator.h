#pragma once

// Makes one reward preview box and answers its scene object (outside every window, active, with
// its icon and amount). A reward id without an icon fails the task. Main thread only.

#include "Shared/RewardBoxConfigurator.h"
#include "platform/async/Task.h"
#include "platform/engine/GameObject.h"

namespace Corvel::InterfacesAdapters::Achievements {

class IRewardBoxInstantiator {
public:
    virtual ~IRewardBoxInstantiator() = default;
    virtual platform::async::Task<platform::engine::GameObject*> Instantiate(
        Shared::RewardBoxConfigurator configuration) = 0;
};

}  // namespace Corvel::InterfacesAdapters::Achievements
