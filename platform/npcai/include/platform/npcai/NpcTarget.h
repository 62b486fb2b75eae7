#pragma once

// NpcTarget: marks something NPCs may detect, attack and hit with their projectiles (the player).
// While enabled on an active object it is known to every NPC of the world. Hits arrive through
// HitEvent, synchronously, with the damage and the attacker; the owner decides what they do.

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace platform::engine {
class ComponentRegistry;
class Transform;
}  // namespace platform::engine

namespace platform::npcai {

class NpcTarget final : public engine::Behaviour {
public:
    float radius = 0.5f;                       // metres, for projectile hits
    glm::vec3 centerOffset{0.0f, 1.0f, 0.0f};  // from the object's position to what is aimed at

    // Raised by every hit: (damage, attacker); the attacker may be null (its object is gone).
    engine::Event<int, engine::Transform*> HitEvent;

    void OnEnable() override;
    void OnDisable() override;

    glm::vec3 AimPoint() const;
    void TakeHit(int damage, engine::Transform* attacker);

    static void RegisterComponent(engine::ComponentRegistry& registry);
};

}  // namespace platform::npcai
