#pragma once

// AttackPlayer: one hit on the target per evaluation: the trigger "Fire" on the owner's animation
// controller and the message "GetDamageMessage" with DamageInfo {_damage, the owner's transform} to
// the target (a receiver required: a target without one is reported by the engine, and the node
// still succeeds). No target: Failure. The pace of attacks comes from the tree around it.

#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/ActionNode.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ObjectRef.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

class AttackPlayer final : public NodeKind<AttackPlayer, System::ActionNode> {
public:
    static constexpr const char* Kind = "AttackPlayer";

    static void DescribeFields(NodeFields<AttackPlayer>& f) {
        f.Field("_damage", &AttackPlayer::_damage).Field("_target", &AttackPlayer::_target);
    }

    void SetBlackboardVariables() override { _target.SetBlackboard(_blackboard); }
    void OnStart() override;
    void OnStop() override {}
    State OnUpdate() override;
    void SetDescription() override {
        Description =
            "Attack a target, sending a message GetDamage with the damage value and transform of the "
            "attacker";
    }

    int _damage = 10;                                                            // stored
    Variables::ObjectReference _target{Variables::VarRefMode::DisableConstant};  // stored

private:
    platform::engine::ObjectRef<platform::animation::Animator> _animator;  // run time, found at start
};

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes
