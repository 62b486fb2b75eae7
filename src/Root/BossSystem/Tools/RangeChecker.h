#pragma once

// RangeChecker: a trigger volume that activates its boss when the player walks in, once (it then
// deactivates its own object).

#include "Root/BossSystem/Boss.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/TriggerReceiver.h"

namespace BossSystem::Tools {

class RangeChecker final : public platform::engine::Behaviour, public platform::physics::ITriggerReceiver {
public:
    void OnTriggerEnter(platform::physics::Collider& other) override;

    platform::engine::ObjectRef<BossFight::BossSystem::Boss> m_boss;  // authored

    static void DescribeFields(platform::engine::ComponentTypeBuilder<RangeChecker>& f);
};

}  // namespace BossSystem::Tools
