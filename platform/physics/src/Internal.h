#pragma once

// What the physics sources share behind the public headers: the Bullet objects of colliders and
// bodies, and the scene's own state. Bullet stays in this folder.

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"

namespace platform::physics::detail {

inline btVector3 ToBt(const glm::vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return glm::vec3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const glm::quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}
inline bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The user pointer of every Bullet object we add: which collider (own objects) or which body.
struct ObjectInfo {
    Collider* collider = nullptr;  // static colliders, triggers, character controllers
    // The collider's object, read by the query filters without a detour through the collider.
    const engine::GameObject* gameObject = nullptr;
    Rigidbody* body = nullptr;  // a body's compound of solid colliders
    // The body this object moves with (its own, or the one a trigger belongs to): objects of one
    // body never pair.
    Rigidbody* owner = nullptr;
    // Has a body or is a character controller: pairs with anything (two unmoving objects never do).
    bool moving = false;
    bool trigger = false;
    bool dynamic = false;  // a body that is not kinematic
};

struct ColliderState {
    PhysicsScene* scene = nullptr;
    bool controller = false;
    std::size_t ownIndex = 0;  // in Impl::ownObjects
    std::unique_ptr<btCollisionShape> shape;
    // Own Bullet object: static colliders, triggers and controllers. Null for a solid collider
    // that is part of a body's compound.
    std::unique_ptr<btCollisionObject> object;
    ObjectInfo info;
    Rigidbody* attached = nullptr;
    glm::vec3 scale{1.0f};     // the world scale the shape was made for
    glm::vec3 position{0.0f};  // the Transform pose last pushed
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    btTransform childLocal = btTransform::getIdentity();  // in the body's compound
};

struct BodyState {
    PhysicsScene* scene = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape empty;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> children;  // in compound order
    ObjectInfo info;
    bool inWorld = false;
    // The pose last written to (or read from) the Transform: anything else there is a teleport.
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    glm::vec3 movePosition{0.0f};
    glm::quat moveRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 preStepVelocity{0.0f};
};

// Reaches the components' physics state (private to the components and to this folder).
struct StateAccess {
    static std::unique_ptr<ColliderState>& Of(Collider& c) { return c._state; }
    static ColliderState* Get(const Collider& c) { return c._state.get(); }
    static std::unique_ptr<BodyState>& Of(Rigidbody& b) { return b._state; }
    static BodyState* Get(const Rigidbody& b) { return b._state.get(); }
    static glm::vec3& StoredVelocity(Rigidbody& b) { return b._velocity; }
    static glm::vec3& StoredAngularVelocity(Rigidbody& b) { return b._angularVelocity; }
};

// An unordered pair of colliders keyed by instance ids, lower first.
using PairKey = std::pair<int, int>;

struct TrackedPair {
    engine::ObjectRef<Collider> a;  // the lower id
    engine::ObjectRef<Collider> b;
    Collider* rawA = nullptr;
    Collider* rawB = nullptr;
};

}  // namespace platform::physics::detail

namespace platform::physics {

class CharacterController;

struct PhysicsScene::Impl {
    explicit Impl(engine::World& w);
    ~Impl();

    engine::World& world;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    std::unique_ptr<btOverlapFilterCallback> pairFilter;

    std::vector<Collider*> ownObjects;  // colliders with their own Bullet object, join order
    std::vector<Rigidbody*> bodies;     // join order
    std::map<detail::PairKey, detail::TrackedPair> triggerPairs;
    std::map<detail::PairKey, detail::TrackedPair> collisionPairs;
    bool queriesHitTriggers = true;
    // The world's count of layer changes the proxies' layer groups were last made for.
    std::uint64_t layerChanges = 0;
    // Counts every change of what is in Bullet's world (objects joining or leaving, their layer
    // groups changing): what is kept about the world's objects is stale when it moved.
    std::uint64_t revision = 0;
    // For the layer masks last asked about, whether few objects are on their layers, and which:
    // a query that can meet only those tests their broadphase boxes one by one instead of
    // walking the broadphase's trees.
    static constexpr std::size_t FewObjects = 32;
    static constexpr std::size_t MaxMasksKept = 8;
    struct OnLayers {
        engine::LayerMask mask = 0;
        bool few = true;
        std::vector<btBroadphaseProxy*> proxies;
    };
    std::vector<OnLayers> fewOnLayers;
    std::uint64_t fewRevision = 0;
    std::uint64_t steps = 0;
    loop::PhaseHandle stepHandle;

    // The world pose a collider's own Bullet object takes from its Transform.
    btTransform OwnPose(const Collider& c, const detail::ColliderState& s) const;
    void AddColliderNow(Collider& c);
    // Takes the collider out; with `events` its trigger pairs end with their exits.
    void RemoveColliderNow(Collider& c, bool events);
    void RebuildBody(Rigidbody& rb, detail::BodyState& s);
    // Cuts every link from colliders to a body that is going away.
    void ForgetBody(Rigidbody& rb, detail::BodyState& s);
    // Moves the colliders that now belong to another body (or to none) there.
    void ReattachAround(engine::Transform& root);
    Rigidbody* NearestBody(const Collider& c) const;
    // Every object goes into and out of Bullet's world through these (see `revision`).
    void Join(btCollisionObject& object, int layers);
    void Join(btRigidBody& body, int layers);
    void Leave(btCollisionObject& object);
    void Leave(btRigidBody& body);
    // The proxies of the objects on `mask`'s layers when there are at most FewObjects, else null.
    const std::vector<btBroadphaseProxy*>* FewOnLayers(engine::LayerMask mask);
    // Makes the proxies' layer groups (see LayerGroup) current when an object's layer was set
    // since they were made; queries call it before they filter.
    void KeepLayersCurrent();
    void Sync();
    void Dispatch();
    void DeliverTriggers(const std::vector<detail::TrackedPair>& pairs, int kind);
    // One character controller move; see CharacterController.
    CollisionFlags MoveController(CharacterController& cc, const glm::vec3& motion, float radius,
                                  float height, float slopeLimit, float stepOffset);
};

}  // namespace platform::physics
