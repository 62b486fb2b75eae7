#pragma once

// NpcProjectile: a shot of an NPC's ranged weapon.

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace platform::engine {
class ComponentRegistry;
class Transform;
class World;
}  // namespace platform::engine

namespace platform::npcai {

// It flies in a straight line at `speed`, and hits the first enabled NpcTarget (other than its
// shooter's) whose sphere (AimPoint, radius) the segment it flew this frame passes within hitRadius
// of: the target takes the damage (HitEvent) and the projectile is destroyed. One that hits nothing
// is destroyed after `lifetime` seconds. Moves in Update, on game time; a long frame cannot carry
// it through a target.
class NpcProjectile final : public engine::Behaviour {
public:
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // normalised when it starts
    float speed = 20.0f;                    // metres per second
    int damage = 10;
    float hitRadius = 0.2f;  // metres, added to the target's radius
    float lifetime = 5.0f;   // game seconds
    engine::ObjectRef<engine::Transform> shooter;

    void Update() override;

    // A new projectile object at `origin`. Throws std::invalid_argument for a non-finite origin, a
    // direction that is zero or not finite, or a speed that is not a finite number above 0.
    static NpcProjectile& Fire(engine::World& world, const glm::vec3& origin, const glm::vec3& direction,
                               float speed, int damage, engine::Transform* shooter);

    float Age() const { return _age; }

    static void RegisterComponent(engine::ComponentRegistry& registry);

private:
    float _age = 0.0f;
    bool _done = false;
};

}  // namespace platform::npcai
