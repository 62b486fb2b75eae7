#pragma once

// A trigger volume that sends a fallen player back to where the player stood when the zone started.
// The object named exactly "Player" entering it switches the zone off for 2 s; then either it is
// only moved back (`justRespawn`) or it takes a fatal hit, which moves it back and opens the revive
// offer, whether or not the player is invincible.

#include <glm/glm.hpp>

#include "Domain/Services/Debug/IDebugService.h"
#include "platform/di/Inject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/TriggerReceiver.h"

namespace platform::physics {
class BoxCollider;
}

namespace ZQ::Scripts::Root::Player {

class PlayerHealth;

class PlayerDeathZone final : public platform::engine::Behaviour, public platform::physics::ITriggerReceiver {
public:
    glm::vec3 respawnPoint{0.0f};
    bool debugMode = false;    // authored: marks the respawn point with a sphere "RespawnPoint"
    bool justRespawn = false;  // authored: only move the player back

    void Configure(Corvel::Domain::Services::Debug::IDebugService& debugService) {
        _debugService = &debugService;
    }
    void Start() override;
    void OnTriggerEnter(platform::physics::Collider& other) override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<PlayerDeathZone>& f);

private:
    platform::engine::ObjectRef<PlayerHealth> _playerHealth;
    platform::engine::ObjectRef<platform::engine::Transform> playerTr;
    platform::engine::ObjectRef<platform::physics::BoxCollider> boxCollider;
    Corvel::Domain::Services::Debug::IDebugService* _debugService = nullptr;
};

}  // namespace ZQ::Scripts::Root::Player

template <>
struct platform::di::Inject<ZQ::Scripts::Root::Player::PlayerDeathZone> {
    using ConfigureArgs = platform::di::Args<Corvel::Domain::Services::Debug::IDebugService>;
};
