/*
 * Delivers a hit in two independent halves, animation and damage message. OnStart finds the
 * animator and puts it in its aiming pose; OnUpdate then fires and sends the damage.
 */
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/AttackPlayer.h"

#include <any>

#include "Root/SolvaneAI/Runtime/Enums/DamageInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

void AttackPlayer::OnStart() {
    // An animator already held skips the lookup and the aiming setup.
    if (_animator) return;
    platform::engine::GameObject* owner = Owner();
    if (owner == nullptr) return;
    _animator = owner->GetComponentInChildren<platform::animation::Animator>();
    if (!_animator) return;
    _animator->SetLayerWeight(_animator->GetLayerIndex("Aim"), 1.0f);
    _animator->SetBool("Aiming", true);
}

State AttackPlayer::OnUpdate() {
    platform::engine::GameObject* target = _target.Get();
    if (target == nullptr) return State::Failure;
    // The animator is optional: without one the damage is still sent.
    if (auto* animator = _animator.Get()) animator->SetTrigger("Fire");
    platform::engine::GameObject* owner = Owner();
    DamageInfo info;
    info.damage = _damage;
    if (owner != nullptr) info.attacker = &owner->GetTransform();
    // The any holds a DamageInfo by value, so a receiver must cast to exactly that type.
    target->SendMessage("GetDamageMessage", std::any(info));
    return State::Success;
}

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes
