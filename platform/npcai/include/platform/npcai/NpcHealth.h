#pragma once

// NpcHealth: the hit points of an NPC.

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace platform::engine {
class ComponentRegistry;
class Transform;
}  // namespace platform::engine

namespace platform::npcai {

class NpcHealth final : public engine::Behaviour {
public:
    int startingHealth = 100;  // authored; the health at wake-up

    void Awake() override;

    // In order:
    //   1. Ignored entirely once the NPC is dead.
    //   2. The amount is adjusted: negative amounts count as 0, a critical hit counts double.
    //   3. An adjusted amount of 1 or more is taken off, the NpcSystem sets its animator's "Hit" trigger
    //      and NpcEvents::DamageEvent is raised; a smaller
    //      one changes nothing and raises nothing.
    //   4. When the NPC survives the hit, whatever its amount, the attacker (if given) is reported to
    //      the NpcSystem, which turns on it (or flees from it) by its behaviour type: a zero-damage hit
    //      is how others alert an NPC.
    //   5. When the health is then 0 or less the NPC dies: health 0, NpcSystem stops, DeathEvent is
    //      raised; this happens once.
    // The ragdoll force and the attacker of the last hit are kept for whoever shows the fall.
    void Damage(int amount, engine::Transform* attacker, int ragdollForce, bool critical);

    int StartingHealth() const { return startingHealth; }
    int CurrentHealth() const { return _currentHealth; }
    bool IsDead() const { return _dead; }
    int LastRagdollForce() const { return _lastRagdollForce; }
    engine::Transform* LastAttacker() const { return _lastAttacker.Get(); }

    static void RegisterComponent(engine::ComponentRegistry& registry);

private:
    int _currentHealth = 0;
    bool _dead = false;
    bool _awoken = false;
    int _lastRagdollForce = 0;
    engine::ObjectRef<engine::Transform> _lastAttacker;
};

}  // namespace platform::npcai
