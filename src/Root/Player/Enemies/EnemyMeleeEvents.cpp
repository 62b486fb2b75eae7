/*
 * Answers the animation events of a melee attack: the trail and its whoosh, the blow, and the end
 * of the trail. Start finds the player's health and the enemy's own components, and
 * DeclareMessages binds the handlers by name.
 */
#include "Root/Player/Enemies/EnemyMeleeEvents.h"

#include <glm/gtx/norm.hpp>

#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

void EnemyMeleeEvents::Start() {
    _player = GetWorld().FindObjectOfType<ZQ::Scripts::Root::Player::IPlayerHealth>();
    // The health is found through its interface, so the cast to Component is what reaches its
    // transform. If the cast fails the reference stays empty and no blow lands.
    if (auto* c = dynamic_cast<platform::engine::Component*>(_player.Get()))
        _playerTransform = &c->GetTransform();
    _audioSource = GetComponent<platform::audio::AudioSource>();
    _enemyBehaviorManager = GetComponent<EnemyBehaviorManager>();
}

void EnemyMeleeEvents::DeclareMessages(platform::engine::MessageBinder& m) {
    Behaviour::DeclareMessages(m);
    // The strings must match the event names in the attack clips, or the handlers are not called.
    m.On("MakeMeleeDamageEvent", &EnemyMeleeEvents::MakeMeleeDamageEvent);
    m.On("TrailEffectOnEvent", &EnemyMeleeEvents::TrailEffectOnEvent);
    m.On("TrailEffectOffEvent", &EnemyMeleeEvents::TrailEffectOffEvent);
}

void EnemyMeleeEvents::MakeMeleeDamageEvent() {
    auto* player = _player.Get();
    const auto* where = _playerTransform.Get();
    // With the default limit of 1.7, a player 1.2 units away gives 1.44 and is hit; one 1.5 units
    // away gives 2.25 and is missed.
    if (player != nullptr && where != nullptr &&
        glm::distance2(where->Position(), GetTransform().Position()) <= minDistance) {
        player->GetDamage(damage, &GetTransform());
        if (auto* source = _audioSource.Get(); source != nullptr && hitSound != nullptr)
            source->PlayOneShot(hitSound);
    }
    if (auto* manager = _enemyBehaviorManager.Get()) manager->TriggerBehavior();
}

void EnemyMeleeEvents::TrailEffectOnEvent() {
    if (auto* trail = trailEffect.Get()) trail->SetActive(true);
    if (auto* source = _audioSource.Get(); source != nullptr && whooshSound != nullptr)
        source->PlayOneShot(whooshSound);
}

void EnemyMeleeEvents::TrailEffectOffEvent() {
    if (auto* trail = trailEffect.Get()) trail->SetActive(false);
}

void EnemyMeleeEvents::DescribeFields(platform::engine::ComponentTypeBuilder<EnemyMeleeEvents>& f) {
    f.Field("damage", &EnemyMeleeEvents::damage)
        .Field("trailEffect", &EnemyMeleeEvents::trailEffect)
        .Field("minDistance", &EnemyMeleeEvents::minDistance);
}
