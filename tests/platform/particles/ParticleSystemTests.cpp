// Particle systems: how many particles live from emission, the play/stop states, and collisions
// approximated by a ray along the emission direction.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/TempDir.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/Errors.h"
#include "platform/particles/IParticleCollisionHandler.h"
#include "platform/particles/IParticleCollisionProbe.h"
#include "platform/particles/ParticleComponents.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleWorld.h"

namespace platform::particles::testing {
namespace {

using engine::testing::TestWorld;

// Steps time by a fixed 0.1 s. With the defaults from System, 10 particles a second living 1 s,
// each frame bears one particle and the count levels off at 10.
class Particles : public ::testing::Test {
protected:
    Particles() : w(TestWorld::Options{.dt = 0.1f}) {}

    // The system already plays when its settings are changed here, which does no harm because
    // nothing is emitted before the first step.
    ParticleSystem& System(const std::string& name = "Fx", engine::Transform* parent = nullptr) {
        engine::GameObject& go = w.Create(name, parent);
        auto& ps = go.AddComponent<ParticleSystem>();
        ps.startLifetime = 1.0f;
        ps.emission.rateOverTime = 10.0f;
        return ps;
    }
    TestWorld w;
};

TEST_F(Particles, TheCountFollowsRateAndLifetime) {
    ParticleSystem& ps = System();
    EXPECT_TRUE(ps.IsPlaying()) << "plays on awake";
    w.Step(5);
    EXPECT_EQ(ps.ParticleCount(), 5u);
    // After 20 frames only the particles of the last 10 are younger than 1 s.
    w.Step(15);
    EXPECT_EQ(ps.ParticleCount(), 10u) << "as many are born as die";
    w.Loop().SetTimeScale(0.0f);
    w.Step(10);
    EXPECT_EQ(ps.ParticleCount(), 10u) << "game time stands still";
}

TEST_F(Particles, BurstsRepeatWithinTheirCycleAndAgainEachLoop) {
    ParticleSystem& ps = System();
    ps.emission.rateOverTime = 0.0f;
    // Far longer than the test runs, so no particle dies and the count is the plain sum of the
    // bursts.
    ps.startLifetime = 100.0f;
    ps.duration = 1.0f;
    ps.emission.bursts = {{0.25f, 5, 2, 0.3f}};  // at 0.25 and 0.55 s of each cycle
    // One entry per frame of 0.1 s. The burst at 0.25 s shows at frame 3, its repeat at 0.55 s at
    // frame 6, and the next cycle's first burst, at 1.25 s, at frame 13.
    const std::vector<std::size_t> expected{0, 0, 0, 5, 5, 5, 10, 10, 10, 10, 10, 10, 10, 15};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The first entry is checked before time has moved at all.
        if (i > 0) w.Step();
        EXPECT_EQ(ps.ParticleCount(), expected[i]) << "after " << i << " frames";
    }
}

TEST_F(Particles, WithoutLoopTheSystemDrainsThenStops) {
    ParticleSystem& ps = System();
    ps.loop = false;
    ps.duration = 1.0f;
    ps.startLifetime = 0.5f;
    // Ten frames use up the duration of 1 s, so emission ends here. The youngest particles have up
    // to 0.5 s left, which the next five frames use up.
    w.Step(10);
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsPlaying()) << "its particles still live";
    EXPECT_FALSE(ps.IsStopped());
    w.Step(5);
    EXPECT_TRUE(ps.IsStopped());
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_EQ(ps.ParticleCount(), 0u);
}

TEST_F(Particles, StopKeepsOrClearsTheLivingAsAsked) {
    ParticleSystem& a = System("A");
    ParticleSystem& b = System("B");
    w.Step(5);
    a.Stop();
    // Clearing takes effect at once, without a step, while the plain Stop above lets the living
    // particles run out.
    b.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_FALSE(a.IsEmitting());
    EXPECT_TRUE(b.IsStopped());
    EXPECT_EQ(b.ParticleCount(), 0u);
    const std::size_t left = a.ParticleCount();
    // The oldest particle was born in the first frame and lives 1 s, so it dies within these six
    // frames and the count falls below what was left.
    for (int i = 0; i < 6; ++i) {
        w.Step();
        EXPECT_LE(a.ParticleCount(), left) << "none are born after Stop";
    }
    EXPECT_LT(a.ParticleCount(), left);
    // Long enough for the rest to die, after which the system counts as stopped without another
    // call.
    w.Step(10);
    EXPECT_TRUE(a.IsStopped());

    // A system that has run out can be played again and emits from the next frame, one particle a
    // frame as before.
    a.Play();
    w.Step(2);
    EXPECT_TRUE(a.IsEmitting());
    EXPECT_EQ(a.ParticleCount(), 2u);
    a.Clear();
    EXPECT_EQ(a.ParticleCount(), 0u);
    EXPECT_TRUE(a.IsPlaying()) << "clearing a playing system keeps it playing";
}

