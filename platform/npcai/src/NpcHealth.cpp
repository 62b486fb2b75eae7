/*
 * Keeps the hit points of an NPC and turns each hit into calls on its NpcSystem and events on its
 * NpcEvents, both optional. Listeners run inside Damage and may call it again, so the order of its
 * steps matters.
 */
#include "platform/npcai/NpcHealth.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine/ComponentFields.h"
#include "platform/npcai/NpcEvents.h"
#include "platform/npcai/NpcSystem.h"

namespace platform::npcai {

void NpcHealth::Awake() {
    _currentHealth = startingHealth;
    _awoken = true;
}

void NpcHealth::Damage(int amount, engine::Transform* attacker, int ragdollForce, bool critical) {
    if (_dead) return;
    // A hit can come before Awake has run; the health is then filled here, or it would count down
    // from 0.
    if (!_awoken) _currentHealth = startingHealth;
    _awoken = true;
    // Held in 64 bits so that doubling cannot overflow: a critical 2,000,000,000 becomes
    // 4,000,000,000 and is then capped at INT32_MAX.
    std::int64_t adjusted = std::max(amount, 0);
    if (critical) adjusted *= 2;
    adjusted = std::min<std::int64_t>(adjusted, INT32_MAX);
    _lastRagdollForce = ragdollForce;
    _lastAttacker = attacker;
    NpcEvents* events = GetComponent<NpcEvents>();
    NpcSystem* system = GetComponent<NpcSystem>();
    if (adjusted >= 1) {
        _currentHealth =
            static_cast<int>(std::max<std::int64_t>(std::int64_t{_currentHealth} - adjusted, INT32_MIN));
        if (system != nullptr) system->OnHitTaken();
        if (events != nullptr) events->DamageEvent.Raise();
    }
    // Without this check the outer call would raise DeathEvent a second time.
    if (_dead) return;  // a damage listener may have finished it off
    if (system != nullptr && attacker != nullptr && _currentHealth > 0) system->OnAttacked(*attacker);
    if (_currentHealth > 0) return;
    // Set before the reports below, so a hit dealt from a death listener returns at the top.
    _dead = true;
    _currentHealth = 0;
    if (system != nullptr) system->OnDeath();
    if (events != nullptr) events->DeathEvent.Raise();
}

void NpcHealth::RegisterComponent(engine::ComponentRegistry& registry) {
    registry.Register<NpcHealth>("NpcHealth").Field("startingHealth", &NpcHealth::startingHealth);
}

}  // namespace platform::npcai
