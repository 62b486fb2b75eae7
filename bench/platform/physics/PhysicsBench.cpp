// Queries of a level's worth of static geometry through our layer, against the same queries made
// directly on Bullet over the same shapes in the same run.
//
// The level: 2,000 colliders (boxes, spheres and capsules, a third each) scattered over a 200 m
// square and up to 10 m high. A pass is 10,000 rays of 100 m (closest hit) or 1,000 sphere casts of
// radius 0.5 and 50 m (closest hit), from fixed seeded origins in seeded directions. Ours and the
// reference take turns within each iteration, so load changes on the machine show in both.
// Counters, in ns per query: ours and reference over all passes with ratio = ours / reference, and
// the fastest pass of each with best_ratio = their quotient (load only ever adds time).
//
// Physics/VisionScans43In300Colliders: the sphere overlaps of a busy level's vision scans, one
// pass being a scan of 18 m by each of 43 sentinels round the player, seeing only the player's
// layer, triggers included. The level: a walled floor with platform, ramps, pillars, crates and
// low walls, a level-sized trigger below it, the player's character controller, the sentinels'
// boxes, seven more enemies of a body box and a head box, three pick-up bodies and 200 of the
// player's projectiles in flight (dynamic bodies, each a small sphere). The reference is the
// fastest way Bullet answers the same questions: one broadphase box test per scan whose
// candidates are sorted out by the layer bits kept in their broadphase proxies, then a shape test
// of the sphere against what is left (closed forms for spheres and capsules, Bullet's GJK pair
// query for boxes), the projectiles being plain bodies of a sphere each.
// Physics/WideOverlaps43In300Colliders: the same, 10 m from each sentinel on every layer (as a blast
// or an awareness check asks): many objects on the layers asked about, so the broadphase's trees
// are walked and most candidates are tested.

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

using namespace platform;

constexpr int Colliders = 2000;

// How size is read depends on kind, and Build and RawLevel must read it alike: a box's three
// edges, a sphere's diameter in x, a capsule's diameter in x and full height in y. yaw is in
// degrees.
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
    // i % 3 picks the kind, so 2,000 gives 667 boxes, 667 spheres and 666 capsules.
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
        // normalize divides by the length, so a direction near zero is swapped for the x axis.
        if (glm::length(dir) < 1e-3f) dir = glm::vec3(1, 0, 0);
        out.push_back(physics::Ray{glm::vec3(xz(rng), y(rng), xz(rng)), glm::normalize(dir)});
    }
    return out;
}

// The same level on Bullet alone.
struct RawLevel {
    // Member order matters: world keeps pointers to the four members before it, so it has to be
    // built after them and destroyed before them.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Bullet holds bare pointers; these two vectors own what they point to. They are declared
    // after world and so die before it, which is why the destructor first takes the objects out.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    explicit RawLevel(const std::vector<Placed>& level) {
        for (const Placed& p : level) {
            std::unique_ptr<btCollisionShape> shape;
            if (p.kind == 0)
                shape = std::make_unique<btBoxShape>(btVector3(p.size.x, p.size.y, p.size.z) * 0.5f);
            if (p.kind == 1) shape = std::make_unique<btSphereShape>(p.size.x * 0.5f);
            // btCapsuleShape takes the distance between the cap centres, not the full height. With
            // x = 1 and y = 3 that is radius 0.5 and height 2, so 3 m in all. When y is less than
            // x the height becomes 0, which leaves a sphere.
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

// Makes the colliders of RawLevel again through the module, one game object each. A change to how
// one of them reads Placed needs the same change in the other, or the two sides answer different
// questions.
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
            // This height includes the caps, unlike Bullet's. For x = 3 and y = 1 it is raised to
            // 3, matching the sphere that RawLevel makes with a height of 0.
            c.SetHeight(std::max(p.size.x, p.size.y));
        }
    }
}

