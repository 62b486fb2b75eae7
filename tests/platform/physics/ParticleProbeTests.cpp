// Particle collisions on the physics scene: a system whose emission meets a solid collider is heard
// by that collider's object; triggers and other layers are passed through.

#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "platform/particles/IParticleCollisionHandler.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleWorld.h"
#include "platform/physics/ParticleCollisionProbe.h"

namespace platform::physics::testing {
namespace {

class Struck final : public engine::Behaviour, public particles::IParticleCollisionHandler {
public:
    void OnParticleCollision(engine::GameObject&) override { ++hits; }
    int hits = 0;
};

TEST(ParticleProbe, TheFirstSolidColliderAlongTheEmissionIsHeardAndTriggersArePassed) {
    PhysicsWorld w;
    ParticleCollisionProbe::Attach(w.World());
    auto& trigger = w.Box("Trigger", {0, 0, 2}, glm::vec3(1.0f), true);
    auto& wall = w.Box("Wall", {0, 0, 5});
    auto& triggerEars = trigger.GetGameObject().AddComponent<Struck>();
    auto& wallEars = wall.GetGameObject().AddComponent<Struck>();
    auto& emitter = w.Object("Emitter", {0, 0, 0}).AddComponent<particles::ParticleSystem>();
    emitter.collision.enabled = true;
    emitter.Play();
    w.Step(100);  // 2 s: the wall is 1 s of flight away
    EXPECT_GT(wallEars.hits, 0);
    EXPECT_EQ(triggerEars.hits, 0);

    w.World().Module<ParticleCollisionProbe>().Detach();
    EXPECT_EQ(w.World().Module<particles::ParticleWorld>().CollisionProbe(), nullptr);
}

}  // namespace
}  // namespace platform::physics::testing
