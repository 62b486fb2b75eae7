#include "Root/Player/Effects/ParticlesCollisionController.h"

#include "Root/Player/Character/PlayerHealth.h"

namespace ZQ::Scripts::Root::Player {

void ParticlesCollisionController::Start() {
    _playerHealth = FindObjectOfType<PlayerHealth>();
}

void ParticlesCollisionController::OnParticleCollision(platform::engine::GameObject& other) {
    (void)other;
    if (!_playerHealth) _playerHealth = FindObjectOfType<PlayerHealth>();
    if (_playerHealth) _playerHealth->GetDamage(damage, &GetTransform());
}

}  // namespace ZQ::Scripts::Root::Player
