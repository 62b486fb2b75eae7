/*
 * Keeps the player's health and turns hits, healing and revival into events for listeners. The
 * damage entry points differ in how they treat invincibility and the attacker, then share ApplyHit
 * for scaling and subtraction. A lethal hit leaves health as it is and opens the revive offer;
 * RestorePlayer then refills health and starts a spell of invincibility.
 */
#include "Root/Player/Character/PlayerHealth.h"

#include <algorithm>
#include <string>

#include "Root/Player/Core/DamageRules.h"
#include "Root/Player/Level/LevelManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Messages.h"
#include "platform/engine/Transform.h"

namespace ZQ::Scripts::Root::Player {

namespace {
std::string Vec(const glm::vec3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}
}  // namespace

void PlayerHealth::Configure(Corvel::Domain::Services::Audio::IAudioService& audioService,
                             Corvel::Domain::Services::Debug::IDebugService& debugService,
                             Corvel::Domain::UseCases::PowerUp::IPowerUp& powerUp,
                             Corvel::Domain::UseCases::Ads::IShowSaveMe& showSaveMe) {
    _audioService = &audioService;
    _debugService = &debugService;
    _powerUp = &powerUp;
    _showSaveMe = &showSaveMe;
}

void PlayerHealth::Awake() {
    _levelManager = FindObjectOfType<LevelManager>();
}

void PlayerHealth::OnEnable() {
    // Raises the current value so that listeners show it from the moment the component is enabled.
    SetHUDHealth();
}

void PlayerHealth::DeclareMessages(platform::engine::MessageBinder& m) {
    Behaviour::DeclareMessages(m);
    // Messages are matched by these strings, so renaming one means changing its senders too.
    m.On("GetDamageMessage", &PlayerHealth::GetDamageMessage);
    m.On("RestorePlayer", &PlayerHealth::RestorePlayer);
}

float PlayerHealth::LevelMultiplier() {
    // Tries the lookup again if Awake found no manager; without one the multiplier is 1.
    if (!_levelManager) _levelManager = FindObjectOfType<LevelManager>();
    return _levelManager ? _levelManager->GetDamageModifier() : 1.0f;
}

void PlayerHealth::OfferRevive() {
    if (_showSaveMe != nullptr) _showSaveMe->ShowSaveMe();
    if (_audioService != nullptr) _audioService->PlaySFX("PlayerDead");
}

// Scales the hit, then tests for death before the power-up reduction is applied. With health 30
// and a scaled hit of 30, the revive offer opens, health stays 30 and no change event is raised.
void PlayerHealth::ApplyHit(int damage) {
    const int scaled = DamageRules::ScaledHit(damage, LevelMultiplier());
    if (health - scaled <= 0) {
        OfferRevive();
        return;
    }
    const float reduction = _powerUp != nullptr ? _powerUp->GetDamageReductionModifier() : 1.0f;
    const int taken = DamageRules::TakenHit(scaled, reduction);
    health = std::clamp(health - taken, 0, maxHealth);
    PlayerHealthChangeEvent.Raise(health);
    if (_audioService != nullptr) _audioService->PlaySFX("pain_small");
}

void PlayerHealth::GetDamage(int damage, platform::engine::Transform* origin) {
    if (isInvincible) return;
    // Invincible players have already returned, so no indicator is raised for a hit that does
    // nothing.
    PlayerDamageIndicatorEvent.Raise(_levelManager ? _levelManager->GetIndicatorHelper(origin) : nullptr);
    ApplyHit(damage);
}

void PlayerHealth::GetDamage(int damage, bool isDeathZone, glm::vec3 respawnPoint) {
    const int scaled = DamageRules::ScaledHit(damage, LevelMultiplier());
    // Tested before invincibility, so a hit that would kill is handled even while the player is
    // invincible; only smaller hits are dropped.
    if (health - scaled <= 0) {
        if (isDeathZone)
            ResetPlayerPosition(respawnPoint, false);
        else
            OfferRevive();
        return;
    }
    if (isInvincible) return;
    // Passes the unscaled damage, because ApplyHit scales it itself; passing the scaled value
    // would apply the multiplier twice.
    ApplyHit(damage);
}

void PlayerHealth::GetDamageMessage(DamageInfo data) {
    // A message without an attacker is dropped whole, damage included, as the attacker is
    // dereferenced just below.
    if (isInvincible || data.attacker == nullptr) return;
    PlayerDamageIndicatorEvent.Raise(
        _levelManager ? _levelManager->GetIndicatorHelper(data.attacker->Parent()) : nullptr);
    ApplyHit(data.damage);
}

void PlayerHealth::AddHealth(int value) {
    // Clamped at both ends: with a maximum of 100, 90 plus 25 gives 100.
    health = std::clamp(health + value, 0, maxHealth);
    PlayerHealthChangeEvent.Raise(health);
}

void PlayerHealth::RestorePlayer() {
    if (_debugService != nullptr) _debugService->Log(std::string("Player restored"));
    health = 100;
    if (!_levelManager) _levelManager = FindObjectOfType<LevelManager>();
    if (_levelManager) _levelManager->playerDeathCount += 1;
    PlayerHealthChangeEvent.Raise(health);
    ActivateInvencibility(invencibilityTime);
}

// Takes seconds and waits in whole milliseconds, so 2.5 becomes 2500. Listeners are told at the
// start and at the end.
void PlayerHealth::ActivateInvencibility(float time) {
    if (_debugService != nullptr) _debugService->Log(std::string("Player invencible"));
    isInvincible = true;
    SetHUDInvincible(true);
    const int ms = static_cast<int>(time * 1000.0f);
    StartRoutine([this, ms]() -> platform::async::Task<> {
        co_await platform::async::Delay(ms);
        isInvincible = false;
        SetHUDInvincible(false);
    });
}

// Puts the player at the point and checks after a short wait that the position held, setting it
// again until it does. The revive offer comes only after that, and only if justRespawn is false.
void PlayerHealth::ResetPlayerPosition(glm::vec3 point, bool justRespawn) {
    StartRoutine([this, point, justRespawn]() -> platform::async::Task<> {
        platform::engine::Transform& t = GetTransform();
        t.SetPosition(point);
        co_await platform::async::WaitForSeconds(0.01f);
        for (;;) {
            const glm::vec3 at = t.Position();
            const glm::vec3 d = at - point;
            const float sq = glm::dot(d, d);
            Log().Log("Player respawned on Position: " + Vec(at) + ", " + Vec(point) + ", " +
                      std::to_string(sq));
            // This is a squared distance, so the tolerance is about 0.07 units: 0.05 off gives
            // 0.0025 and ends the loop, 0.1 off gives 0.01 and tries again. The number of tries
            // has no limit.
            if (sq <= 0.005f) break;
            t.SetPosition(point);
            co_await platform::async::WaitForSeconds(0.01f);
        }
        co_await platform::async::WaitForSeconds(0.1f);
        if (!justRespawn) OfferRevive();
    });
}

void PlayerHealth::SetHUDHealth() {
    PlayerHealthChangeEvent.Raise(health);
}

void PlayerHealth::SetHUDInvincible(bool value) {
    PlayerInvinsibleEvent.Raise(value, health);
}

void PlayerHealth::DescribeFields(platform::engine::ComponentTypeBuilder<PlayerHealth>& f) {
    f.Field("maxHealth", &PlayerHealth::maxHealth)
        .Field("health", &PlayerHealth::health)
        .Field("invencibilityTime", &PlayerHealth::invencibilityTime)
        .Method("RestorePlayer", &PlayerHealth::RestorePlayer);
}

}  // namespace ZQ::Scripts::Root::Player