// Runs one pass of each callable per iteration and turns the two clocks into counters. A callable
// does as many queries as the queries argument says and returns a value built from its results, so
// the work can't be optimised away. Register the benchmark with UseManualTime, since the time set
// for an iteration is that of our pass alone.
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
            // With oursFirst true, turn 0 is ours and turn 1 the reference. With it false, turn 0
            // compares true with false and goes to the reference, and turn 1 is ours.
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
    // iterations() is read after the loop, when it holds the final count: 200 iterations of 10,000
    // rays divide the totals by 2,000,000. The best times cover a single pass, so they are divided
    // by queries alone.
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
    // A pointer, so that the destructor can end the world before it deletes the folder the world
    // was given.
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
                // The direction has unit length, so the ray ends 100 m out and the hit fraction
                // scales straight back to metres: 0.25 means 25 m.
                const glm::vec3 end = r.origin + r.direction * 100.0f;
                const btVector3 to(end.x, end.y, end.z);
                // A new callback for each ray: it keeps the closest fraction found so far, and one
                // left over from the last ray would hide farther hits.
                btCollisionWorld::ClosestRayResultCallback cb(from, to);
                // Has Bullet cast against convex shapes with its GJK caster in place of the
                // default subsimplex one.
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
                // Made anew for each cast for the same reason as the ray's callback. Its fraction
                // is of the 50 m sweep, so 0.5 stands for 25 m.
                btCollisionWorld::ClosestConvexResultCallback cb(from.getOrigin(), to.getOrigin());
                f.raw.world.convexSweepTest(&sphere, from, to, cb, 0.0f);
                if (cb.hasHit()) sum += cb.m_closestHitFraction * 50.0f;
            }
            return sum;
        });
}

// ---- the vision scans of a busy level

constexpr int Player = 3, Ground = 6, Enemy = 7, Projectile = 9, PickUps = 11;
// BusyLevel puts the first 40 on an inner ring and the rest on an outer one, and the benchmark
// names spell out 43, so a change here touches both.
constexpr int Sentinels = 43;
// Reaches the player, near the origin, from the 14 m ring but not from the 22 m one. Of the 43
// scans, 40 find the player and 3 come back empty.
constexpr float VisionRange = 18.0f;
constexpr float WideRange = 10.0f;

// A sphere's size.x is its radius here, while in Placed it is the diameter. The controller's
// height in y includes its round ends.
struct Part {
    int kind;  // 0 box (size: edges), 1 sphere (size.x: radius), 2 character controller (x radius, y height)
    glm::vec3 offset;  // from the thing's position, unturned
    glm::vec3 size;
    int layer;
};

// parts must not be empty, as BuildBusy and Scans read parts[0]. That first part sits on the
// thing's own game object and gives it its layer; later ones become children. holder applies to
// all the parts.
struct Thing {
    glm::vec3 position;
    float yaw;
    std::vector<Part> parts;
    enum Holder { Static, Trigger, Body } holder;
};

