/*
 * Remembers the player's position at start and, when the player enters the trigger, hands that
 * point to PlayerHealth, which does the moving.
 */
#include "Root/Player/Character/PlayerDeathZone.h"

#include <string>

#include "Root/Player/Character/PlayerHealth.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"

namespace ZQ::Scripts::Root::Player {

void PlayerDeathZone::Start() {
    _playerHealth = FindObjectOfType<PlayerHealth>();
    boxCollider = GetComponent<platform::physics::BoxCollider>();
    if (_playerHealth) {
        playerTr = &_playerHealth->GetTransform();
        // If no PlayerHealth is found here, the point keeps its default of zero, even when the
        // lookup in OnTriggerEnter succeeds later.
        respawnPoint = playerTr->Position();
    }
    if (debugMode) {
        auto& marker = GetWorld().CreateGameObject("RespawnPoint");
        marker.GetTransform().SetPosition(respawnPoint);
        marker.AddComponent<platform::physics::SphereCollider>().SetIsTrigger(true);
    }
}

void PlayerDeathZone::OnTriggerEnter(platform::physics::Collider& other) {
    const std::string& name = other.GetGameObject().Name();
    if (name != "Player") return;
    if (_debugService != nullptr) _debugService->Log(std::string("Player fell into dead zone ") + name);
    if (boxCollider) {
        // Switching the collider off keeps a second entry during the respawn from starting another
        // one.
        boxCollider->SetEnabled(false);
        StartRoutine([this]() -> platform::async::Task<> {
            co_await platform::async::WaitForSeconds(2.0f);
            // Checked again because the collider may have been destroyed during the wait.
            if (boxCollider) boxCollider->SetEnabled(true);
        });
    }
    if (!_playerHealth) _playerHealth = FindObjectOfType<PlayerHealth>();
    if (!_playerHealth) return;
    if (justRespawn)
        _playerHealth->ResetPlayerPosition(respawnPoint, true);
    else
        _playerHealth->GetDamage(10000, true, respawnPoint);
}

void PlayerDeathZone::DescribeFields(platform::engine::ComponentTypeBuilder<PlayerDeathZone>& f) {
    f.Field("debugMode", &PlayerDeathZone::debugMode).Field("justRespawn", &PlayerDeathZone::justRespawn);
}

}  // namespace ZQ::Scripts::Root::Player
