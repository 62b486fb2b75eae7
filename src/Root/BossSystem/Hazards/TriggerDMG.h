#pragma once

// A volume that hurts the player by 50 on each entry, as its parent object.

#include "platform/engine/Behaviour.h"
#include "platform/physics/TriggerReceiver.h"

namespace BossSystem::Tools {

class TriggerDMG final : public platform::engine::Behaviour, public platform::physics::ITriggerReceiver {
public:
    void OnTriggerEnter(platform::physics::Collider& other) override;
};

}  // namespace BossSystem::Tools