// Positions are fixed, with no random numbers. It comes to 271 things with 278 parts, since only
// the seven extra enemies have two.
std::vector<Thing> BusyLevel() {
    std::vector<Thing> out;
    const auto solid = [&](glm::vec3 at, glm::vec3 size, float yaw = 0.0f) {
        out.push_back(Thing{at, yaw, {Part{0, glm::vec3(0), size, Ground}}, Thing::Static});
    };
    solid({0, -0.5f, 0}, {60, 1, 60});
    for (int side = 0; side < 4; ++side)
        solid(side < 2 ? glm::vec3(side == 0 ? -30 : 30, 2, 0) : glm::vec3(0, 2, side == 2 ? -30 : 30),
              side < 2 ? glm::vec3(1, 4, 60) : glm::vec3(60, 4, 1));
    solid({8, 0.5f, 8}, {8, 1, 8});
    solid({-8, 0.5f, 10}, {3, 0.3f, 10}, 20.0f);
    solid({10, 0.5f, -8}, {3, 0.3f, 10}, -35.0f);
    for (int i = 0; i < 4; ++i)
        solid({i < 2 ? -6.0f : 6.0f, 3, i % 2 == 0 ? -6.0f : 6.0f}, {1.5f, 6, 1.5f});
    solid({3, 0.75f, -3}, {1.5f, 1.5f, 1.5f}, 15.0f);
    solid({-4, 0.75f, 3}, {1.5f, 1.5f, 1.5f}, 40.0f);
    solid({0, 0.5f, 5}, {6, 1, 0.5f});
    solid({0, 0.5f, -5}, {6, 1, 0.5f});
    // Spans y from -22 to -18, on layer 0. The vision mask leaves that layer out, and the wide
    // scans, reaching 10 m from y = 0, stop short of it.
    out.push_back(Thing{{0, -20, 0}, 0.0f, {Part{0, glm::vec3(0), {400, 4, 400}, 0}}, Thing::Trigger});
    // The capsule is 2 m high round y = 0.98, so it goes from -0.02 to 1.98. The player stands a
    // little off the centre of the rings.
    out.push_back(
        Thing{{0.3f, 0, -0.2f}, 0.0f, {Part{2, {0, 0.98f, 0}, {0.4f, 2, 0}, Player}}, Thing::Static});
    for (int i = 0; i < Sentinels; ++i) {
        // Equal steps round the full circle for all 43, the last three being moved out to 22 m.
        const float angle = static_cast<float>(i) * (6.2831853f / Sentinels);
        const float ring = i < 40 ? 14.0f : 22.0f;
        out.push_back(Thing{{std::cos(angle) * ring, 0, std::sin(angle) * ring},
                            90.0f - angle * 57.29578f,
                            {Part{0, {0, 0.9f, 0}, {0.8f, 1.8f, 0.8f}, Enemy}},
                            Thing::Static});
    }
    for (int i = 0; i < 7; ++i)
        out.push_back(Thing{{-18.0f + 6.0f * static_cast<float>(i), 0, 20.0f - 3.0f * static_cast<float>(i)},
                            30.0f * static_cast<float>(i),
                            {Part{0, {0, 0.9f, 0}, {0.8f, 1.8f, 0.8f}, Enemy},
                             Part{0, {0, 1.9f, 0}, {0.4f, 0.4f, 0.4f}, Enemy}},
                            Thing::Static});
    for (int i = 0; i < 3; ++i)
        out.push_back(Thing{{-10.0f + 10.0f * static_cast<float>(i), 0.5f, -15.0f},
                            0.0f,
                            {Part{0, glm::vec3(0), {0.5f, 0.5f, 0.5f}, PickUps}},
                            Thing::Body});
    for (int i = 0; i < 200; ++i) {
        // Ten rows of 20, 1 m apart: i = 45 is row 2, column 5, so x = -5 and y = 10. With a
        // radius of 0.05 none of them touch each other.
        const int row = i / 20;
        out.push_back(Thing{{static_cast<float>(i % 20) - 10.0f, 8.0f + static_cast<float>(row), 0.5f},
                            0.0f,
                            {Part{1, glm::vec3(0), {0.05f, 0, 0}, Projectile}},
                            Thing::Body});
    }
    return out;
}

// Tells the sentinels by their make-up: enemies with a single part, where the other seven have a
// head as well. A second part on a sentinel would drop its scan. The centres are the things'
// positions at y = 0, not the middle of their boxes.
std::vector<glm::vec3> Scans(const std::vector<Thing>& level) {
    std::vector<glm::vec3> out;
    for (const Thing& t : level)
        if (t.parts[0].layer == Enemy && t.parts.size() == 1) out.push_back(t.position);
    return out;
}

