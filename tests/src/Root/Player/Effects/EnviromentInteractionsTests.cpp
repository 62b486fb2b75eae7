// Fires lit by particle hits: the injected draw against the probability (fire only when the
// probability is above the draw), one fire per collision or one per event with full collisions,
// each at its intersection point, and the two log lines of the cases that light nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <optional>
#include <string>

#include "Installers/GameRegistration.h"
#include "Root/Player/Effects/EnviromentInteractions.h"
#include "Root/Player/Effects/FireFXPoolManager.h"
#include "Shared/IRandom.h"
#include "engine_testkit/TestWorld.h"
#include "platform/particles/IParticleCollisionProbe.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsScene.h"

namespace corvel::testing::companions {
namespace {

using ZQ::Scripts::Root::Player::EnviromentInteractions;
using ZQ::Scripts::Root::Player::FireFXPoolManager;

// Scripted whole numbers; each draw of the component is one Range call.
class ScriptedRandom final : public Corvel::Shared::IRandom {
public:
    std::deque<int> values;
    int calls = 0;
    int Range(int minInclusive, int maxExclusive) override {
        ++calls;
        EXPECT_EQ(minInclusive, 0);
        EXPECT_EQ(maxExclusive, EnviromentInteractions::DrawSteps);
        const int v = values.empty() ? 0 : values.front();
        if (!values.empty()) values.pop_front();
        return v;
    }
    // The whole number whose draw is the float nearest to `draw`.
    void Queue(double draw) {
        values.push_back(static_cast<int>(std::lround(draw * EnviromentInteractions::DrawSteps)));
    }
};

// Every emission ray meets the wall 5 units ahead.
class WallProbe final : public platform::particles::IParticleCollisionProbe {
public:
    platform::engine::GameObject* wall = nullptr;
    std::optional<platform::particles::ParticleRayHit> Raycast(const glm::vec3& origin,
                                                               const glm::vec3& direction, float maxDistance,
                                                               platform::engine::LayerMask) override {
        if (wall == nullptr || maxDistance < 5.0f) return std::nullopt;
        return platform::particles::ParticleRayHit{wall, origin + direction * 5.0f, -direction, 5.0f};
    }
};

struct FireWorld {
    platform::engine::testing::TestWorld w{{.dt = 0.05f, .setup = [](platform::engine::World& world) {
                                                Corvel::Root::Installers::RegisterGameTypes(world);
                                            }}};
    WallProbe probe;
    ScriptedRandom random;
    platform::engine::GameObject& wall = w.Create("Wall");
    FireFXPoolManager* fires = nullptr;
    platform::particles::ParticleSystem* emitter = nullptr;
    EnviromentInteractions* interactions = nullptr;

    // A burst of `particles` at the start, flying 5 units a second: they reach the wall at 1 s.
    // With `scripted` false the game's own probe stays: rays on the physics scene.
    explicit FireWorld(int particles = 3, bool withParticleSystem = true, bool scripted = true)
        : scriptedProbe(scripted) {
        probe.wall = &wall;
        if (scripted) w->Module<platform::particles::ParticleWorld>().SetCollisionProbe(&probe);
        auto& fireTemplate = w.Create("Fire");
        fireTemplate.SetActive(false);
        fires = &w.Add<FireFXPoolManager>("FirePool");
        fires->fireFXTemplate = platform::engine::ObjectTemplate(fireTemplate);

        auto& go = w.Create("Flamethrower");
        go.SetActive(false);
        if (withParticleSystem) {
            emitter = &go.AddComponent<platform::particles::ParticleSystem>();
            emitter->loop = false;
            emitter->duration = 0.5f;
            emitter->playOnAwake = false;
            emitter->emission.rateOverTime = 0.0f;
            emitter->emission.bursts = {platform::particles::ParticleBurst{0.0f, particles, 1, 0.0f}};
            emitter->collision.enabled = true;
        }
        interactions = &go.AddComponent<EnviromentInteractions>();
        interactions->Configure(random);
        go.SetActive(true);
    }
    ~FireWorld() {
        if (scriptedProbe) w->Module<platform::particles::ParticleWorld>().SetCollisionProbe(nullptr);
    }
    bool scriptedProbe = true;