TEST_F(Particles, PlayAndStopReachTheActiveChildSystemsWhenAsked) {
    ParticleSystem& root = System("Root");
    ParticleSystem& child = System("Child", &root.GetTransform());
    ParticleSystem& off = System("Off", &root.GetTransform());
    // Each system began to play on creation, so all are stopped one by one, without their
    // children. With playOnAwake off, nothing but an explicit Play can start them.
    for (ParticleSystem* s : {&root, &child, &off})
        s->playOnAwake = false, s->Stop(false, {});
    off.GetGameObject().SetActive(false);
    root.Play(false);
    EXPECT_TRUE(root.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
    // The default includes the children, and it reaches them even though the root is already
    // playing. The inactive child is passed over.
    root.Play();
    EXPECT_TRUE(child.IsPlaying());
    EXPECT_FALSE(off.IsPlaying());
    root.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child.IsStopped());
}

TEST_F(Particles, OddSettingsStayFiniteAndBounded) {
    ParticleSystem& ps = System();
    ps.maxParticles = 7;
    // Without the cap, 10 would be alive by now.
    w.Step(20);
    EXPECT_EQ(ps.ParticleCount(), 7u);
    // A negative cap acts as zero. The clear removes the seven that were alive under the old cap,
    // so the check sees only new births.
    ps.maxParticles = -5;
    ps.Clear();
    w.Step();
    EXPECT_EQ(ps.ParticleCount(), 0u);
    ps.maxParticles = 1000;
    // A negative, NaN or infinite rate emits nothing, rather than filling the system up to its
    // cap.
    for (float rate : {-10.0f, std::nanf(""), std::numeric_limits<float>::infinity()}) {
        ps.emission.rateOverTime = rate;
        ps.Clear();
        w.Step();
        EXPECT_EQ(ps.ParticleCount(), 0u) << rate;
    }
    // Extreme values together: a huge rate, a cycle of no length, and a burst repeated a billion
    // times with no interval, simulated over a million seconds. The work must stay bounded by
    // maxParticles, since a loop over every repeat or cycle would hardly end.
    ps.emission.rateOverTime = 1e9f;
    ps.duration = 0.0f;
    ps.emission.bursts = {{0.0f, 1000000, 1000000000, 0.0f}};
    ps.Simulate(1e6f);
    EXPECT_EQ(ps.ParticleCount(), 1000u);
}

TEST_F(Particles, DisablingClearsAndEnablingPlaysAgainOnAwake) {
    ParticleSystem& ps = System();
    w.Step(5);
    ps.SetEnabled(false);
    EXPECT_TRUE(ps.IsStopped());
    EXPECT_EQ(ps.ParticleCount(), 0u);
    // Enabling counts as waking, so playOnAwake starts the system again.
    ps.SetEnabled(true);
    EXPECT_TRUE(ps.IsEmitting());
    ps.playOnAwake = false;
    // The same path through the object's active state, now with playOnAwake off, leaves it
    // stopped.
    ps.GetGameObject().SetActive(false);
    ps.GetGameObject().SetActive(true);
    EXPECT_TRUE(ps.IsStopped());
}

