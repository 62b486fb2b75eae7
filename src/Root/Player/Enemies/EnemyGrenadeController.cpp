/*
 * Drives a reusable grenade through its enable and disable callbacks: Awake fills in missing
 * references, OnEnable launches, a collision shows the explosion, and OnDisable restores the idle
 * state.
 */
#include "Root/Player/Enemies/EnemyGrenadeController.h"

#include "platform/engine/ComponentFields.h"

namespace ZQ::Scripts::Root::Player {

void EnemyGrenadeController::Awake() {
    if (!_boxCollider) _boxCollider = GetComponent<platform::physics::BoxCollider>();
    if (!_rigidbody) _rigidbody = GetComponent<platform::physics::Rigidbody>();
}

void EnemyGrenadeController::OnEnable() {
    if (auto* c = _boxCollider.Get()) c->SetEnabled(true);
    if (auto* body = _rigidbody.Get()) {
        // The body must be dynamic before the impulse, because a kinematic body ignores forces.
        // With a force of 10, a mass of 2 gains 5 units per second along z.
        body->SetIsKinematic(false);
        body->AddForce(glm::vec3(0.0f, 0.0f, 1.0f) * force, platform::physics::ForceMode::Impulse);
    }
}

void EnemyGrenadeController::OnDisable() {
    if (auto* c = _boxCollider.Get()) c->SetEnabled(false);
    if (auto* body = _rigidbody.Get()) body->SetIsKinematic(true);
    // Hidden here so that the next throw does not begin with the explosion showing.
    if (auto* fx = _explosionFx.Get()) fx->SetActive(false);
}

void EnemyGrenadeController::OnCollisionEnter(const platform::physics::Collision& collision) {
    (void)collision;
    if (auto* fx = _explosionFx.Get()) fx->SetActive(true);
}

void EnemyGrenadeController::DescribeFields(
    platform::engine::ComponentTypeBuilder<EnemyGrenadeController>& f) {
    f.Field("_boxCollider", &EnemyGrenadeController::_boxCollider)
        .Field("_rigidbody", &EnemyGrenadeController::_rigidbody)
        .Field("_explosionFx", &EnemyGrenadeController::_explosionFx)
        .Field("force", &EnemyGrenadeController::force);
}

}  // namespace ZQ::Scripts::Root::Player