    int Fires() const {
        int n = 0;
        for (auto* child : fires->GetTransform().Children())
            n += child->GetGameObject().ActiveSelf() ? 1 : 0;
        return n;
    }
    std::size_t LogCount(const std::string& line) {
        std::size_t n = 0;
        for (const auto& e : w.Log().Entries())
            n += e.text == line ? 1 : 0;
        return n;
    }
};

TEST(EnviromentInteractions, AFireIsLitOnlyWhenTheProbabilityIsAboveTheDraw) {
    struct Case {
        float probability;
        double draw;
        int fires;
    };
    const Case cases[] = {
        {0.3f, 0.29, 1},      {0.3f, 0.3, 0}, {0.3f, 0.31, 0},
        {0.3f, 0.0, 1},       {0.0f, 0.0, 0},  // never, even on the lowest draw
        {1.0f, 0.9999999, 1},                  // always, even on the highest
    };
    for (const Case& c : cases) {
        FireWorld a;
        a.interactions->desiredProbability = c.probability;
        a.random.Queue(c.draw);
        a.emitter->Play();
        a.w.RunFor(1.2);
        EXPECT_EQ(a.random.calls, 1) << "one draw per collision";
        EXPECT_EQ(a.Fires(), c.fires) << c.probability << " against " << c.draw;
        EXPECT_EQ(a.LogCount("No collision events detected."), 0u);
    }
}

TEST(EnviromentInteractions, OneFirePerCollisionUnlessFullCollisionsLightOnePerEventAtItsPoint) {
    for (const bool full : {false, true}) {
        FireWorld a(3);
        a.interactions->useFullCollisions = full;
        a.emitter->GetTransform().SetPosition({2, 1, 0});
        a.random.Queue(0.1);
        a.emitter->Play();
        a.w.RunFor(1.2);
        ASSERT_EQ(a.Fires(), full ? 3 : 1) << full;
        for (auto* child : a.fires->GetTransform().Children()) {
            if (child->GetGameObject().ActiveSelf()) {
                EXPECT_EQ(child->Position(), glm::vec3(2, 0.5f, 5)) << "the hit point, half a unit lower";
            }
        }
    }
}

TEST(EnviromentInteractions, InTheGamesWorldTheParticlesHitASolidWallOnThePhysicsScene) {
    FireWorld a(3, true, false);
    auto& box = a.wall.AddComponent<platform::physics::BoxCollider>();
    box.SetSize({10, 10, 1});
    a.wall.GetTransform().SetPosition({0, 0, 5.5f});  // its face 5 ahead of the emitter
    platform::physics::PhysicsScene::Of(a.w.GetWorld()).SyncTransforms();
    ASSERT_NE(a.w->Module<platform::particles::ParticleWorld>().CollisionProbe(), nullptr);
    a.random.Queue(0.0);
    a.emitter->Play();
    a.w.RunFor(1.2);
    EXPECT_EQ(a.random.calls, 1);
    ASSERT_EQ(a.Fires(), 1);
    for (auto* child : a.fires->GetTransform().Children()) {
        if (child->GetGameObject().ActiveSelf()) {
            EXPECT_NEAR(glm::distance(child->Position(), glm::vec3(0, -0.5f, 5)), 0.0f, 1e-4f);
        }
    }
}

TEST(EnviromentInteractions, WithoutItsParticleSystemItSaysSoAndLightsNothing) {
    FireWorld a(3, false);
    a.interactions->OnParticleCollision(a.wall);
    EXPECT_EQ(a.LogCount("No particle system found."), 1u);
    EXPECT_EQ(a.random.calls, 1) << "the number is drawn first";
    EXPECT_EQ(a.Fires(), 0);
}

TEST(EnviromentInteractions, ACollisionWithoutEventsForThatObjectSaysSo) {
    FireWorld a;
    a.random.Queue(0.1);
    a.random.Queue(0.9);
    a.interactions->OnParticleCollision(a.wall);  // nothing has hit it yet
    EXPECT_EQ(a.LogCount("No collision events detected."), 1u);
    a.interactions->OnParticleCollision(a.wall);  // drawn above the probability: not even looked at
    EXPECT_EQ(a.LogCount("No collision events detected."), 1u);
    EXPECT_EQ(a.Fires(), 0);
}

}  // namespace
}  // namespace corvel::testing::companions
