// Queries of a level's worth of static geometry through our layer, against the same queries made
// directly on Bullet over the same shapes in the same run.
//
// The level: 2,000 colliders (boxes, spheres and capsules, a third each) scattered over a 200 m
// square and up to 10 m high. A pass is 10,000 rays of 100 m (closest hit) or 1,000 sphere casts of
// radius 0.5 and 50 m (closest hit), from fixed seeded origins in seeded directions. Ours and the
// reference take turns within each iteration, so load changes on the machine show in both.
// Counters, in ns per query: ours and reference over all passes with ratio = ours / reference, and
// the fastest pass of each with best_ratio = their quotient (load only ever adds time).

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/SphereCollider.h"

namespace {

using namespace platform;

constexpr int Colliders = 2000;

struct Placed {
    int kind;  // 0 box, 1 sphere, 2 capsule
    glm::vec3 position;
    glm::vec3 size;
    float yaw;
};

std::vector<Placed> Level() {
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> xz(-100.0f, 100.0f), y(0.0f, 10.0f), extent(0.5f, 4.0f),
        yaw(0.0f, 360.0f);
    std::vector<Placed> out;
    for (int i = 0; i < Colliders; ++i)
        out.push_back(Placed{i % 3, glm::vec3(xz(rng), y(rng), xz(rng)),
                             glm::vec3(extent(rng), extent(rng), extent(rng)), yaw(rng)});
    return out;
}

std::vector<physics::Ray> Rays(int count, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> xz(-100.0f, 100.0f), y(0.5f, 9.5f), d(-1.0f, 1.0f);
    std::vector<physics::Ray> out;
    for (int i = 0; i < count; ++i) {
        glm::vec3 dir(d(rng), d(rng) * 0.3f, d(rng));
        if (glm::length(dir) < 1e-3f) dir = glm::vec3(1, 0, 0);
        out.push_back(physics::Ray{glm::vec3(xz(rng), y(rng), xz(rng)), glm::normalize(dir)});
    }
    return out;
}

// The same level on Bullet alone.
struct RawLevel {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    explicit RawLevel(const std::vector<Placed>& level) {
        for (const Placed& p : level) {
            std::unique_ptr<btCollisionShape> shape;
            if (p.kind == 0)
                shape = std::make_unique<btBoxShape>(btVector3(p.size.x, p.size.y, p.size.z) * 0.5f);
            if (p.kind == 1) shape = std::make_unique<btSphereShape>(p.size.x * 0.5f);
            if (p.kind == 2)
                shape =
                    std::make_unique<btCapsuleShape>(p.size.x * 0.5f, std::max(0.0f, p.size.y - p.size.x));
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shape.get());
            const glm::quat q = engine::EulerToQuat(glm::vec3(0, p.yaw, 0));
            object->setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w),
                                                  btVector3(p.position.x, p.position.y, p.position.z)));
            world.addCollisionObject(object.get());
            shapes.push_back(std::move(shape));
            objects.push_back(std::move(object));
        }
        // One step, as our scene has had: the broadphase settles its trees on the first step.
        world.stepSimulation(0.02f, 0, 0.02f);
    }
    ~RawLevel() {
        for (auto& o : objects)
            world.removeCollisionObject(o.get());
    }
};

void Build(engine::World& world, const std::vector<Placed>& level) {
    for (const Placed& p : level) {
        engine::GameObject& go = world.CreateGameObject("Collider");
        go.GetTransform().SetPosition(p.position);
        go.GetTransform().SetRotation(engine::EulerToQuat(glm::vec3(0, p.yaw, 0)));
        if (p.kind == 0) go.AddComponent<physics::BoxCollider>().SetSize(p.size);
        if (p.kind == 1) go.AddComponent<physics::SphereCollider>().SetRadius(p.size.x * 0.5f);
        if (p.kind == 2) {
            auto& c = go.AddComponent<physics::CapsuleCollider>();
            c.SetRadius(p.size.x * 0.5f);
            c.SetHeight(std::max(p.size.x, p.size.y));
        }
    }
}

