// Sphere overlaps held against Bullet's own contact test of the same sphere: the scene answers
// from the broadphase's boxes and its own shape tests, and must name exactly the colliders the
// contact test names, in instance id order, through the same filters.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Internal.h"
#include "PhysicsTestKit.h"
#include "platform/engine/Layers.h"

namespace platform::physics::testing {
namespace {

using detail::BodyState;
using detail::ObjectInfo;
using detail::StateAccess;

// What the scene answered before it answered from the broadphase: a sphere object put to
// Bullet's contact test, each contact naming the collider of the object it touched (for a body,
// the part of its compound the contact's child index names). Objects are filtered whole first
// (a body always passes), the named colliders one by one after.
std::vector<Collider*> ContactTestAnswer(PhysicsScene& scene, const glm::vec3& centre, float radius,
                                         engine::LayerMask mask, bool triggers) {
    struct Callback final : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* probe = nullptr;
        engine::LayerMask mask = 0;
        bool triggers = false;
        std::vector<Collider*> found;

        bool Takes(const Collider& c) const {
            return !c.IsDestroyed() && engine::LayerTable::InMask(mask, c.GetGameObject().Layer()) &&
                   (triggers || !c.IsTrigger());
        }
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const auto* info = static_cast<const ObjectInfo*>(object->getUserPointer());
            if (info == nullptr) return false;
            if (info->collider == nullptr) return true;
            if (info->trigger && !triggers) return false;
            return engine::LayerTable::InMask(mask, info->gameObject->Layer());
        }
        btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1) override {
            const bool probeFirst = w0->getCollisionObject() == probe;
            const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
            const int index = probeFirst ? index1 : index0;
            const auto* info = static_cast<const ObjectInfo*>(other->getUserPointer());
            Collider* c = info->collider;
            if (c == nullptr && info->body != nullptr) {
                const BodyState* body = StateAccess::Get(*info->body);
                if (index >= 0 && static_cast<std::size_t>(index) < body->children.size())
                    c = body->children[static_cast<std::size_t>(index)];
                else if (body->children.size() == 1)
                    c = body->children[0];
            }
            if (c != nullptr && Takes(*c) && std::find(found.begin(), found.end(), c) == found.end())
                found.push_back(c);
            return 0;
        }
    };
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(
        btTransform(btQuaternion::getIdentity(), btVector3(centre.x, centre.y, centre.z)));
    Callback cb;
    cb.probe = &probe;
    cb.mask = mask;
    cb.triggers = triggers;
    scene.Internals().dynamics.contactTest(&probe, cb);
    std::sort(cb.found.begin(), cb.found.end(),
              [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return cb.found;
}

std::string Names(const std::vector<Collider*>& found) {
    std::string out;
    for (const Collider* c : found)
        out += (out.empty() ? "" : " ") + c->Name();
    return out;
}

// ---- a table of single placements

enum class Holder {
    Own,        // a collider with an object of its own, never moved since it joined
    OwnMoved,   // the same, moved once after it joined (its broadphase box then carries Bullet's
                // contact margin)
    Part,       // a part of a kinematic body on the same object
    ChildPart,  // a part of a dynamic body, on a child of the body's object
};

enum class Kind { Box, Sphere, CapsuleX, CapsuleY, CapsuleZ, Controller };

struct Placement {
    const char* name;
    Kind kind;
    Holder holder;
    glm::vec3 at;
    glm::vec3 size;  // box: edges; sphere and capsule: x radius, y height
    float radius;    // the query's, about the origin unless From() says otherwise
    bool found;
    glm::vec3 euler{0.0f};
    glm::vec3 scale{1.0f};
    glm::vec3 probe{0.0f};

    Placement Turned(const glm::vec3& degrees) const {
        Placement p = *this;
        p.euler = degrees;
        return p;
    }
    Placement Scaled(const glm::vec3& by) const {
        Placement p = *this;
        p.scale = by;
        return p;
    }
    Placement From(const glm::vec3& centre) const {
        Placement p = *this;
        p.probe = centre;
        return p;
    }
};

Collider& Make(PhysicsWorld& w, const Placement& p) {
    const bool part = p.holder == Holder::Part || p.holder == Holder::ChildPart;
    engine::GameObject& root =
        w.Object("Root", p.holder == Holder::OwnMoved ? p.at + glm::vec3(0, 50, 0) : p.at);
    engine::GameObject* holder = &root;
    if (p.holder == Holder::ChildPart) holder = &w.Object("Target", p.at, &root.GetTransform());
    holder->SetName("Target");
    holder->GetTransform().SetRotation(engine::EulerToQuat(p.euler));
    holder->GetTransform().SetLocalScale(p.scale);
    if (part) {
        auto& body = root.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetIsKinematic(p.holder == Holder::Part);
    }
    Collider* c = nullptr;
    switch (p.kind) {
        case Kind::Box: {
            auto& box = holder->AddComponent<BoxCollider>();
            box.SetSize(p.size);
            c = &box;
            break;
        }
        case Kind::Sphere: {
            auto& sphere = holder->AddComponent<SphereCollider>();
            sphere.SetRadius(p.size.x);
            c = &sphere;
            break;
        }
        case Kind::CapsuleX:
        case Kind::CapsuleY:
        case Kind::CapsuleZ: {
            auto& capsule = holder->AddComponent<CapsuleCollider>();
            capsule.SetRadius(p.size.x);
            capsule.SetHeight(p.size.y);
            capsule.SetDirection(static_cast<int>(p.kind) - static_cast<int>(Kind::CapsuleX));
            c = &capsule;
            break;
        }
        case Kind::Controller: {
            auto& controller = holder->AddComponent<CharacterController>();
            controller.SetRadius(p.size.x);
            controller.SetHeight(p.size.y);
            c = &controller;
            break;
        }
    }
    if (p.holder == Holder::OwnMoved) {
        root.GetTransform().SetPosition(p.at);
        w.Physics().SyncTransforms();
    }
    return *c;
}

void PrintTo(const Placement& p, std::ostream* os) {
    *os << p.name;
}

class SpherePlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(SpherePlacement, IsFoundExactlyWhenTheContactTestFindsIt) {
    PhysicsWorld w;
    const Placement& p = GetParam();
    Make(w, p);
    const auto found = w.Physics().OverlapSphere(p.probe, p.radius);
    EXPECT_EQ(Names(found), Names(ContactTestAnswer(w.Physics(), p.probe, p.radius, AllLayers, true)));
    EXPECT_EQ(Names(found), p.found ? "Target" : "");
    EXPECT_EQ(w.Physics().CheckSphere(p.probe, p.radius), p.found);
}

// Gaps are between the surfaces. Bullet keeps contacts a little beyond touch: a pair's breaking
// threshold is 2% of the smaller shape's bounding radius (about 1.7 cm for a unit box), and what
// has moved is in the broadphase with a 2 cm margin round its box, what never moved without one.
// clang-format off
const Placement Placements[] = {
    Placement{"BoxAroundTheCentre", Kind::Box, Holder::Own, {0, 0, 0}, {2, 2, 2}, 0.1f, true}
        .From({0.2f, 0.1f, 0}),
    {"BoxFaceTouching", Kind::Box, Holder::Own, {1.5f, 0, 0}, {1, 1, 1}, 1.0f, true},
    {"BoxJustOutNeverMoved", Kind::Box, Holder::Own, {1.51f, 0, 0}, {1, 1, 1}, 1.0f, false},
    {"BoxJustOutMoved", Kind::Box, Holder::OwnMoved, {1.51f, 0, 0}, {1, 1, 1}, 1.0f, true},
    {"BoxFiveCentimetresOut", Kind::Box, Holder::OwnMoved, {1.55f, 0, 0}, {1, 1, 1}, 1.0f, false},
    Placement{"BoxTurnedAwayFromACornerOfItsBounds", Kind::Box, Holder::Own, {0, 0, 0}, {2, 2, 2}, 0.3f,
              false}
        .Turned({0, 45, 0}).From({1.2f, 0, 1.2f}),
    Placement{"BoxTurnedIntoTheQuery", Kind::Box, Holder::Own, {0, 0, 0}, {2, 2, 2}, 0.3f, true}
        .Turned({0, 45, 0}).From({1.65f, 0, 0}),
    Placement{"BoxScaledUpToTheQuery", Kind::Box, Holder::Own, {3, 0, 0}, {1, 1, 1}, 1.2f, true}
        .Scaled({3.8f, 1, 1}),
    {"BoxAsABodysPart", Kind::Box, Holder::Part, {1.5f, 0, 0}, {1, 1, 1}, 1.0f, true},
    {"BoxAsAChildPartFiveCentimetresOut", Kind::Box, Holder::ChildPart, {1.55f, 0, 0}, {1, 1, 1}, 1.0f,
     false},
    {"SpheresTouching", Kind::Sphere, Holder::Own, {2, 0, 0}, {1, 0, 0}, 1.0f, true},
    {"SpheresAMillimetreApart", Kind::Sphere, Holder::OwnMoved, {2.001f, 0, 0}, {1, 0, 0}, 1.0f, false},
    Placement{"SphereScaledByItsLargestAxis", Kind::Sphere, Holder::Own, {2.9f, 0, 0}, {0.5f, 0, 0}, 1.0f,
              true}
        .Scaled({1, 4, 1}),
    {"SphereAsAChildPartTouching", Kind::Sphere, Holder::ChildPart, {0, 3, 0}, {1, 0, 0}, 2.0f, true},
    {"CapsuleCapTouching", Kind::CapsuleY, Holder::Own, {0, 2.5f, 0}, {0.5f, 3, 0}, 1.0f, true},
    {"CapsuleSideJustOutMoved", Kind::CapsuleX, Holder::OwnMoved, {0, 1.505f, 0}, {0.5f, 3, 0}, 1.0f,
     true},
    {"CapsuleSideFiveCentimetresOut", Kind::CapsuleZ, Holder::OwnMoved, {1.55f, 0, 0}, {0.5f, 3, 0}, 1.0f,
     false},
    Placement{"CapsuleTurnedAwayFromTheQuery", Kind::CapsuleY, Holder::Own, {0, 0, 4}, {0.5f, 4, 0}, 1.0f,
              false}
        .Turned({90, 0, 0}),
    Placement{"CapsuleTurnedAlongTheQuery", Kind::CapsuleY, Holder::Own, {0, 0, 2.2f}, {0.5f, 4, 0}, 1.0f,
              true}
        .Turned({0, 0, 90}).From({0, 1.5f, 2.2f}),
    {"CapsuleAsABodysPartEndTouching", Kind::CapsuleZ, Holder::Part, {0, 0, 3}, {0.5f, 3, 0}, 1.5f, true},
    {"ControllerCapsuleTouching", Kind::Controller, Holder::Own, {1.5f, 0, 0}, {0.5f, 2, 0}, 1.0f, true},
    {"ControllerOutOfReach", Kind::Controller, Holder::Own, {0, 2.1f, 0}, {0.5f, 2, 0}, 1.0f, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Shapes, SpherePlacement, ::testing::ValuesIn(Placements),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- filters

TEST(SphereOverlap, FiltersTriggersLayersAndCollidersOutOfTheSceneAsTheContactTestDoes) {
    PhysicsWorld w;
    auto& layers = w.World().Layers();
    const int ground = layers.NameToLayer("Ground");
    w.Box("Trigger", glm::vec3(1, 0, 0), glm::vec3(1.0f), true);
    w.Box("Ground", glm::vec3(-1, 0, 0)).GetGameObject().SetLayer(ground);
    w.Sphere("Disabled", glm::vec3(0, 1, 0)).SetEnabled(false);
    w.Sphere("Inactive", glm::vec3(0, -1, 0)).GetGameObject().SetActive(false);
    auto& leaving = w.Sphere("Destroyed", glm::vec3(0, 0, 1));
    w.World().Destroy(leaving.GetGameObject());  // leaves at the end of the frame; queries skip it now
    // A body whose parts sit on two layers: the mask picks parts, not bodies.
    engine::GameObject& crate = w.Object("Crate", glm::vec3(0, 0, -1.2f));
    crate.AddComponent<Rigidbody>().SetIsKinematic(true);
    w.Object("Lid", glm::vec3(0, 0.3f, -1.2f), &crate.GetTransform())
        .AddComponent<BoxCollider>()
        .SetSize(glm::vec3(0.5f));
    engine::GameObject& base = w.Object("Base", glm::vec3(0, -0.3f, -1.2f), &crate.GetTransform());
    base.AddComponent<SphereCollider>().SetRadius(0.3f);
    base.SetLayer(ground);

    struct Query {
        engine::LayerMask mask;
        QueryTriggerInteraction triggers;
        const char* expected;
    };
    const engine::LayerMask groundOnly = layers.GetMask({"Ground"});
    const Query queries[] = {
        {DefaultRaycastLayers, QueryTriggerInteraction::Collide, "Trigger Ground Lid Base"},
        {DefaultRaycastLayers, QueryTriggerInteraction::Ignore, "Ground Lid Base"},
        {groundOnly, QueryTriggerInteraction::Collide, "Ground Base"},
        {~groundOnly, QueryTriggerInteraction::Collide, "Trigger Lid"},
        {0u, QueryTriggerInteraction::Collide, ""},
    };
    for (const Query& q : queries) {
        const auto found = w.Physics().OverlapSphere(glm::vec3(0), 1.0f, q.mask, q.triggers);
        EXPECT_EQ(Names(found), q.expected) << "mask " << q.mask;
        EXPECT_EQ(Names(found), Names(ContactTestAnswer(w.Physics(), glm::vec3(0), 1.0f, q.mask,
                                                        q.triggers == QueryTriggerInteraction::Collide)));
    }
    w.Physics().SetQueriesHitTriggers(false);
    EXPECT_EQ(Names(w.Physics().OverlapSphere(glm::vec3(0), 1.0f)), "Ground Lid Base") << "the global choice";
}

// ---- random scenes

struct RandomScene {
    explicit RandomScene(unsigned seed) : rng(seed) {}

    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    glm::vec3 Point(float extent) {
        return {Uniform(-extent, extent), Uniform(-extent, extent), Uniform(-extent, extent)};
    }

    void AddShape(engine::GameObject& go) {
        switch (Pick(5)) {
            case 0:
                go.AddComponent<BoxCollider>().SetSize(
                    glm::vec3(Uniform(0.01f, 4), Uniform(0.01f, 4), Uniform(0.01f, 4)));
                break;
            case 1:
                go.AddComponent<SphereCollider>().SetRadius(Uniform(0.02f, 2));
                break;
            case 2: {
                auto& capsule = go.AddComponent<CapsuleCollider>();
                capsule.SetRadius(Uniform(0.02f, 1.5f));
                capsule.SetHeight(Uniform(0.0f, 5));
                capsule.SetDirection(Pick(3));
                break;
            }
            case 3: {
                auto& controller = go.AddComponent<CharacterController>();
                controller.SetRadius(Uniform(0.1f, 1));
                controller.SetHeight(Uniform(0.5f, 3));
                break;
            }
            default:
                go.AddComponent<BoxCollider>().SetSize(
                    glm::vec3(Uniform(0.5f, 20), 0.0f, Uniform(0.5f, 20)));  // a floor
                break;
        }
        Collider& c = *go.GetComponent<Collider>();
        colliders.push_back(&c);
        c.SetCenter(Pick(3) == 0 ? Point(1.0f) : glm::vec3(0.0f));
        if (Pick(6) == 0 && dynamic_cast<CharacterController*>(&c) == nullptr) c.SetIsTrigger(true);
        if (Pick(10) == 0) c.SetEnabled(false);
    }

    // New objects take a random layer unless `keepLayer` (they stay on the default one).
    void Place(engine::Transform& t, bool keepLayer) {
        t.SetRotation(
            engine::EulerToQuat(glm::vec3(Uniform(-180, 180), Uniform(-180, 180), Uniform(-180, 180))));
        if (Pick(3) == 0) t.SetLocalScale(glm::vec3(Uniform(0.3f, 3), Uniform(0.3f, 3), Uniform(0.3f, 3)));
        if (!keepLayer) t.GetGameObject().SetLayer(Pick(3));
    }

    // Without `bodies` every new collider has an object of its own, made while the object is
    // inactive, so it joins the scene once, made.
    void Build(PhysicsWorld& w, int count, bool keepLayers = false, bool bodies = true) {
        for (int i = 0; i < count; ++i) {
            engine::GameObject& go = w.Object("C" + std::to_string(roots.size()), Point(12.0f));
            roots.push_back(&go);
            objects.push_back(&go);
            Place(go.GetTransform(), keepLayers);
            const int holder = Pick(4);
            if (holder == 0 || !bodies) {
                if (!bodies) go.SetActive(false);
                AddShape(go);
                own.push_back(go.GetComponent<Collider>());
                go.SetActive(true);
                continue;
            }
            // A body with one to three parts, on its own object and on children.
            auto& body = go.AddComponent<Rigidbody>();
            body.SetUseGravity(false);
            body.SetIsKinematic(holder == 1);
            const int parts = 1 + Pick(3);
            for (int k = 0; k < parts; ++k) {
                engine::GameObject& part =
                    k == 0 && Pick(2) == 0
                        ? go
                        : w.Object(go.Name() + "." + std::to_string(k),
                                   go.GetTransform().Position() + Point(2.0f), &go.GetTransform());
                if (&part != &go) {
                    Place(part.GetTransform(), keepLayers);
                    objects.push_back(&part);
                }
                if (part.GetComponent<Collider>() == nullptr) AddShape(part);
            }
        }
    }

    std::mt19937 rng;
    std::vector<engine::GameObject*> roots;
    std::vector<engine::GameObject*> objects;
    std::vector<Collider*> colliders;
    std::vector<Collider*> own;  // those made with an object of their own
};

// Names with instance ids, for scenes where names repeat.
std::string Listing(const std::vector<Collider*>& found) {
    std::ostringstream out;
    for (const Collider* c : found)
        out << c->Name() << '#' << c->GetInstanceID() << ' ';
    return out.str();
}

TEST(SphereOverlap, NamesWhatTheContactTestNamesInRandomScenes) {
    int compared = 0;
    int nonEmpty = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        PhysicsWorld w;
        RandomScene scene(seed);
        scene.Build(w, 40);
        for (int round = 0; round < 5; ++round) {
            if (round == 1) {
                // Some things move (their broadphase boxes change) or change layer.
                for (engine::GameObject* go : scene.roots)
                    if (scene.Pick(3) == 0)
                        go->GetTransform().SetPosition(go->GetTransform().Position() + scene.Point(1.5f));
                for (engine::GameObject* go : scene.objects)
                    if (scene.Pick(8) == 0) go->SetLayer(scene.Pick(3));
            }
            if (round == 2) {
                // Some leave the scene or come back and new ones join, no layer changing.
                for (Collider* c : scene.colliders)
                    if (scene.Pick(4) == 0) c->SetEnabled(!c->IsEnabled());
                scene.Build(w, 6, true);
            }
            if (round == 3) {
                // Colliders of their own only join (nothing leaves on the way)...
                for (Collider* c : scene.own)
                    if (!c->IsEnabled()) c->SetEnabled(true);
                scene.Build(w, 6, true, false);
            }
            if (round == 4) {
                // ... or only leave.
                for (Collider* c : scene.own)
                    if (scene.Pick(2) == 0) c->SetEnabled(false);
            }
            if (round > 0) w.Step();
            for (int q = 0; q < 150; ++q) {
                const glm::vec3 centre = scene.Point(14.0f);
                const float radius = std::exp(scene.Uniform(std::log(0.02f), std::log(20.0f)));
                const engine::LayerMask mask =
                    scene.Pick(2) == 0 ? DefaultRaycastLayers : (1u << scene.Pick(3));
                const bool triggers = scene.Pick(2) == 0;
                const auto found = w.Physics().OverlapSphere(
                    centre, radius, mask,
                    triggers ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore);
                const auto expected = ContactTestAnswer(w.Physics(), centre, radius, mask, triggers);
                ASSERT_EQ(Listing(found), Listing(expected))
                    << "seed " << seed << " round " << round << " centre " << centre.x << "," << centre.y
                    << "," << centre.z << " radius " << radius << " mask " << mask << " triggers "
                    << triggers;
                ++compared;
                nonEmpty += expected.empty() ? 0 : 1;
            }
        }
    }
    EXPECT_GT(nonEmpty, compared / 3) << "the queries should mostly find something";
}

}  // namespace
}  // namespace platform::physics::testing
