/*
 * Turns named animation events into damage, effects, sounds and signals to the mechanics.
 * DeclareMessages binds each event name to its method, and the methods work on the authored
 * references, skipping those that are empty. The hit is decided when the event arrives, by the
 * boss's distance tests at that moment, not when the attack began.
 */
#include "Root/BossSystem/Hazards/BossAnimationListener.h"

#include "Root/BossSystem/Bosses/States/BasicMeleeAttack.h"
#include "Root/BossSystem/Bosses/States/BasicRangeAttack.h"
#include "Root/SolvaneAI/Runtime/AIRandom.h"
#include "Root/SolvaneAI/Runtime/Enums/DamageInfo.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

void BossAnimationListener::DeclareMessages(platform::engine::MessageBinder& m) {
    // Keeps the messages the base class declares.
    Behaviour::DeclareMessages(m);
    m.On("CreateAbility", &BossAnimationListener::CreateAbility);
    m.On("GroundHit", &BossAnimationListener::GroundHit);
    m.On("FootL", &BossAnimationListener::FootL);
    m.On("FootR", &BossAnimationListener::FootR);
    m.On("SpinFire", &BossAnimationListener::SpinFire);
}

void BossAnimationListener::CreateAbility() {
    BossFight::BossSystem::Boss* boss = m_boss.Get();
    if (boss == nullptr) return;
    int damage = 0;
    // Melee is asked first, so a player who passes both tests takes the melee damage.
    if (boss->IsInMeleeAttack()) {
        // The multiplier belongs to the state class, not to one boss. A base damage of 10 with a
        // multiplier of 2 gives 20.
        damage = boss->basicMeleeAttackDamage * BossSystem::Bosses::States::BasicMeleeAttack::comboMultiplier;
    } else if (boss->IsInRangeAttack()) {
        damage = boss->basicAttackDamage * BossSystem::Bosses::States::BasicRangeAttack::comboMultiplier;
    } else {
        // The player has left both ranges since the attack started, so the blow misses.
        return;
    }
    platform::engine::GameObject* player = boss->Player();
    if (player == nullptr) return;
    SolvaneAI::Runtime::DamageInfo hit;
    hit.damage = damage;
    // Points at the boss's transform, not at this listener's.
    hit.attacker = &boss->GetTransform();
    player->SendMessage("GetDamageMessage", hit);
}

void BossAnimationListener::GroundHit() {
    const platform::engine::Transform* at = GroundHitTransform.Get();
    if (at == nullptr || _particleSystem.IsEmpty()) return;
    // The identity rotation leaves the effect upright, whatever way the foot or weapon marker is
    // turned.
    GetWorld().Instantiate(_particleSystem, at->Position(), glm::quat(1, 0, 0, 0));
}

void BossAnimationListener::Foot() {
    // The upper bound is exclusive, so the draw is 0 or 1.
    const int pick = GetWorld().Module<SolvaneAI::Runtime::AIRandom>().Range(0, 2);
    // If the chosen source is missing the step is silent; the other one is not tried.
    platform::audio::AudioSource* source = pick == 1 ? _audioSource2.Get() : _audioSource.Get();
    if (source != nullptr) source->Play();
}

void BossAnimationListener::SpinFire() {
    // Every listed mechanic is told, not just the boss's current one, so each must cope with the
    // call while it is not playing.
    for (const auto& m : _mechanics)
        if (BossFight::BossSystem::BossMechanic* mechanic = m.Get()) mechanic->AnimationDone();
}

void BossAnimationListener::DescribeFields(platform::engine::ComponentTypeBuilder<BossAnimationListener>& f) {
    // The quoted names are plain strings: renaming a member in C++ does not rename its field or
    // event.
    f.Field("m_boss", &BossAnimationListener::m_boss)
        .Field("_audioSource", &BossAnimationListener::_audioSource)
        .Field("_audioSource2", &BossAnimationListener::_audioSource2)
        .Field("_particleSystem", &BossAnimationListener::_particleSystem)
        .Field("GroundHitTransform", &BossAnimationListener::GroundHitTransform)
        .Field("_mechanics", &BossAnimationListener::_mechanics)
        .Method("CreateAbility", &BossAnimationListener::CreateAbility)
        .Method("GroundHit", &BossAnimationListener::GroundHit)
        .Method("FootL", &BossAnimationListener::FootL)
        .Method("FootR", &BossAnimationListener::FootR)
        .Method("SpinFire", &BossAnimationListener::SpinFire);
}