template <typename Ours, typename Reference>
void Compare(benchmark::State& state, int queries, Ours&& ours, Reference&& reference) {
    using Clock = std::chrono::steady_clock;
    Clock::duration total[2]{};
    Clock::duration best[2] = {Clock::duration::max(), Clock::duration::max()};
    bool oursFirst = true;
    for (auto _ : state) {
        // Each side goes first every other time, so neither always finds the other's warm caches.
        Clock::duration took[2];
        for (int turn = 0; turn < 2; ++turn) {
            const bool isOurs = (turn == 0) == oursFirst;
            const auto t0 = Clock::now();
            if (isOurs) {
                benchmark::DoNotOptimize(ours());
            } else {
                benchmark::DoNotOptimize(reference());
            }
            took[isOurs ? 0 : 1] = Clock::now() - t0;
        }
        oursFirst = !oursFirst;
        for (int i = 0; i < 2; ++i) {
            total[i] += took[i];
            best[i] = std::min(best[i], took[i]);
        }
        state.SetIterationTime(std::chrono::duration<double>(took[0]).count());
    }
    const auto ns = [](Clock::duration d, double n) {
        return std::chrono::duration<double, std::nano>(d).count() / n;
    };
    const double n = static_cast<double>(state.iterations()) * queries;
    state.counters["ours_ns"] = ns(total[0], n);
    state.counters["reference_ns"] = ns(total[1], n);
    state.counters["ratio"] = ns(total[0], n) / ns(total[1], n);
    state.counters["best_ours_ns"] = ns(best[0], queries);
    state.counters["best_reference_ns"] = ns(best[1], queries);
    state.counters["best_ratio"] = ns(best[0], queries) / ns(best[1], queries);
}

struct Fixture {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "corvel-bench-physics";
    loop::MainLoop loop;
    std::unique_ptr<engine::World> world;
    std::vector<Placed> level = Level();
    RawLevel raw{level};

    Fixture() {
        engine::WorldSettings settings;
        settings.persistentDataPath = folder;
        settings.loadCatalog = false;
        settings.logEcho = engine::EngineLog::Level::None;
        world = std::make_unique<engine::World>(loop, settings);
        Build(*world, level);
        loop.Step(0.02f);
    }
    ~Fixture() {
        world.reset();
        std::filesystem::remove_all(folder);
    }
};

void RaycastAgainstBullet(benchmark::State& state) {
    Fixture f;
    physics::PhysicsScene& physics = physics::PhysicsScene::Of(*f.world);
    const auto rays = Rays(10'000, 99);
    Compare(
        state, static_cast<int>(rays.size()),
        [&] {
            float sum = 0.0f;
            physics::RaycastHit hit;
            for (const physics::Ray& r : rays)
                if (physics.Raycast(r, hit, 100.0f)) sum += hit.distance;
            return sum;
        },
        [&] {
            float sum = 0.0f;
            for (const physics::Ray& r : rays) {
                const btVector3 from(r.origin.x, r.origin.y, r.origin.z);
                const glm::vec3 end = r.origin + r.direction * 100.0f;
                const btVector3 to(end.x, end.y, end.z);
                btCollisionWorld::ClosestRayResultCallback cb(from, to);
                cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
                f.raw.world.rayTest(from, to, cb);
                if (cb.hasHit()) sum += cb.m_closestHitFraction * 100.0f;
            }
            return sum;
        });
}

void SphereCastAgainstBullet(benchmark::State& state) {
    Fixture f;
    physics::PhysicsScene& physics = physics::PhysicsScene::Of(*f.world);
    const auto rays = Rays(1'000, 7);
    const btSphereShape sphere(0.5f);
    Compare(
        state, static_cast<int>(rays.size()),
        [&] {
            float sum = 0.0f;
            physics::RaycastHit hit;
            for (const physics::Ray& r : rays)
                if (physics.SphereCast(r, 0.5f, hit, 50.0f)) sum += hit.distance;
            return sum;
        },
        [&] {
            float sum = 0.0f;
            for (const physics::Ray& r : rays) {
                const glm::vec3 end = r.origin + r.direction * 50.0f;
                const btTransform from(btQuaternion::getIdentity(),
                                       btVector3(r.origin.x, r.origin.y, r.origin.z));
                const btTransform to(btQuaternion::getIdentity(), btVector3(end.x, end.y, end.z));
                btCollisionWorld::ClosestConvexResultCallback cb(from.getOrigin(), to.getOrigin());
                f.raw.world.convexSweepTest(&sphere, from, to, cb, 0.0f);
                if (cb.hasHit()) sum += cb.m_closestHitFraction * 50.0f;
            }
            return sum;
        });
}

}  // namespace

BENCHMARK(RaycastAgainstBullet)
    ->Name("Physics/Raycast10000Of2000Colliders")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SphereCastAgainstBullet)
    ->Name("Physics/SphereCast1000Of2000Colliders")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
