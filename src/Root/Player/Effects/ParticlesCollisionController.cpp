#include "Root/Player/Effects/ParticlesCollisionController.h"

#include "Root/Player/Character/PlayerHealth.h"
#include "platform/engine/ComponentFields.h"

namespace ZQ::Scripts::Root::Player {

void ParticlesCollisionController::Start() {
    _playerHealth = FindObjectOfType<PlayerHealth>();
}

void ParticlesCollisionController::OnParticleCollision(platform::engine::GameObject& other) {
    (void)other;
    if (!_playerHealth) _playerHealth = FindObjectOfType<PlayerHealth>();
    if (_playerHealth) _playerHealth->GetDamage(damage, &GetTransform());
}

void ParticlesCollisionController::DescribeFields(
    platform::engine::ComponentTypeBuilder<ParticlesCollisionController>& f) {
    f.Field("damage", &ParticlesCollisionController::damage);
}

}  // namespace ZQ::Scripts::Root::Player
