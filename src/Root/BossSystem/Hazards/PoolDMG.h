#pragma once

// A pool that hurts the player: 20 x m_multiplier on entry, then 5 x m_multiplier once a second
// of real time while the contact lasts. It removes itself 15 s (game time) after it starts.

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/physics/TriggerReceiver.h"

namespace BossFight::BossSystem::Tools {

class PoolDMG final : public platform::engine::Behaviour, public platform::physics::ITriggerReceiver {
public:
    void Start() override;
    void OnTriggerEnter(platform::physics::Collider& other) override;
    void OnTriggerStay(platform::physics::Collider& other) override;

    float m_multiplier = 1.0f;  // authored: multiplier of the hit points dealt (20 on contact, 5 a tick)

    static void DescribeFields(platform::engine::ComponentTypeBuilder<PoolDMG>& f);

private:
    double m_time = 0.0;  // real time of the next tick, seconds since start-up
};

}  // namespace BossFight::BossSystem::Tools
