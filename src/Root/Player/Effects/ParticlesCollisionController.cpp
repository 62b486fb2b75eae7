/*
 * Passes particle collisions on to the player's health, which is looked up at start and kept for
 * later hits.
 */
#include "Root/Player/Effects/ParticlesCollisionController.h"

#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::Player {

void ParticlesCollisionController::Start() {
    _playerHealth = FindObjectOfType<IPlayerHealth>();
}

void ParticlesCollisionController::OnParticleCollision(platform::engine::GameObject& other) {
    (void)other;
    // An empty reference is looked up again, so a player that appears after Start is still hurt.
    if (!_playerHealth) _playerHealth = FindObjectOfType<IPlayerHealth>();
    if (_playerHealth) _playerHealth->GetDamage(damage, &GetTransform());
}

void ParticlesCollisionController::DescribeFields(
    platform::engine::ComponentTypeBuilder<ParticlesCollisionController>& f) {
    f.Field("damage", &ParticlesCollisionController::damage);
}

}  // namespace ZQ::Scripts::Root::Player
