#pragma once

// An object that, touching anything but an enemy or a hit box, leaves m_groundTemplate where a ray
// straight down from it hits and disappears; above empty space it stays.

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/physics/TriggerReceiver.h"

namespace BossFight::BossSystem::Tools {

class ExplosionScript final : public platform::engine::Behaviour, public platform::physics::ITriggerReceiver {
public:
    void OnTriggerEnter(platform::physics::Collider& other) override;

    platform::engine::ObjectTemplate m_groundTemplate;  // authored

    static void DescribeFields(platform::engine::ComponentTypeBuilder<ExplosionScript>& f);
};

}  // namespace BossFight::BossSystem::Tools
