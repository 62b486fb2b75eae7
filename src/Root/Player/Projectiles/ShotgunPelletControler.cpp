/*
 * Ends a pellet in one of two ways: by the timer begun in Start, or by its first trigger contact
 * with the player. The contact marks the pellet spent, deals the damage and stops the timer before
 * destroying the object.
 */
#include "Root/Player/Projectiles/ShotgunPelletControler.h"

#include <string>

#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"

void ShotgunPelletControler::Start() {
    _playerHealth = GetWorld().FindObjectOfType<ZQ::Scripts::Root::Player::IPlayerHealth>();
    _timer = StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::WaitForSeconds(timeToDestroy, GetWorld().Loop());
        Destroy(GetGameObject());
    });
}

void ShotgunPelletControler::OnTriggerEnter(platform::physics::Collider& other) {
    // Destruction waits for the end of the frame: a second contact in this step must not hit again.
    if (_spent || GetGameObject().IsDestroyed() || !other.CompareTag("Player")) return;
    _spent = true;
    Log().Log("Player hit by pellet, damage = " + std::to_string(damage));
    // The health found in Start may be missing or gone by now; the pellet is then still used up,
    // but deals no damage.
    if (auto* health = _playerHealth.Get()) health->GetDamage(damage, false, glm::vec3(0.0f));
    StopRoutine(_timer);
    Destroy(GetGameObject());
}

void ShotgunPelletControler::DescribeFields(
    platform::engine::ComponentTypeBuilder<ShotgunPelletControler>& f) {
    f.Field("damage", &ShotgunPelletControler::damage)
        .Field("timeToDestroy", &ShotgunPelletControler::timeToDestroy);
}