void BuildBusy(engine::World& world, const std::vector<Thing>& level) {
    for (const Thing& t : level) {
        engine::GameObject& go = world.CreateGameObject("Thing");
        go.GetTransform().SetPosition(t.position);
        go.GetTransform().SetRotation(engine::EulerToQuat(glm::vec3(0, t.yaw, 0)));
        go.SetLayer(t.parts[0].layer);
        if (t.holder == Thing::Body) {
            auto& body = go.AddComponent<physics::Rigidbody>();
            body.SetUseGravity(false);
        }
        for (std::size_t k = 0; k < t.parts.size(); ++k) {
            const Part& p = t.parts[k];
            // The first part uses the thing's own object. Each later one gets a child placed at
            // its offset, so the parent's position and turn carry it along.
            engine::GameObject& holder = k == 0 ? go : world.CreateGameObject("Part");
            if (&holder != &go) {
                holder.GetTransform().SetParent(&go.GetTransform());
                holder.GetTransform().SetLocalPosition(p.offset);
                holder.SetLayer(p.layer);
            }
            physics::Collider* c = nullptr;
            if (p.kind == 0) {
                auto& box = holder.AddComponent<physics::BoxCollider>();
                box.SetSize(p.size);
                c = &box;
            } else if (p.kind == 1) {
                auto& sphere = holder.AddComponent<physics::SphereCollider>();
                sphere.SetRadius(p.size.x);
                c = &sphere;
            } else {
                auto& controller = holder.AddComponent<physics::CharacterController>();
                controller.SetRadius(p.size.x);
                controller.SetHeight(p.size.y);
                c = &controller;
            }
            // A child already has the offset in its local position, so setting the centre too
            // would apply it twice. An enemy's body thus has its centre at 0.9, and its head is a
            // child 1.9 up.
            if (k == 0) c->SetCenter(p.offset);
            c->SetIsTrigger(t.holder == Thing::Trigger);
        }
    }
}

// The same level on Bullet alone: each thing one object (a body of one sphere is a body of that
// sphere), its layer bit its broadphase group.
struct RawBusyLevel {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    // Keeps the new shape in shapes and hands back a bare pointer. That stays good as the vector
    // grows, because only the unique_ptr moves and not the shape.
    btCollisionShape* Shape(const Part& p) {
        std::unique_ptr<btCollisionShape> shape;
        if (p.kind == 0) {
            const btVector3 half(p.size.x * 0.5f, p.size.y * 0.5f, p.size.z * 0.5f);
            auto box = std::make_unique<btBoxShape>(half);
            // Bullet's usual margin of 0.04, cut to half the smallest half extent on thin boxes.
            // The 0.3 m thick ramps would allow 0.075 and so keep 0.04; a 0.1 m box would get
            // 0.025.
            box->setMargin(std::min(0.04f, std::min({half.x(), half.y(), half.z()}) * 0.5f));
            shape = std::move(box);
        } else if (p.kind == 1) {
            shape = std::make_unique<btSphereShape>(p.size.x);
        } else {
            // Full height less both caps: 2 - 2 x 0.4 = 1.2 for the player.
            shape = std::make_unique<btCapsuleShape>(p.size.x, p.size.y - 2.0f * p.size.x);
        }
        shapes.push_back(std::move(shape));
        return shapes.back().get();
    }

    explicit RawBusyLevel(const std::vector<Thing>& level) {
        for (const Thing& t : level) {
            const glm::quat q = engine::EulerToQuat(glm::vec3(0, t.yaw, 0));
            const btQuaternion turn(q.x, q.y, q.z, q.w);
            for (const Part& p : t.parts) {
                // The offset is turned with the thing before it is added, as it would be for a
                // child of a turned object.
                const glm::vec3 at = t.position + q * p.offset;
                const btTransform pose(p.kind == 2 ? btQuaternion::getIdentity() : turn,
                                       btVector3(at.x, at.y, at.z));
                btCollisionShape* shape = Shape(p);
                std::unique_ptr<btCollisionObject> object;
                if (t.holder == Thing::Body) {
                    // The mass of 0.2 makes the body dynamic. There is no motion state, so the
                    // pose comes from m_startWorldTransform and must be set before the body is
                    // made.
                    btRigidBody::btRigidBodyConstructionInfo info(0.2f, nullptr, shape);
                    info.m_startWorldTransform = pose;
                    auto body = std::make_unique<btRigidBody>(info);
                    body->setGravity(btVector3(0, 0, 0));
                    object = std::move(body);
                } else {
                    object = std::make_unique<btCollisionObject>();
                    object->setCollisionShape(shape);
                    object->setWorldTransform(pose);
                    // The flag only takes away the push of contacts. The object keeps its
                    // broadphase proxy, so a scan can still find it.
                    if (t.holder == Thing::Trigger)
                        object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
                }
                // Layer 3 becomes the value 8, the same form as the query masks, so RawScan can
                // sort proxies with a single bit test.
                const int group = 1 << p.layer;
                // upcast gives null for a plain collision object. Bodies have to go through
                // addRigidBody for the world to step them.
                if (auto* body = btRigidBody::upcast(object.get()))
                    world.addRigidBody(body, group, btBroadphaseProxy::AllFilter);
                else
                    world.addCollisionObject(object.get(), group, btBroadphaseProxy::AllFilter);
                objects.push_back(std::move(object));
            }
        }
        world.stepSimulation(0.02f, 0, 0.02f);
    }
    ~RawBusyLevel() {
        for (auto& o : objects)
            world.removeCollisionObject(o.get());
    }
};