TEST(ParticleData, ModulesAndBurstsAreReadWithTheSceneAndBadFormsAreRefused) {
    corvel::testing::TempDir content{"corvel-particle-data"};
    std::filesystem::create_directories(content / "scenes");
    // Wraps the given fields in a scene with a single object. The stream is a temporary, so the
    // file is closed and complete when the statement ends.
    const auto write = [&](const std::string& name, const std::string& fields) {
        std::ofstream(content / ("scenes/" + name + ".json"))
            << R"({"objects": [{"name": "Fx", "components": [{"type": "ParticleSystem", "fields": )" +
                   fields + "}]}]}";
    };
    write("Good", R"({"loop": false, "duration": 2, "startLifetime": 3, "maxParticles": 50,
        "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 12, "cycleCount": 1, "repeatInterval": 0}]},
        "collision": {"enabled": true, "collidesWith": 128, "lifetimeLoss": 1}})");
    // The count is a string where a number belongs, which must make the whole load fail.
    write("Bad", R"({"emission": {"bursts": [{"time": 0, "count": "many"}]}})");
    std::ofstream(content / "catalog.json") << R"({"scenes": [{"name": "Good", "file": "scenes/Good.json"},
        {"name": "Bad", "file": "scenes/Bad.json"}]})";
    // Created after the catalog and scenes are written, as they are its content root.
    TestWorld w({.contentRoot = content.Path(), .dt = 0.1f, .setup = [](engine::World& world) {
                     RegisterParticleComponents(world.Registry());
                 }});
    w.LoadScene("Good");
    auto* ps = w->FindObjectOfType<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_FALSE(ps->loop);
    // 128 is 1 << 7, a mask for layer 7 alone.
    EXPECT_EQ(ps->collision.collidesWith, 128u);
    EXPECT_FLOAT_EQ(ps->collision.lifetimeLoss, 1.0f);
    // The burst at time 0 is born in the first step, and the rate of 0 adds nothing to its 12.
    w.Step();
    EXPECT_EQ(ps->ParticleCount(), 12u);
    EXPECT_THROW(w.LoadScene("Bad"), engine::ContentError);
}

// ---- collisions

class Walls final : public IParticleCollisionProbe {
public:
    struct Wall {
        engine::GameObject* object;
        float distance;
    };
    // Searched in list order, and the first match wins even if a later wall is nearer.
    std::vector<Wall> walls;
    int rays = 0;
    // Reports a wall only if it lies within maxDistance and its layer is in the mask. The hit
    // point is worked out from the ray, so a wall's own position does not matter. Every call is
    // counted, hit or miss.
    std::optional<ParticleRayHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                          float maxDistance, engine::LayerMask mask) override {
        ++rays;
        for (const Wall& w : walls)
            if (w.distance <= maxDistance && engine::LayerTable::InMask(mask, w.object->Layer()))
                return ParticleRayHit{w.object, origin + direction * w.distance, -direction, w.distance};
        return std::nullopt;
    }
};

class Hearer final : public engine::Behaviour, public IParticleCollisionHandler {
public:
    std::vector<std::string> heard;
    bool fail = false;
    // Records the name before throwing, so a failing hearer still shows that it was called.
    void OnParticleCollision(engine::GameObject& other) override {
        heard.push_back(other.Name());
        if (fail) throw std::runtime_error("the handler broke");
    }
};

// A hose that fires one burst of 3 particles in its first frame. At speed 5 for 2 s they reach 10
// units at most. Both the hose and the wall carry a Hearer, so each side's call can be checked.
class Collisions : public Particles {
protected:
    Collisions() {
        w->Module<ParticleWorld>().SetCollisionProbe(&probe);
        ps = &System("Hose");
        ps->startSpeed = 5.0f;
        ps->startLifetime = 2.0f;
        ps->emission.rateOverTime = 0.0f;
        ps->emission.bursts = {{0.0f, 3, 1, 0.0f}};
        ps->loop = false;
        ps->collision.enabled = true;
        hoseHears = &ps->GetGameObject().AddComponent<Hearer>();
        wall = &w.Create("Wall");
        wallHears = &wall->AddComponent<Hearer>();
    }
    // The probe is a member of this class and is destroyed before the base's world, so the world
    // must let go of it first.
    ~Collisions() override { w->Module<ParticleWorld>().SetCollisionProbe(nullptr); }

    Walls probe;
    ParticleSystem* ps = nullptr;
    Hearer* hoseHears = nullptr;
    engine::GameObject* wall = nullptr;
    Hearer* wallHears = nullptr;
};

