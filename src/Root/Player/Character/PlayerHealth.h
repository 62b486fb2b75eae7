#pragma once

// The player's hit points in a level.

#include <glm/glm.hpp>

#include "Domain/Services/Audio/IAudioService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/UseCases/Ads/IShowSaveMe.h"
#include "Domain/UseCases/PowerUp/IPowerUp.h"
#include "Root/Player/Core/DamageInfo.h"
#include "Root/Player/Core/IPlayerHealth.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

namespace ZQ::Scripts::Root::Player {

class LevelManager;

// Every hit is scaled by the level's damage multiplier (rounded up); a hit that would empty the
// health, judged before any power-up reduction, is not applied and opens the revive offer instead
// (also under a shield); any other hit is reduced by the power-ups' factor (rounded down, 0 under a
// shield). Invariant: after every change `health` lies in 0 .. maxHealth, and damage never brings it
// to 0. Main loop only.
class PlayerHealth final : public platform::engine::Behaviour, public IPlayerHealth {
public:
    platform::engine::Event<int> PlayerHealthChangeEvent;
    platform::engine::Event<platform::engine::Transform*> PlayerDamageIndicatorEvent;
    platform::engine::Event<bool, int> PlayerInvinsibleEvent;
    int maxHealth = 200;
    int health = 100;
    float invencibilityTime = 5;  // seconds after a revive
    bool isInvincible = false;

    void Configure(Corvel::Domain::Services::Audio::IAudioService& audioService,
                   Corvel::Domain::Services::Debug::IDebugService& debugService,
                   Corvel::Domain::UseCases::PowerUp::IPowerUp& powerUp,
                   Corvel::Domain::UseCases::Ads::IShowSaveMe& showSaveMe);

    void Awake() override;
    void OnEnable() override;
    void DeclareMessages(platform::engine::MessageBinder& m) override;

    // A hit from an attacker: ignored while invincible; shows its direction first.
    void GetDamage(int damage, platform::engine::Transform* origin) override;
    // A hit without an attacker. Fatal hits are judged before invincibility: with `isDeathZone` the
    // player is moved back to `respawnPoint` and then offered the revive.
    void GetDamage(int damage, bool isDeathZone, glm::vec3 respawnPoint) override;
    void GetDamageMessage(DamageInfo data);
    void AddHealth(int value);
    // The revive ("RestorePlayer"): gives 100 and a spell of invincibility that runs on real time, so a
    // paused game does not stop it.
    void RestorePlayer();
    void ActivateInvencibility(float time);
    void ResetPlayerPosition(glm::vec3 point, bool justRespawn);
    void SetHUDHealth();
    void SetHUDInvincible(bool value);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<PlayerHealth>& f);

private:
    float LevelMultiplier();
    // The common arithmetic after the entry's own tests.
    void ApplyHit(int damage);
    void OfferRevive();

    Corvel::Domain::Services::Audio::IAudioService* _audioService = nullptr;
    Corvel::Domain::Services::Debug::IDebugService* _debugService = nullptr;
    Corvel::Domain::UseCases::PowerUp::IPowerUp* _powerUp = nullptr;
    Corvel::Domain::UseCases::Ads::IShowSaveMe* _showSaveMe = nullptr;
    platform::engine::ObjectRef<LevelManager> _levelManager;
};

}  // namespace ZQ::Scripts::Root::Player

template <>
struct platform::di::Inject<ZQ::Scripts::Root::Player::PlayerHealth> {
    using ConfigureArgs =
        platform::di::Args<platform::di::Id<Corvel::Domain::Services::Audio::IAudioService,
                                            Corvel::Shared::InjectionReferences::AudioService>,
                           Corvel::Domain::Services::Debug::IDebugService,
                           Corvel::Domain::UseCases::PowerUp::IPowerUp,
                           Corvel::Domain::UseCases::Ads::IShowSaveMe>;
};
