/*
 * Runs a timed detect-and-shoot loop: Update accumulates game time, and at each measurement
 * filters by distance, then by a box cast, before handing over to Fire. Fire spreads its shots
 * over time as a routine, using the health and sound references that Start gathered.
 */
#include "Root/DungeonStuff/SentryGunController.h"

#include "Root/Player/Core/IPlayerController.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsScene.h"

namespace ZQ::Scripts::Root::DungeonStuff {

void SentryGunController::Start() {
    target = Player::PlayerTransformOf(GetWorld());
    if (auto* t = target.Get()) playerHealth = t->GetComponent<Player::IPlayerHealth>();
    // Falls back to a health component found anywhere in the world when the player's transform is
    // missing or carries none.
    if (!playerHealth) playerHealth = GetWorld().FindObjectOfType<Player::IPlayerHealth>();
    audioSource = GetComponent<platform::audio::AudioSource>();
    for (const auto& flash : MuzzleFlashes)
        if (auto* f = flash.Get()) f->SetActive(false);
}

void SentryGunController::Update() {
    fireTimer += GetWorld().Loop().DeltaTime();
    if (fireTimer < fireRate) return;
    // Resets to zero rather than subtracting, so the overshoot is lost: with fireRate 1 and 0.3 s
    // frames, measurements fall at 1.2 s and 2.4 s.
    fireTimer = 0.0f;
    const auto* player = target.Get();
    if (player == nullptr) return;
    distanceVector = player->Position() - GetTransform().Position();
    distance = glm::length(distanceVector);
    if (distance > sightRange) return;
    platform::physics::RaycastHit hit;
    const glm::vec3 center = GetTransform().Position() + glm::vec3(0.0f, castOffset, 0.0f);
    // The cast takes half extents, so a boxSize of 1 passes 0.5. The identity rotation keeps the
    // box aligned to the world axes even when the gun, and so the cast direction, is tilted.
    if (!platform::physics::PhysicsScene::Of(GetWorld())
             .BoxCast(center, boxSize * 0.5f, -GetTransform().Up(), hit, glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                      sightRange))
        return;
    if (hit.collider == nullptr || !hit.collider->CompareTag("Player")) return;
    Log().Log("Player detected!");
    Fire();
}

void SentryGunController::Fire() {
    StartRoutine([this]() -> platform::async::Task<> {
        for (std::size_t i = 0; i < MuzzleFlashes.size(); ++i) {
            auto* flash = MuzzleFlashes[i].Get();
            if (flash != nullptr) flash->SetActive(true);
            if (auto* source = audioSource.Get(); source != nullptr && _audioClip != nullptr)
                source->PlayOneShot(_audioClip);
            if (auto* health = playerHealth.Get()) health->GetDamage(5, false, glm::vec3(0.0f));
            co_await platform::async::Delay(30, GetWorld().Loop());
            // Fetched again because the flash may have been destroyed during the 30 ms wait.
            if ((flash = MuzzleFlashes[i].Get()) != nullptr) flash->SetActive(false);
        }
    });
}

void SentryGunController::DescribeFields(platform::engine::ComponentTypeBuilder<SentryGunController>& f) {
    f.Field("sightRange", &SentryGunController::sightRange)
        .Field("fireRate", &SentryGunController::fireRate)
        .Field("castOffset", &SentryGunController::castOffset)
        .Field("boxSize", &SentryGunController::boxSize)
        .Field("MuzzleFlashes", &SentryGunController::MuzzleFlashes);
}

}  // namespace ZQ::Scripts::Root::DungeonStuff
