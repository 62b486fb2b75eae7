/*
 * Fires a projectile as a game object of its own and moves it in a straight line until it strikes
 * an NpcTarget or reaches its lifetime. Fire rejects bad arguments before it creates anything,
 * then fills in the component. Update tests the whole stretch covered in a frame against the
 * world's targets, and _done marks the end so that later updates do nothing.
 */
#include "platform/npcai/NpcProjectile.h"

#include <cmath>
#include <stdexcept>

#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/npcai/NpcTarget.h"
#include "platform/npcai/NpcTargets.h"

namespace platform::npcai {

namespace {

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float DistanceToSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // t is the nearest point's place along the segment, held to its ends: with a = (0,0,0), b =
    // (0,0,4) and p = (0,1,6), 24 / 16 = 1.5 becomes 1 and the distance is measured to b. A
    // segment of length 0, as in a frame with dt 0, uses a instead of dividing by zero.
    const float t = len2 > 0.0f ? glm::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + ab * t);
}

}  // namespace

NpcProjectile& NpcProjectile::Fire(engine::World& world, const glm::vec3& origin, const glm::vec3& direction,
                                   float speed, int damage, engine::Transform* shooter) {
    if (!Finite(origin)) throw std::invalid_argument("a projectile needs a finite origin");
    if (!Finite(direction) || glm::length(direction) <= 0.0f)
        throw std::invalid_argument("a projectile needs a finite, non-zero direction");
    if (!std::isfinite(speed) || speed <= 0.0f)
        throw std::invalid_argument("a projectile needs a finite speed above 0");
    auto& go = world.CreateGameObject("NpcProjectile");
    go.GetTransform().SetPosition(origin);
    auto& p = go.AddComponent<NpcProjectile>();
    p.direction = glm::normalize(direction);
    p.speed = speed;
    p.damage = damage;
    p.shooter = shooter;
    go.GetTransform().LookAt(origin + p.direction);
    return p;
}

void NpcProjectile::Update() {
    if (_done) return;
    const float dt = GetWorld().Loop().DeltaTime();
    const float len = glm::length(direction);
    // direction and speed are registered fields that can be set without going through Fire, so
    // they are checked again. The negated comparison also catches a NaN dt.
    if (!Finite(direction) || len <= 0.0f || !std::isfinite(speed) || !(dt >= 0.0f)) {
        _done = true;
        Destroy(GetGameObject());
        return;
    }
    engine::Transform& t = GetTransform();
    const glm::vec3 from = t.Position();
    const glm::vec3 to = from + direction / len * speed * dt;
    const engine::Transform* own = shooter.Get();
    for (NpcTarget* target : GetWorld().Module<NpcTargets>().All()) {
        if (own != nullptr && &target->GetTransform() == own) continue;
        if (DistanceToSegment(target->AimPoint(), from, to) > target->radius + hitRadius) continue;
        // Marked done and moved before TakeHit, because that raises an event: its listeners find
        // the projectile at the end of its step and already spent.
        _done = true;
        t.SetPosition(to);
        target->TakeHit(damage, shooter.Get());
        Destroy(GetGameObject());
        return;
    }
    t.SetPosition(to);
    _age += dt;
    if (_age >= lifetime) {
        _done = true;
        Destroy(GetGameObject());
    }
}

void NpcProjectile::RegisterComponent(engine::ComponentRegistry& registry) {
    registry.Register<NpcProjectile>("NpcProjectile")
        .Field("direction", &NpcProjectile::direction)
        .Field("speed", &NpcProjectile::speed)
        .Field("damage", &NpcProjectile::damage)
        .Field("hitRadius", &NpcProjectile::hitRadius)
        .Field("lifetime", &NpcProjectile::lifetime);
}

}  // namespace platform::npcai
