#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/physics/TriggerReceiver.h"

namespace ZQ::Scripts::Root::Player {

// The impact volume of a plasma beam: every physics step an "Enemy" stays inside takes `damage`
// (ragdoll force 3800); an "Interactable" training target is tinted.
class PlasmaBeamImpactController final : public platform::engine::Behaviour,
                                         public platform::physics::ITriggerReceiver {
public:
    int damage = 1;
    void OnTriggerStay(platform::physics::Collider& other) override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<PlasmaBeamImpactController>& f);
};

}  // namespace ZQ::Scripts::Root::Player