TEST_F(Collisions, BothSidesHearOnceWhenTheParticlesArriveWithTheirEvents) {
    probe.walls = {{wall, 5.0f}};  // reached 1 s after birth
    w.Step();                      // the burst is born
    // The particles are now 0.9 s old and have flown 4.5 of the 5 units; the next frame completes
    // the way.
    w.Step(9);
    EXPECT_TRUE(hoseHears->heard.empty()) << "not yet arrived";
    w.Step();
    EXPECT_THAT(hoseHears->heard, ::testing::ElementsAre("Wall"));
    EXPECT_THAT(wallHears->heard, ::testing::ElementsAre("Hose"));
    std::vector<ParticleCollisionEvent> events;
    EXPECT_EQ(ps->GetCollisionEvents(*wall, events), 3u) << "three particles, one delivery";
    // The hose sits at the origin and emits along +z.
    EXPECT_NEAR(events[0].intersection.z, 5.0f, 1e-4f);
    w.Step(20);
    EXPECT_EQ(hoseHears->heard.size(), 1u) << "each particle collides once";
    EXPECT_EQ(ps->GetCollisionEvents(*wall, events), 0u) << "events are those of the last frame";
    // The ray is cast when the particles are born, not while they fly, so 31 frames still cost
    // one.
    EXPECT_EQ(probe.rays, 1) << "one ray for the frame's particles";
}

TEST_F(Collisions, ARayThatHitsNothingOrTooFarOrOffTheMaskDeliversNothing) {
    struct Case {
        float distance;
        engine::LayerMask mask;
    };
    // No wall at all; a wall beyond the reach of 5 * 2 = 10 units; and a wall within reach but
    // outside a mask that holds only layer 7.
    for (const Case& c : {Case{-1.0f, ~0u}, Case{10.5f, ~0u}, Case{3.0f, 1u << 7}}) {
        probe.walls.clear();
        if (c.distance >= 0.0f) probe.walls.push_back({wall, c.distance});
        ps->collision.collidesWith = c.mask;
        ps->Play();
        w.Step(30);
        EXPECT_TRUE(hoseHears->heard.empty()) << c.distance;
        EXPECT_TRUE(wallHears->heard.empty()) << c.distance;
    }
}

TEST_F(Collisions, ParticlesDieOnImpactWithFullLifetimeLossAndNotWithout) {
    probe.walls = {{wall, 2.5f}};
    ps->collision.lifetimeLoss = 1.0f;
    // 2.5 units at speed 5 take 0.5 s: one frame for the birth and five for the flight.
    w.Step(6);
    EXPECT_EQ(ps->ParticleCount(), 0u);
    ps->collision.lifetimeLoss = 0.0f;
    // Stopping before playing starts the cycle over, so the burst at time 0 fires again.
    ps->Stop();
    ps->Play();
    w.Step(6);
    EXPECT_EQ(ps->ParticleCount(), 3u);
}

TEST_F(Collisions, DisabledThrowingOrVanishedHearersAreHandledAlone) {
    probe.walls = {{wall, 1.0f}};
    auto& second = wall->AddComponent<Hearer>();
    wallHears->fail = true;
    hoseHears->SetEnabled(false);
    w.Step(4);
    EXPECT_TRUE(hoseHears->heard.empty());
    EXPECT_THAT(second.heard, ::testing::ElementsAre("Hose")) << "a throwing hearer stops no other";

    ps->Stop();
    ps->Play();
    hoseHears->SetEnabled(true);
    w.Step();  // born, heading for the wall
    // The wall goes between the ray that found it and the particles' arrival, so the target has to
    // be checked again on delivery.
    w->Destroy(*wall);
    w.Step(5);
    EXPECT_TRUE(hoseHears->heard.empty()) << "particles reach no object that is gone";
}

TEST_F(Collisions, WithoutAProbeOrWithCollisionOffNothingCollides) {
    probe.walls = {{wall, 1.0f}};
    ps->collision.enabled = false;
    w.Step(5);
    // The first half had a probe but collision off; this half has collision on but no probe.
    // Neither may cast a ray.
    w->Module<ParticleWorld>().SetCollisionProbe(nullptr);
    ps->collision.enabled = true;
    ps->Play();
    w.Step(5);
    EXPECT_TRUE(wallHears->heard.empty());
    EXPECT_EQ(probe.rays, 0);
}

TEST_F(Collisions, ASystemHittingItsOwnObjectHearsOnce) {
    // The probe returns the emitter's own object, so both sides of the collision are the same and
    // it must not be told twice.
    probe.walls = {{&ps->GetGameObject(), 1.0f}};
    w.Step(4);
    EXPECT_THAT(hoseHears->heard, ::testing::ElementsAre("Hose"));
}

}  // namespace
}  // namespace platform::particles::testing