// One scan on Bullet alone: the broadphase's candidates on the mask's layers, then the shape tests.
struct RawScan final : btBroadphaseAabbCallback {
    RawScan(const btVector3& c, float r, int m) : centre(c), radius(r), mask(m), sphere(r) {}

    // Called for the proxies whose boxes meet the scan's box. The layer test comes first because
    // it is far cheaper than Touches, which may run GJK. Both paths return true, so neither asks
    // the walk to stop.
    bool process(const btBroadphaseProxy* proxy) override {
        if ((proxy->m_collisionFilterGroup & mask) == 0) return true;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (Touches(*object)) ++found;
        return true;
    }
    // Meeting the scan's box is not yet a touch: a corner of the box round an 18 m scan is about
    // 31 m from its centre. So the shape itself is tested, in a way that depends on its type.
    bool Touches(const btCollisionObject& object) const {
        const btCollisionShape& shape = *object.getCollisionShape();
        const btTransform& pose = object.getWorldTransform();
        // A small slack, the lesser of the two shapes' thresholds, within which a gap still counts
        // as touching. Capsules and boxes use it; the sphere case does without.
        const btScalar breaking = btMin(shape.getContactBreakingThreshold(gContactBreakingThreshold),
                                        sphere.getContactBreakingThreshold(gContactBreakingThreshold));
        switch (shape.getShapeType()) {
            case SPHERE_SHAPE_PROXYTYPE:
                // An equal distance counts as touching: at radius 10 a projectile of 0.05 is met
                // up to 10.05 m away.
                return !((centre - pose.getOrigin()).length() >
                         radius + static_cast<const btSphereShape&>(shape).getRadius());
            case CAPSULE_SHAPE_PROXYTYPE: {
                const auto& capsule = static_cast<const btCapsuleShape&>(shape);
                const btVector3 axis = pose.getBasis().getColumn(capsule.getUpAxis());
                const btVector3 to = centre - pose.getOrigin();
                // Finds the nearest point on the capsule's core segment by clamping the projection
                // to its ends. The player's half height is 0.6, and a scan centre 0.98 lower
                // projects to -0.98, which is clamped to -0.6, so the distance is taken from the
                // lower cap's centre.
                const btScalar along =
                    btMax(-capsule.getHalfHeight(), btMin(capsule.getHalfHeight(), axis.dot(to)));
                return (to - axis * along).length() - radius - capsule.getRadius() < breaking;
            }
            default: {
                // Receives what the detector reports and keeps only whether there was a point at
                // all, since a scan just counts.
                struct Heard final : btDiscreteCollisionDetectorInterface::Result {
                    void setShapeIdentifiersA(int, int) override {}
                    void setShapeIdentifiersB(int, int) override {}
                    void addContactPoint(const btVector3&, const btVector3&, btScalar) override {
                        touched = true;
                    }
                    bool touched = false;
                } heard;
                btVoronoiSimplexSolver simplex;
                btGjkEpaPenetrationDepthSolver penetration;
                // The cast holds for convex shapes only. Shape makes boxes, spheres and capsules,
                // so just boxes get here.
                const auto& convex = static_cast<const btConvexShape&>(shape);
                btGjkPairDetector gjk(&sphere, &convex, &simplex, &penetration);
                btGjkPairDetector::ClosestPointInput input;
                // A sphere's margin is its whole radius, so for a 10 m scan this is 10 plus the
                // box's 0.04 plus the slack. The detector takes it squared and can give up early
                // on pairs farther apart.
                const btScalar reach = sphere.getMargin() + convex.getMargin() + breaking;
                input.m_maximumDistanceSquared = reach * reach;
                input.m_transformA = btTransform(btQuaternion::getIdentity(), centre);
                input.m_transformB = pose;
                gjk.getClosestPoints(input, heard, nullptr);
                return heard.touched;
            }
        }
    }

