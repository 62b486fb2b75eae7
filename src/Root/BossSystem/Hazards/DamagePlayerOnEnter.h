#pragma once

// A volume that hurts the player once: m_damage on the player's entry, then (m_destroyOnEnter) its
// object is deactivated, not destroyed.

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/physics/TriggerReceiver.h"

class DamagePlayerOnEnter final : public platform::engine::Behaviour,
                                  public platform::physics::ITriggerReceiver {
public:
    void OnTriggerEnter(platform::physics::Collider& other) override;

    int m_damage = 1;              // authored
    bool m_destroyOnEnter = true;  // authored

    static void DescribeFields(platform::engine::ComponentTypeBuilder<DamagePlayerOnEnter>& f);
};