    btVector3 centre;
    float radius;
    int mask;
    btSphereShape sphere;
    // Not reset anywhere, so each scan needs a RawScan of its own.
    int found = 0;
};

// Sphere overlaps of `radius` from each sentinel, seeing `mask`'s layers and triggers.
void OverlapsAgainstBullet(benchmark::State& state, engine::LayerMask mask, float radius) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "corvel-bench-physics-vision";
    loop::MainLoop loop;
    engine::WorldSettings settings;
    settings.persistentDataPath = folder;
    settings.loadCatalog = false;
    settings.logEcho = engine::EngineLog::Level::None;
    auto world = std::make_unique<engine::World>(loop, settings);
    const std::vector<Thing> level = BusyLevel();
    BuildBusy(*world, level);
    loop.Step(0.02f);
    RawBusyLevel raw(level);
    physics::PhysicsScene& physics = physics::PhysicsScene::Of(*world);
    const std::vector<glm::vec3> scans = Scans(level);
    std::array<physics::Collider*, 64> buffer{};
    const auto ours = [&] {
        std::size_t seen = 0;
        for (const glm::vec3& at : scans)
            seen += physics.OverlapSphereNonAlloc(at, radius, buffer, mask,
                                                  physics::QueryTriggerInteraction::Collide);
        return seen;
    };
    const auto reference = [&] {
        std::size_t seen = 0;
        for (const glm::vec3& at : scans) {
            const btVector3 centre(at.x, at.y, at.z);
            RawScan scan(centre, radius, static_cast<int>(mask));
            const btVector3 reach(radius, radius, radius);
            raw.broadphase.aabbTest(centre - reach, centre + reach, scan);
            seen += static_cast<std::size_t>(scan.found);
        }
        return seen;
    };
    // Times mean little if the sides see different things, or nothing at all. Totals are compared,
    // not which colliders were found. On a mismatch no iteration runs and control goes on to the
    // clean-up below.
    if (ours() != reference() || ours() == 0) {
        state.SkipWithError("our scans and the reference's see different things");
    } else {
        state.counters["seen_per_pass"] = static_cast<double>(ours());
        Compare(state, static_cast<int>(scans.size()), ours, reference);
    }
    // The world ends before the folder it was given is deleted.
    world.reset();
    std::filesystem::remove_all(folder);
}

}  // namespace

// Manual time, because Compare reports our pass through SetIterationTime; wall time would include
// the reference's pass as well.
BENCHMARK(RaycastAgainstBullet)
    ->Name("Physics/Raycast10000Of2000Colliders")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SphereCastAgainstBullet)
    ->Name("Physics/SphereCast1000Of2000Colliders")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// 1u << Player is 8, the value RawBusyLevel gives the player's object as its group, so the other
// layers are passed over.
BENCHMARK_CAPTURE(OverlapsAgainstBullet, vision, 1u << Player, VisionRange)
    ->Name("Physics/VisionScans43In300Colliders")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OverlapsAgainstBullet, wide, physics::DefaultRaycastLayers, WideRange)
    ->Name("Physics/WideOverlaps43In300Colliders")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
