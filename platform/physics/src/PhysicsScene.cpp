/*
 * Runs the physics of one engine world: it mirrors colliders and bodies into Bullet, steps them,
 * and answers queries. Each fixed step goes through Simulate, where Sync takes in changed
 * Transforms, Bullet steps, the moved bodies' poses are written back, and Dispatch compares the
 * contacts with the kept pairs to raise events. Colliders and bodies join and leave through the
 * Add and Remove calls; a solid collider under a body becomes a part of that body's compound,
 * other colliders get their own Bullet object. Queries share a filter on layers and triggers and
 * order ties by instance id.
 */
#include "platform/physics/PhysicsScene.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "Internal.h"
#include "SphereOverlap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/CollisionReceiver.h"
#include "platform/physics/PointerDownReceiver.h"
#include "platform/physics/TriggerReceiver.h"

namespace platform::physics {

using detail::BodyState;
using detail::ColliderState;
using detail::ObjectInfo;
using detail::PairKey;
using detail::StateAccess;
using detail::ToBt;
using detail::ToGlm;
using detail::TrackedPair;

namespace {

// "Unlimited" queries still need an end point; levels are far smaller than this.
constexpr float QueryReach = 100000.0f;
// Solid pairs closer than this count as touching (Bullet keeps contacts a little beyond touch).
constexpr float TouchDistance = 0.005f;

// Least half side of a box after scaling. A plane of size (10, 0, 10) gets half sides (5, 0.0005,
// 5).
constexpr float MinHalfExtent = 0.0005f;

// The layers an object stands for, as its broadphase proxy's filter group: a collider's own
// layer, or those of a body's parts. Queries turn away objects on other layers by it alone.
int LayerGroup(const Collider& c) {
    // Layer 3 gives 1 << 3 = 8. PairFilter replaces Bullet's own group and mask test, so the group
    // is free to carry layers and has no say in which objects collide.
    return static_cast<int>(engine::LayerMask{1} << c.GetGameObject().Layer());
}
int LayerGroup(const BodyState& s) {
    // Parts on layers 0 and 3 give 1 | 8 = 9. A body without parts gives 0, which no query mask
    // matches.
    engine::LayerMask layers = 0;
    for (const Collider* c : s.children)
        layers |= engine::LayerMask{1} << c->GetGameObject().Layer();
    return static_cast<int>(layers);
}

// The values index the callback names in DeliverTriggers, so the two must keep the same order.
enum EventKind { Exit = 0, Enter = 1, Stay = 2 };

// Which objects the broadphase pairs: a trigger with anything that moves, two solids when one is a
// dynamic body; the parts of one body never pair with each other.
class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        const auto* a = static_cast<const ObjectInfo*>(o0->getUserPointer());
        const auto* b = static_cast<const ObjectInfo*>(o1->getUserPointer());
        if (a == nullptr || b == nullptr) return false;
        // owner is null for static colliders and for controllers, so two of those are not taken
        // for parts of one body.
        if (a->owner != nullptr && a->owner == b->owner) return false;
        // Triggers hear anything that moves; solid pairs matter only when one side is simulated.
        if (a->trigger || b->trigger) return a->moving || b->moving;
        return a->dynamic || b->dynamic;
    }
};

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& d, const glm::vec3& scale) {
    // A mirrored object has a negative scale; shapes need the size alone.
    const glm::vec3 s = glm::abs(scale);
    switch (d.kind) {
        case ColliderShape::Kind::Box: {
            // A flat box (an authored plane) keeps a sliver of thickness, or rays pass through it.
            const glm::vec3 half = glm::max(d.size * 0.5f * s, glm::vec3(MinHalfExtent));
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // Bullet keeps the margin inside the box; thin boxes need a thinner one.
            const float smallest = std::min({half.x, half.y, half.z});
            box->setMargin(std::min(0.04f, smallest * 0.5f));
            return box;
        }
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(d.radius * std::max({s.x, s.y, s.z}));
        case ColliderShape::Kind::Capsule: {
            const int axis = std::clamp(d.direction, 0, 2);
            const float along = s[axis];
            const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            const float radius = d.radius * across;
            // Bullet wants the length between the cap centres. A y capsule of radius 0.5 and
            // height 2 at scale (2, 3, 1) has across 2, radius 1 and cylinder 6 - 2 = 4; one
            // shorter than its two caps gets cylinder 0 and is a sphere.
            const float cylinder = std::max(0.0f, d.height * along - 2.0f * radius);
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
            return std::make_unique<btCapsuleShape>(radius, cylinder);
        }
    }
    return std::make_unique<btSphereShape>(0.0f);
}

bool IsFiniteQuat(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

bool IsController(const Collider& c) {
    return dynamic_cast<const CharacterController*>(&c) != nullptr;
}

// The collider behind a Bullet object (for a body's compound, the child `index`).
Collider* Resolve(const btCollisionObject* object, int index) {
    const auto* info = static_cast<const ObjectInfo*>(object->getUserPointer());
    if (info == nullptr) return nullptr;
    // Colliders with their own object are named by its info; for a body the index picks the part,
    // which works because children and the compound's shapes are kept in the same order.
    if (info->collider != nullptr) return info->collider;
    if (info->body == nullptr) return nullptr;
    const BodyState* s = StateAccess::Get(*info->body);
    if (s == nullptr || s->children.empty()) return nullptr;
    if (index >= 0 && static_cast<std::size_t>(index) < s->children.size())
        return s->children[static_cast<std::size_t>(index)];
    // With no usable index a single part is still certain; with several the answer is null rather
    // than a guess.
    return s->children.size() == 1 ? s->children[0] : nullptr;
}

struct Filter {
    engine::LayerMask mask;
    bool triggers;
    const btCollisionObject* ignore = nullptr;

    // Tests one collider by its live state; used for the parts of a body, whose proxy group merely
    // says that some part may match.
    bool Accepts(const Collider& c) const {
        if (c.IsDestroyed()) return false;
        if (!engine::LayerTable::InMask(mask, c.GetGameObject().Layer())) return false;
        return triggers || !c.IsTrigger();
    }
    // Whole-object test before any narrow test, on the layers its proxy carries (see LayerGroup)
    // and what the object's info holds (it runs for every broadphase candidate); a body's parts,
    // and whether a hit was destroyed, are tested on hits.
    bool AcceptsProxy(const btBroadphaseProxy* proxy) const {
        if ((static_cast<engine::LayerMask>(proxy->m_collisionFilterGroup) & mask) == 0) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == ignore) return false;
        const auto* info = static_cast<const ObjectInfo*>(object->getUserPointer());
        if (info == nullptr) return false;
        // A body goes through on its group alone: its compound holds solid parts, so the trigger
        // test does not concern it, and its layers are settled part by part.
        if (info->collider == nullptr) return true;
        if (info->trigger && !triggers) return false;
        return engine::LayerTable::InMask(mask, info->gameObject->Layer());
    }
};

// The collider a narrow-phase hit stands for, if the filter takes it. A single collider's object
// passed the filter already at the broadphase; a body's parts are tested here one by one.
Collider* Pick(const Filter& filter, const btCollisionObject* object,
               const btCollisionWorld::LocalShapeInfo* shape) {
    const auto* info = static_cast<const ObjectInfo*>(object->getUserPointer());
    if (info->collider != nullptr) return info->collider->IsDestroyed() ? nullptr : info->collider;
    Collider* c = Resolve(object, shape != nullptr ? shape->m_triangleIndex : -1);
    return c != nullptr && filter.Accepts(*c) ? c : nullptr;
}

Rigidbody* BodyOf(const Collider& c) {
    const ColliderState* s = StateAccess::Get(c);
    return s != nullptr ? s->attached : nullptr;
}

RaycastHit MakeHit(Collider* c, const glm::vec3& point, const glm::vec3& normal, float distance) {
    RaycastHit hit;
    hit.point = point;
    const float len = glm::length(normal);
    hit.normal = len > 0.0f ? normal / len : normal;
    hit.distance = distance;
    hit.collider = c;
    hit.rigidbody = BodyOf(*c);
    // The transform is the body's when there is one, while collider still names the part that was
    // hit.
    hit.transform = hit.rigidbody != nullptr ? &hit.rigidbody->GetTransform() : &c->GetTransform();
    return hit;
}

bool Before(float fa, int ida, float fb, int idb) {
    // Orders hits by fraction, then by instance id: at fraction 0.5, id 7 comes before id 12
    // whichever was met first.
    return fa < fb || (fa == fb && ida < idb);
}

// Bullet only reports strictly closer hits; letting equal fractions through lets ties go to the
// lower instance id whatever order the broadphase visits them in.
btScalar TieBound(btScalar best) {
    // With a best of 0.5 the bound is the next float above it, so a second hit at exactly 0.5
    // still reaches addSingleResult, where Before compares the ids.
    return std::nextafter(best, btScalar(2));
}

struct ClosestRay final : btCollisionWorld::RayResultCallback {
    explicit ClosestRay(const Filter& f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.AcceptsProxy(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction <= btScalar(0)) return m_closestHitFraction;  // started inside it
        Collider* c = Pick(filter, r.m_collisionObject, r.m_localShapeInfo);
        if (c == nullptr) return m_closestHitFraction;
        const int id = c->GetInstanceID();
        // The raised bound also lets in an equal hit with a higher id, so each candidate is
        // compared with the one kept.
        if (collider != nullptr && !Before(r.m_hitFraction, id, fraction, bestId))
            return m_closestHitFraction;
        collider = c;
        bestId = id;
        fraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        normal = normalInWorldSpace
                     ? r.m_hitNormalLocal
                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        m_closestHitFraction = TieBound(fraction);
        return m_closestHitFraction;
    }
    Filter filter;
    Collider* collider = nullptr;
    int bestId = 0;
    btScalar fraction = 1;
    btVector3 normal{0, 0, 0};
};

// Keeps each accepted hit. The closest fraction is left at 1, so Bullet goes on past the first
// hit; the entries arrive in broadphase order and RaycastAll sorts them.
struct AllRay final : btCollisionWorld::RayResultCallback {
    struct Entry {
        btScalar fraction;
        Collider* collider;
        btVector3 normal;
    };
    explicit AllRay(const Filter& f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.AcceptsProxy(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction <= btScalar(0)) return m_closestHitFraction;
        Collider* c = Pick(filter, r.m_collisionObject, r.m_localShapeInfo);
        if (c == nullptr) return m_closestHitFraction;
        m_collisionObject = r.m_collisionObject;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hits.push_back(Entry{r.m_hitFraction, c, n});
        return m_closestHitFraction;
    }
    Filter filter;
    std::vector<Entry> hits;
};

// Serves both kinds of cast: in closest mode it works as ClosestRay does, with the raised bound
// for ties; in list mode the bound stays put so that farther hits still arrive.
struct Sweep final : btCollisionWorld::ConvexResultCallback {
    struct Entry {
        btScalar fraction;
        Collider* collider;
        btVector3 point;
        btVector3 normal;
    };
    // With `all`, every hit goes to `hits` (which it must then point at); else the closest is kept.
    Sweep(const Filter& f, std::vector<Entry>* all) : filter(f), hits(all) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.AcceptsProxy(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction <= btScalar(0)) return m_closestHitFraction;  // overlapped at the start
        Collider* c = Pick(filter, r.m_hitCollisionObject, r.m_localShapeInfo);
        if (c == nullptr) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        const Entry e{r.m_hitFraction, c, r.m_hitPointLocal, n};
        if (hits != nullptr) {
            hits->push_back(e);
            return m_closestHitFraction;
        }
        if (found && !Before(e.fraction, c->GetInstanceID(), best.fraction, best.collider->GetInstanceID()))
            return m_closestHitFraction;
        best = e;
        found = true;
        m_closestHitFraction = TieBound(e.fraction);
        return m_closestHitFraction;
    }
    Filter filter;
    std::vector<Entry>* hits;
    bool found = false;
    Entry best{};
};

// Gathers what a sphere overlaps from the broadphase's boxes: each candidate the filter takes
// (for a body, each part it takes) is tested against the sphere as Bullet's contact test would
// test it (SphereOverlap.h), parts of a body only where their boxes meet the sphere's as the
// compound algorithm requires. Nothing is allocated but what `found` grows by.
struct Overlap final : btBroadphaseAabbCallback {
    Overlap(const Filter& f, const detail::SphereProbe& p, std::vector<Collider*>& out)
        : filter(f), probe(p), found(out) {}

    bool process(const btBroadphaseProxy* proxy) override {
        if (!filter.AcceptsProxy(proxy)) return true;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* info = static_cast<const ObjectInfo*>(object->getUserPointer());
        const btCollisionShape& shape = *object->getCollisionShape();
        if (info->collider != nullptr) {
            if (!info->collider->IsDestroyed() &&
                detail::SphereTouches(probe, shape, object->getWorldTransform(), shape, true))
                Add(info->collider);
            return true;
        }
        // A body without solid parts has an empty shape: nothing to touch.
        if (info->body == nullptr) return true;
        const BodyState* body = StateAccess::Get(*info->body);
        // While the body has no parts Bullet holds its empty shape, not the compound, and Parts is
        // skipped.
        if (body != nullptr && body->compound && &shape == body->compound.get())
            Parts(*body, object->getWorldTransform());
        return true;
    }

    // For each part that passes the filter the tests run from cheap to dear: box against box in
    // the body's space, box against box in the world, then the sphere test itself. A part failing
    // one is skipped.
    void Parts(const BodyState& body, const btTransform& pose) {
        btCompoundShape& compound = *body.compound;
        const int count = std::min(compound.getNumChildShapes(), static_cast<int>(body.children.size()));
        const btDbvt* tree = compound.getDynamicAabbTree();
        bool inBodySpace = false;
        btDbvtVolume local;
        for (int i = 0; i < count; ++i) {
            Collider* c = body.children[static_cast<std::size_t>(i)];
            if (!filter.Accepts(*c)) continue;
            const btCompoundShapeChild& part = compound.getChildList()[i];
            if (tree != nullptr) {
                // The compound algorithm first meets the sphere's box, taken into the body's
                // space, with the parts' boxes there.
                if (!inBodySpace) {
                    btVector3 localMin, localMax;
                    probe.shape.getAabb(pose.inverse() * probe.pose, localMin, localMax);
                    local = btDbvtVolume::FromMM(localMin, localMax);
                    inBodySpace = true;
                }
                if (part.m_node == nullptr || !Intersect(part.m_node->volume, local)) continue;
            }
            const btTransform partPose = pose * part.m_transform;
            btVector3 partMin, partMax;
            part.m_childShape->getAabb(partPose, partMin, partMax);
            if (!TestAabbAgainstAabb2(partMin, partMax, probe.aabbMin, probe.aabbMax)) continue;
            if (detail::SphereTouches(probe, *part.m_childShape, partPose, compound, false)) Add(c);
        }
    }

    void Add(Collider* c) {
        if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    }

    Filter filter;
    const detail::SphereProbe& probe;
    std::vector<Collider*>& found;
};

// The direction of a query, unit length; false when there is none.
bool Direction(const glm::vec3& d, glm::vec3& out) {
    if (!detail::IsFinite(d)) return false;
    const float len = glm::length(d);
    // Written as !(len > ...) so that NaN fails too. Finite input can still give an infinite
    // length: a component of 1e20 overflows float when squared.
    if (!(len > 1e-12f) || !std::isfinite(len)) return false;
    out = d / len;
    return true;
}

// Turns the caller's distance into a usable end: infinity becomes 100000, negative or NaN is
// refused. Zero is accepted here; Cast refuses it itself.
bool Reach(float maxDistance, float& out) {
    if (std::isnan(maxDistance) || maxDistance < 0.0f) return false;
    out = std::min(maxDistance, QueryReach);
    return true;
}

// The collider's own object first, then its body's when that is another object; when both are the
// same object it is listed once, so its receivers hear an event once.
std::vector<engine::GameObject*> Targets(Collider& c) {
    std::vector<engine::GameObject*> out{&c.GetGameObject()};
    if (Rigidbody* rb = BodyOf(c); rb != nullptr && &rb->GetGameObject() != out[0])
        out.push_back(&rb->GetGameObject());
    return out;
}

// Calls back the receivers of one side of a pair. The targets are gathered before the first call,
// and the destroyed state is tested again before each object and component, because an earlier
// receiver may have destroyed a later one. An exception is reported to the world and the remaining
// receivers still get their call.
template <typename Receiver, typename Call>
void Deliver(engine::World& world, Collider& side, const char* callback, Call&& call) {
    for (engine::GameObject* go : Targets(side)) {
        if (go->IsDestroyed() || !go->ActiveInHierarchy()) continue;
        for (Receiver* r : go->GetComponents<Receiver>()) {
            auto* component = dynamic_cast<engine::Component*>(r);
            if (component == nullptr || component->IsDestroyed()) continue;
            try {
                call(*r);
            } catch (...) {
                world.ReportCallbackError(component, callback);
            }
        }
    }
}

// Feeds a collision's relative velocity. A dynamic body gives preStepVelocity, stored by Sync,
// since after the step the solver has already changed the live one: a ball that fell at 5 m/s may
// be at rest by now. A kinematic body reports what Bullet derived from its last move, and a plain
// collider without a body gives zero.
glm::vec3 VelocityOf(const Collider& c) {
    if (const auto* cc = dynamic_cast<const CharacterController*>(&c)) return cc->Velocity();
    Rigidbody* rb = BodyOf(c);
    if (rb == nullptr) return glm::vec3(0.0f);
    const BodyState* s = StateAccess::Get(*rb);
    if (s == nullptr) return glm::vec3(0.0f);
    return rb->IsKinematic() ? ToGlm(s->body->getLinearVelocity()) : s->preStepVelocity;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Impl

PhysicsScene::Impl::Impl(engine::World& w)
    : world(w), pairFilter(std::make_unique<PairFilter>()), layerChanges(w.LayerChanges()) {
    // Set before any object joins, so that no pair is made by Bullet's default test. Impl owns the
    // filter; Bullet keeps a bare pointer.
    dynamics.getPairCache()->setOverlapFilterCallback(pairFilter.get());
    // We update the bounds of what we move ourselves; Bullet updates the bounds of active bodies.
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.setGravity(btVector3(0.0f, -9.81f, 0.0f));
}

PhysicsScene::Impl::~Impl() {
    // Components leave before the world drops its modules; anything still here is let go quietly.
    for (Collider* c : std::vector<Collider*>(ownObjects))
        RemoveColliderNow(*c, false);
    for (Rigidbody* rb : bodies) {
        BodyState* s = StateAccess::Get(*rb);
        if (s != nullptr && s->inWorld) Leave(*s->body);
    }
}

btTransform PhysicsScene::Impl::OwnPose(const Collider& c, const ColliderState& s) const {
    const engine::Transform& t = c.GetTransform();
    // A controller stays upright and unscaled, so rotation and scale are left out and its center
    // is added along the world axes.
    if (s.controller) return btTransform(btQuaternion::getIdentity(), ToBt(t.Position() + c.Center()));
    const glm::quat r = t.Rotation();
    // The center is scaled, then rotated: center (1, 0, 0) at scale (2, 1, 1), turned 90 degrees
    // about y, lies at (0, 0, -2) from the object.
    return btTransform(ToBt(r), ToBt(t.Position() + r * (c.Center() * t.LossyScale())));
}

// The mask is AllFilter because pairs are decided by PairFilter and queries read the group.
// Raising revision makes FewOnLayers drop its lists.
void PhysicsScene::Impl::Join(btCollisionObject& object, int layers) {
    dynamics.addCollisionObject(&object, layers, btBroadphaseProxy::AllFilter);
    ++revision;
}
// Bodies need this overload: addRigidBody enters the object among those Bullet simulates, which
// addCollisionObject does not.
void PhysicsScene::Impl::Join(btRigidBody& body, int layers) {
    dynamics.addRigidBody(&body, layers, btBroadphaseProxy::AllFilter);
    ++revision;
}
// Removal frees the object's proxy, so lists that hold proxies must be seen as stale from here on.
void PhysicsScene::Impl::Leave(btCollisionObject& object) {
    dynamics.removeCollisionObject(&object);
    ++revision;
}
void PhysicsScene::Impl::Leave(btRigidBody& body) {
    dynamics.removeRigidBody(&body);
    ++revision;
}

// Answers from the list kept for this mask or builds it from ownObjects and bodies. Layer groups
// must be current, which MakeFilter sees to. The pointer leads into fewOnLayers, so it holds until
// the next call or the next join or leave.
const std::vector<btBroadphaseProxy*>* PhysicsScene::Impl::FewOnLayers(engine::LayerMask mask) {
    if (fewRevision != revision) {
        fewOnLayers.clear();
        fewRevision = revision;
    }
    for (const OnLayers& known : fewOnLayers)
        if (known.mask == mask) return known.few ? &known.proxies : nullptr;
    if (fewOnLayers.size() == MaxMasksKept) fewOnLayers.clear();
    OnLayers& made = fewOnLayers.emplace_back();
    made.mask = mask;
    const auto take = [&](btCollisionObject& object) {
        btBroadphaseProxy* proxy = object.getBroadphaseHandle();
        if (proxy == nullptr || (static_cast<engine::LayerMask>(proxy->m_collisionFilterGroup) & mask) == 0)
            return;
        // Exactly 32 objects still count as few; the 33rd clears the flag, and the partial list is
        // dropped below.
        if (made.proxies.size() < FewObjects)
            made.proxies.push_back(proxy);
        else
            made.few = false;
    };
    for (Collider* c : ownObjects)
        take(*StateAccess::Get(*c)->object);
    for (Rigidbody* rb : bodies)
        if (BodyState* s = StateAccess::Get(*rb); s != nullptr && s->inWorld) take(*s->body);
    if (!made.few) made.proxies.clear();
    return made.few ? &made.proxies : nullptr;
}

// A single comparison when no layer has changed since. Otherwise the groups are written straight
// into the proxies; the objects need not rejoin, as groups play no part in pairing. revision moves
// because the kept lists were chosen by the old groups.
void PhysicsScene::Impl::KeepLayersCurrent() {
    const std::uint64_t changes = world.LayerChanges();
    if (changes == layerChanges) return;
    layerChanges = changes;
    ++revision;
    for (Collider* c : ownObjects)
        StateAccess::Get(*c)->object->getBroadphaseHandle()->m_collisionFilterGroup = LayerGroup(*c);
    for (Rigidbody* rb : bodies) {
        BodyState& s = *StateAccess::Get(*rb);
        if (btBroadphaseProxy* proxy = s.body->getBroadphaseHandle())
            proxy->m_collisionFilterGroup = LayerGroup(s);
    }
}

// Climbs from the collider's own object to the root and takes the first body that has state.
// RemoveBody empties that state before it reattaches, so a body on its way out is passed over.
Rigidbody* PhysicsScene::Impl::NearestBody(const Collider& c) const {
    for (const engine::Transform* t = &c.GetTransform(); t != nullptr; t = t->Parent())
        for (Rigidbody* rb : t->GetGameObject().GetComponents<Rigidbody>())
            if (StateAccess::Get(*rb) != nullptr) return rb;
    return nullptr;
}

// Builds the state and shape, then takes one of two ways. A solid collider under a body joins the
// body's children and the compound is rebuilt; a static collider, a trigger or a controller gets
// its own Bullet object and a place in ownObjects. A second call on a collider with state does
// nothing.
void PhysicsScene::Impl::AddColliderNow(Collider& c) {
    auto& slot = StateAccess::Of(c);
    if (slot) return;
    slot = std::make_unique<ColliderState>();
    ColliderState& s = *slot;
    s.scene = &world.Module<PhysicsScene>();
    s.controller = IsController(c);
    s.scale = s.controller ? glm::vec3(1.0f) : c.GetTransform().LossyScale();
    s.shape = MakeShape(c.Shape(), s.scale);
    s.position = c.GetTransform().Position();
    s.rotation = c.GetTransform().Rotation();
    s.attached = s.controller ? nullptr : NearestBody(c);
    s.info.collider = &c;
    s.info.gameObject = &c.GetGameObject();
    s.info.trigger = c.IsTrigger();
    s.info.owner = s.attached;
    s.info.moving = s.controller || s.attached != nullptr;
    if (s.attached != nullptr && !c.IsTrigger()) {
        BodyState& b = *StateAccess::Of(*s.attached);
        s.info.collider = nullptr;
        b.children.push_back(&c);
        RebuildBody(*s.attached, b);
        return;
    }
    s.object = std::make_unique<btCollisionObject>();
    s.object->setCollisionShape(s.shape.get());
    s.object->setUserPointer(&s.info);
    int flags = 0;
    // Contacts are still found for it, which Dispatch needs, but they push nothing.
    if (c.IsTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (s.info.moving) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // Bullet skips a pair when both sides sleep, so a moving trigger or controller is kept
        // awake and goes on being tested.
        s.object->setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    s.object->setCollisionFlags(flags);
    const btTransform pose = OwnPose(c, s);
    s.object->setWorldTransform(pose);
    s.object->setInterpolationWorldTransform(pose);
    Join(*s.object, LayerGroup(c));
    s.ownIndex = ownObjects.size();
    ownObjects.push_back(&c);
}

// The state is moved out first: the collider counts as out of the scene at once, a nested call
// returns early, and the shape lives until the end of the function, after Bullet has let go of the
// object.
void PhysicsScene::Impl::RemoveColliderNow(Collider& c, bool events) {
    std::unique_ptr<ColliderState> owned = std::move(StateAccess::Of(c));
    if (!owned) return;
    ColliderState& s = *owned;
    if (s.object) {
        Leave(*s.object);
        // Fills the gap with the last entry. Removing B from [A, B, C, D] gives [A, D, C] and D
        // the index 1. When c is itself the last, its state is already gone, so the index must not
        // be written.
        Collider* last = ownObjects.back();
        ownObjects[s.ownIndex] = last;
        if (last != &c) StateAccess::Get(*last)->ownIndex = s.ownIndex;
        ownObjects.pop_back();
    } else if (s.attached != nullptr) {
        // Null when the body has left before its colliders; there is no compound to rebuild then.
        if (BodyState* b = StateAccess::Get(*s.attached)) {
            b->children.erase(std::remove(b->children.begin(), b->children.end(), &c), b->children.end());
            RebuildBody(*s.attached, *b);
        }
    }
    const int id = c.GetInstanceID();
    std::vector<TrackedPair> ended;
    // Ended pairs leave the map before any receiver runs, since a receiver may remove more
    // colliders and change the map.
    for (auto it = triggerPairs.begin(); it != triggerPairs.end();) {
        if (it->first.first == id || it->first.second == id) {
            ended.push_back(it->second);
            it = triggerPairs.erase(it);
        } else {
            ++it;
        }
    }
    // Solid pairs end without an event; dropping them lets a later touch count as new.
    for (auto it = collisionPairs.begin(); it != collisionPairs.end();)
        it = (it->first.first == id || it->first.second == id) ? collisionPairs.erase(it) : std::next(it);
    if (events && !ended.empty()) {
        // The leaving collider is still whole here (its removal runs from its OnDisable).
        DeliverTriggers(ended, Exit);
    }
}

// Empties both links: parts lose attached, and triggers with their own object lose attached and
// owner. Their later removal then finds no body to rebuild.
void PhysicsScene::Impl::ForgetBody(Rigidbody& rb, BodyState& s) {
    for (Collider* c : s.children)
        if (ColliderState* cs = StateAccess::Get(*c)) cs->attached = nullptr;
    s.children.clear();
    for (Collider* c : ownObjects) {
        ColliderState& cs = *StateAccess::Get(*c);
        if (cs.attached != &rb) continue;
        cs.attached = nullptr;
        cs.info.owner = nullptr;
    }
}

void PhysicsScene::Impl::RebuildBody(Rigidbody& rb, BodyState& s) {
    btRigidBody& body = *s.body;
    // Bullet must not hold the body while its shape, mass and flags change, and rejoining also
    // gives the proxy its new layer group and bounds.
    if (s.inWorld) Leave(body);
    s.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(s.children.size()));
    const engine::Transform& bt = rb.GetTransform();
    const btTransform bodyPose(ToBt(bt.Rotation()), ToBt(bt.Position()));
    // Parts are stored relative to the body's rotation and position; scale is already in their
    // shapes. A body at (10, 0, 0) with a part at (12, 0, 0), both unrotated, gives local (2, 0,
    // 0).
    const btTransform inverse = bodyPose.inverse();
    for (Collider* c : s.children) {
        ColliderState& cs = *StateAccess::Get(*c);
        const engine::Transform& ct = c->GetTransform();
        const glm::quat r = ct.Rotation();
        const btTransform world(ToBt(r), ToBt(ct.Position() + r * (c->Center() * ct.LossyScale())));
        cs.childLocal = inverse * world;
        s.compound->addChildShape(cs.childLocal, cs.shape.get());
    }
    const bool solid = !s.children.empty();
    body.setCollisionShape(solid ? static_cast<btCollisionShape*>(s.compound.get()) : &s.empty);
    s.info.dynamic = !rb.IsKinematic();
    if (rb.IsKinematic()) {
        body.setCollisionFlags((body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT));
        // Zero mass means that no contact or force can move it; it goes where Sync puts it. It is
        // kept awake so that Bullet goes on deriving its velocity from its poses.
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.setActivationState(DISABLE_DEACTIVATION);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia(0, 0, 0);
        if (solid) s.compound->calculateLocalInertia(rb.Mass(), inertia);
        // Without a usable shape inertia, 0.4 * mass on each axis stands in, that of a solid
        // sphere of radius 1: mass 5 gives 2. A zero inertia would leave the body unable to
        // rotate.
        if (!solid || !(inertia.length2() > 0)) inertia = btVector3(1, 1, 1) * (0.4f * rb.Mass());
        body.setMassProps(rb.Mass(), inertia);
        // setActivationState does not replace DISABLE_DEACTIVATION, which a body that was
        // kinematic still has, so the state is forced.
        body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
    // Keeps Bullet from writing the world's gravity over the body's own when it joins, so
    // UseGravity can differ from body to body. The price is that SetGravity has to visit each
    // body.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(rb.UseGravity() ? dynamics.getGravity() : btVector3(0, 0, 0));
    const RigidbodyConstraints k = rb.Constraints();
    // Factor 0 on an axis discards velocity changes along it, which is how Bullet freezes it.
    body.setLinearFactor(btVector3(HasConstraint(k, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                                   HasConstraint(k, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                                   HasConstraint(k, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f));
    body.setAngularFactor(btVector3(HasConstraint(k, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                                    HasConstraint(k, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                                    HasConstraint(k, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f));
    body.updateInertiaTensor();
    Join(body, LayerGroup(s));
    s.inWorld = true;
}

void PhysicsScene::Impl::ReattachAround(engine::Transform& root) {
    for (Collider* c : root.GetGameObject().GetComponentsInChildren<Collider>()) {
        ColliderState* s = StateAccess::Get(*c);
        if (s == nullptr || s->controller) continue;
        if (s->attached == NearestBody(*c) &&
            (s->attached == nullptr || StateAccess::Get(*s->attached) != nullptr))
            continue;
        // A change of owner is no change of overlap: the pairs stay as they are.
        auto pairs = triggerPairs;
        // Removal erases the collider's pairs, so the copy is put back afterwards; the next
        // Dispatch then finds them as stays instead of a second enter.
        RemoveColliderNow(*c, false);
        AddColliderNow(*c);
        triggerPairs = std::move(pairs);
    }
}

// Carries Transform changes into Bullet before a step or on request. Poses are compared exactly
// with the one last exchanged, so an unmoved collider costs little more than a comparison, and a
// body the step itself moved is not taken for moved by hand.
void PhysicsScene::Impl::Sync() {
    for (std::size_t i = 0; i < ownObjects.size(); ++i) {
        Collider& c = *ownObjects[i];
        ColliderState& s = *StateAccess::Get(c);
        const engine::Transform& t = c.GetTransform();
        const glm::vec3 p = t.Position();
        const glm::quat r = t.Rotation();
        if (!s.controller) {
            const glm::vec3 scale = t.LossyScale();
            if (scale != s.scale) {
                s.scale = scale;
                // The old shape lives until Bullet has let go of the object.
                std::unique_ptr<btCollisionShape> old = std::exchange(s.shape, MakeShape(c.Shape(), scale));
                // Leaving and rejoining makes Bullet drop the pairs it cached for the old shape;
                // trigger pairs are kept by id and survive this.
                Leave(*s.object);
                s.object->setCollisionShape(s.shape.get());
                Join(*s.object, LayerGroup(c));
                s.position = p + glm::vec3(1.0f);  // forces the pose below
            }
        }
        if (p == s.position && r == s.rotation) continue;
        if (!detail::IsFinite(p) || !IsFiniteQuat(r)) continue;  // a broken pose is not taken in
        s.position = p;
        s.rotation = r;
        const btTransform pose = OwnPose(c, s);
        if (!s.info.moving) s.object->setInterpolationWorldTransform(pose);
        s.object->setWorldTransform(pose);
        dynamics.updateSingleAabb(s.object.get());
    }
    for (Rigidbody* rb : bodies) {
        BodyState& s = *StateAccess::Get(*rb);
        btRigidBody& body = *s.body;
        const engine::Transform& t = rb->GetTransform();
        glm::vec3 p = t.Position();
        glm::quat r = t.Rotation();
        if (!detail::IsFinite(p) || !IsFiniteQuat(r)) continue;  // a broken pose is not taken in
        const bool moved = p != s.position || r != s.rotation;
        if (s.hasMovePosition) p = s.movePosition;
        if (s.hasMoveRotation) r = s.moveRotation;
        // The move flags of a kinematic body stay set here; Simulate clears them once the reached
        // pose is in the Transform.
        if (rb->IsKinematic()) {
            // Bullet turns the way from the last pose to this one into the body's velocity.
            body.setWorldTransform(btTransform(ToBt(r), ToBt(p)));
        } else if (moved || s.hasMovePosition || s.hasMoveRotation) {
            // A dynamic body is put there at once, as a teleport: both poses are set so that
            // Bullet sees no travel between them, and its velocity is kept.
            const btTransform pose(ToBt(r), ToBt(p));
            body.setWorldTransform(pose);
            body.setInterpolationWorldTransform(pose);
            body.activate(true);
            dynamics.updateSingleAabb(&body);
            s.position = p;
            s.rotation = r;
            s.hasMovePosition = s.hasMoveRotation = false;
        }
        // Parts of the body that sit on child objects follow those objects.
        bool changed = false;
        if (!s.children.empty()) {
            const btTransform inverse = btTransform(ToBt(t.Rotation()), ToBt(t.Position())).inverse();
            for (std::size_t i = 0; i < s.children.size(); ++i) {
                Collider* c = s.children[i];
                // A part on the body's own object moves with it; a new center comes through
                // RefreshCollider instead.
                if (&c->GetGameObject() == &rb->GetGameObject()) continue;
                ColliderState& cs = *StateAccess::Get(*c);
                const engine::Transform& ct = c->GetTransform();
                const glm::quat cr = ct.Rotation();
                const btTransform local =
                    inverse *
                    btTransform(ToBt(cr), ToBt(ct.Position() + cr * (c->Center() * ct.LossyScale())));
                if (!(local == cs.childLocal)) {
                    cs.childLocal = local;
                    // false puts off the compound's own bounds, which are then worked out once
                    // after the loop for all changed parts.
                    s.compound->updateChildTransform(static_cast<int>(i), local, false);
                    changed = true;
                }
            }
        }
        if (changed) {
            s.compound->recalculateLocalAabb();
            dynamics.updateSingleAabb(&body);
        }
        s.preStepVelocity = ToGlm(body.getLinearVelocity());
    }
}

void PhysicsScene::Impl::DeliverTriggers(const std::vector<TrackedPair>& pairs, int kind) {
    static const char* const names[] = {"OnTriggerExit", "OnTriggerEnter", "OnTriggerStay"};
    for (const TrackedPair& p : pairs) {
        // Enters and stays need both colliders alive; an exit goes to whichever side still is.
        if (kind != Exit && (!p.a.IsAlive() || !p.b.IsAlive())) continue;
        Collider* sides[2] = {p.rawA, p.rawB};
        for (int i = 0; i < 2; ++i) {
            Collider& self = *sides[i];
            Collider& other = *sides[1 - i];
            if (self.IsDestroyed() && kind != Exit) continue;
            Deliver<ITriggerReceiver>(world, self, names[kind], [&](ITriggerReceiver& r) {
                if (kind == Exit) r.OnTriggerExit(other);
                if (kind == Enter) r.OnTriggerEnter(other);
                if (kind == Stay) r.OnTriggerStay(other);
            });
        }
    }
}

// Turns Bullet's contact points into events in three parts: collect the pairs that overlap or
// touch now, compare them with triggerPairs and collisionPairs, then deliver. The kept maps are
// brought up to date before the first receiver runs, so a collider removed by a receiver is erased
// from current data.
void PhysicsScene::Impl::Dispatch() {
    struct Touch {
        TrackedPair pair;
        std::vector<ContactPoint> contactsOfA;  // as the lower id's side sees them
    };
    std::map<PairKey, TrackedPair> overlapping;
    std::map<PairKey, Touch> touching;
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const int count = manifold->getNumContacts();
        if (count == 0) continue;
        const auto* i0 = static_cast<const ObjectInfo*>(manifold->getBody0()->getUserPointer());
        const auto* i1 = static_cast<const ObjectInfo*>(manifold->getBody1()->getUserPointer());
        if (i0 == nullptr || i1 == nullptr) continue;
        const bool trigger = i0->trigger || i1->trigger;
        if (!trigger && !i0->dynamic && !i1->dynamic) continue;
        for (int k = 0; k < count; ++k) {
            const btManifoldPoint& point = manifold->getContactPoint(k);
            const float distance = point.getDistance();
            // A gap of 0.003 counts as touching for two solids but not for a trigger, which needs
            // real overlap.
            if (distance > (trigger ? 0.0f : TouchDistance)) continue;
            Collider* c0 = Resolve(manifold->getBody0(), point.m_index0);
            Collider* c1 = Resolve(manifold->getBody1(), point.m_index1);
            if (c0 == nullptr || c1 == nullptr || c0 == c1 || c0->IsDestroyed() || c1->IsDestroyed())
                continue;
            // Bullet may give the two in either order; sorting by id gives a pair one key.
            const bool firstLower = c0->GetInstanceID() < c1->GetInstanceID();
            Collider* a = firstLower ? c0 : c1;
            Collider* b = firstLower ? c1 : c0;
            const PairKey key{a->GetInstanceID(), b->GetInstanceID()};
            const TrackedPair pair{engine::ObjectRef<Collider>(a), engine::ObjectRef<Collider>(b), a, b};
            if (trigger) {
                // emplace keeps the first entry, so several points of one pair still give one
                // event.
                overlapping.emplace(key, pair);
                continue;
            }
            Touch& touch = touching.try_emplace(key, Touch{pair, {}}).first->second;
            // Bullet's normal points from body 1 to body 0.
            const glm::vec3 normalTo0 = ToGlm(point.m_normalWorldOnB);
            ContactPoint cp;
            cp.point = (ToGlm(point.getPositionWorldOnA()) + ToGlm(point.getPositionWorldOnB())) * 0.5f;
            // As stored, the normal points toward a. If c1 has the lower id, a is c1 and the sign
            // is turned.
            cp.normal = firstLower ? normalTo0 : -normalTo0;
            cp.separation = distance;
            cp.thisCollider = a;
            cp.otherCollider = b;
            touch.contactsOfA.push_back(cp);
        }
    }

    std::vector<TrackedPair> exits, enters, stays;
    // With kept pairs (3,7) and (4,9) and overlaps (3,7) and (5,6), (4,9) exits, (3,7) stays and
    // (5,6) enters. Stays are gathered before the new pairs go in, so a pair does not get enter
    // and stay in one step.
    for (auto it = triggerPairs.begin(); it != triggerPairs.end();) {
        if (overlapping.count(it->first) == 0) {
            exits.push_back(it->second);
            it = triggerPairs.erase(it);
        } else {
            stays.push_back(it->second);
            ++it;
        }
    }
    for (const auto& [key, pair] : overlapping)
        if (triggerPairs.emplace(key, pair).second) enters.push_back(pair);
    std::sort(stays.begin(), stays.end(), [](const TrackedPair& x, const TrackedPair& y) {
        return std::make_pair(x.rawA->GetInstanceID(), x.rawB->GetInstanceID()) <
               std::make_pair(y.rawA->GetInstanceID(), y.rawB->GetInstanceID());
    });

    std::vector<Touch> collisions;
    std::map<PairKey, TrackedPair> nowTouching;
    for (auto& [key, touch] : touching) {
        nowTouching.emplace(key, touch.pair);
        // A pair that already touched after the previous step is not reported again. nowTouching
        // has its copy of the pair before touch is moved from.
        if (collisionPairs.count(key) == 0) collisions.push_back(std::move(touch));
    }
    collisionPairs = std::move(nowTouching);

    DeliverTriggers(exits, Exit);
    DeliverTriggers(enters, Enter);
    DeliverTriggers(stays, Stay);
    for (const Touch& t : collisions) {
        for (int side = 0; side < 2; ++side) {
            // Tested again for the second side, as the first side's receivers may have destroyed
            // either collider.
            if (!t.pair.a.IsAlive() || !t.pair.b.IsAlive()) break;
            Collider& self = side == 0 ? *t.pair.rawA : *t.pair.rawB;
            Collider& other = side == 0 ? *t.pair.rawB : *t.pair.rawA;
            Collision collision;
            collision.collider = &other;
            collision.rigidbody = BodyOf(other);
            collision.transform =
                collision.rigidbody != nullptr ? &collision.rigidbody->GetTransform() : &other.GetTransform();
            collision.gameObject = &other.GetGameObject();
            // Velocity of the other as seen from self: self falling at (0, -5, 0) onto something
            // still gives (0, 5, 0).
            collision.relativeVelocity = VelocityOf(other) - VelocityOf(self);
            collision.contacts = t.contactsOfA;
            if (side == 1) {
                // The contacts were stored as the lower id sees them; for the higher side the
                // normal and the two colliders swap.
                for (ContactPoint& cp : collision.contacts) {
                    cp.normal = -cp.normal;
                    std::swap(cp.thisCollider, cp.otherCollider);
                }
            }
            Deliver<ICollisionReceiver>(world, self, "OnCollisionEnter",
                                        [&](ICollisionReceiver& r) { r.OnCollisionEnter(collision); });
        }
    }
}

// ---------------------------------------------------------------------------------------------
// PhysicsScene

PhysicsScene::PhysicsScene(engine::World& world) : _impl(std::make_unique<Impl>(world)) {
    // Simulate runs in the loop's fixed phase at StepOrder. The callback captures this, so the
    // destructor has to remove it before the scene goes.
    loop::MainLoop& loop = world.Loop();
    _impl->stepHandle = loop.Add(
        loop::Phase::FixedUpdate, [this, &loop] { Simulate(loop.FixedDeltaTime()); }, StepOrder);
}

PhysicsScene::~PhysicsScene() {
    _impl->world.Loop().Remove(_impl->stepHandle);
}

PhysicsScene& PhysicsScene::Of(engine::World& world) {
    return world.Module<PhysicsScene>();
}

engine::World& PhysicsScene::GetWorld() const {
    return _impl->world;
}

glm::vec3 PhysicsScene::Gravity() const {
    return ToGlm(_impl->dynamics.getGravity());
}

void PhysicsScene::SetGravity(const glm::vec3& gravity) {
    if (!detail::IsFinite(gravity)) throw std::invalid_argument("gravity must be finite");
    // Stored in the world for Gravity() and RebuildBody; since bodies ignore the world's value, it
    // is also written to each one. They are woken, because a sleeping body would not start to
    // fall.
    _impl->dynamics.setGravity(ToBt(gravity));
    for (Rigidbody* rb : _impl->bodies) {
        BodyState& s = *StateAccess::Get(*rb);
        s.body->setGravity(rb->UseGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
        s.body->activate(true);
    }
}

bool PhysicsScene::QueriesHitTriggers() const {
    return _impl->queriesHitTriggers;
}
void PhysicsScene::SetQueriesHitTriggers(bool hit) {
    _impl->queriesHitTriggers = hit;
}
std::uint64_t PhysicsScene::StepCount() const {
    return _impl->steps;
}

// Queries read Bullet's poses and do not sync by themselves; after Transforms move between steps,
// this call makes the new poses visible to them.
void PhysicsScene::SyncTransforms() {
    _impl->Sync();
}

void PhysicsScene::Simulate(float dt) {
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    Impl& m = *_impl;
    m.Sync();
    // Zero substeps makes Bullet take a single step of exactly dt, with no leftover time and no
    // interpolated poses.
    m.dynamics.stepSimulation(dt, 0, dt);
    // Bodies moved by the step: their bounds must be current for queries before the next step.
    m.dynamics.updateAabbs();
    for (Rigidbody* rb : m.bodies) {
        BodyState& s = *StateAccess::Get(*rb);
        engine::Transform& t = rb->GetTransform();
        if (rb->IsKinematic()) {
            // Without a requested move the Transform already leads and Bullet followed it, so
            // there is nothing to write back.
            if (!s.hasMovePosition && !s.hasMoveRotation) continue;
            const btTransform& pose = s.body->getWorldTransform();
            t.SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
            s.hasMovePosition = s.hasMoveRotation = false;
        } else {
            // A sleeping body has not moved, and skipping it leaves its Transform untouched.
            if (!s.body->isActive()) continue;
            const btTransform& pose = s.body->getWorldTransform();
            t.SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
        }
        // What the Transform answers now (rounded through its parents) is the pose we own.
        s.position = t.Position();
        s.rotation = t.Rotation();
    }
    ++m.steps;
    m.Dispatch();
}

namespace {
Filter MakeFilter(PhysicsScene::Impl& m, engine::LayerMask mask, QueryTriggerInteraction q) {
    // Must come before the query: AcceptsProxy and FewOnLayers read the proxies' layer groups.
    m.KeepLayersCurrent();
    const bool triggers = q == QueryTriggerInteraction::Collide ||
                          (q == QueryTriggerInteraction::UseGlobal && m.queriesHitTriggers);
    return Filter{mask, triggers};
}
}  // namespace

// Returns the nearest accepted hit and leaves `hit` alone when there is none or the input is
// refused.
bool PhysicsScene::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, engine::LayerMask layerMask,
                           QueryTriggerInteraction triggers) const {
    glm::vec3 dir;
    float reach = 0.0f;
    if (!detail::IsFinite(ray.origin) || !Direction(ray.direction, dir) || !Reach(maxDistance, reach))
        return false;
    const btVector3 from = ToBt(ray.origin);
    const btVector3 to = ToBt(ray.origin + dir * reach);
    ClosestRay cb(MakeFilter(*_impl, layerMask, triggers));
    // Selects Bullet's GJK convex cast for rays in place of its default sub-simplex one.
    cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    _impl->dynamics.rayTest(from, to, cb);
    if (cb.collider == nullptr) return false;
    // A fraction is relative to the ray's whole length: 0.0002 of an unlimited ray of 100000 is
    // 20.
    const float distance = static_cast<float>(cb.fraction) * reach;
    hit = MakeHit(cb.collider, ray.origin + dir * distance, ToGlm(cb.normal), distance);
    return true;
}

bool PhysicsScene::Raycast(const Ray& ray, float maxDistance, engine::LayerMask layerMask,
                           QueryTriggerInteraction triggers) const {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> PhysicsScene::RaycastAll(const Ray& ray, float maxDistance,
                                                 engine::LayerMask layerMask,
                                                 QueryTriggerInteraction triggers) const {
    std::vector<RaycastHit> out;
    glm::vec3 dir;
    float reach = 0.0f;
    if (!detail::IsFinite(ray.origin) || !Direction(ray.direction, dir) || !Reach(maxDistance, reach))
        return out;
    AllRay cb(MakeFilter(*_impl, layerMask, triggers));
    cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    _impl->dynamics.rayTest(ToBt(ray.origin), ToBt(ray.origin + dir * reach), cb);
    // Bullet visits objects in broadphase order, so sorting is what makes the result run from near
    // to far, with ties by id.
    std::sort(cb.hits.begin(), cb.hits.end(), [](const AllRay::Entry& a, const AllRay::Entry& b) {
        return Before(a.fraction, a.collider->GetInstanceID(), b.fraction, b.collider->GetInstanceID());
    });
    out.reserve(cb.hits.size());
    for (const AllRay::Entry& e : cb.hits) {
        const float distance = static_cast<float>(e.fraction) * reach;
        out.push_back(MakeHit(e.collider, ray.origin + dir * distance, ToGlm(e.normal), distance));
    }
    return out;
}

namespace {
// Sweeps `shape`; with `all` every hit goes there in order, else the closest goes to `closest`.
bool Cast(const PhysicsScene::Impl& m, const btConvexShape& shape, const glm::vec3& origin,
          const glm::quat& orientation, const glm::vec3& direction, float maxDistance, const Filter& filter,
          RaycastHit* closest, std::vector<RaycastHit>* all) {
    glm::vec3 dir;
    float reach = 0.0f;
    if (!detail::IsFinite(origin) || !Direction(direction, dir) || !Reach(maxDistance, reach) ||
        reach <= 0.0f)
        return false;
    // The same rotation at both ends: the shape slides without turning.
    const btQuaternion q = ToBt(orientation);
    const btTransform from(q, ToBt(origin));
    const btTransform to(q, ToBt(origin + dir * reach));
    std::vector<Sweep::Entry> hits;
    Sweep cb(filter, all != nullptr ? &hits : nullptr);
    m.dynamics.convexSweepTest(&shape, from, to, cb, 0.0f);
    if (all == nullptr) {
        if (!cb.found) return false;
        const Sweep::Entry& e = cb.best;
        *closest =
            MakeHit(e.collider, ToGlm(e.point), ToGlm(e.normal), static_cast<float>(e.fraction) * reach);
        return true;
    }
    std::sort(hits.begin(), hits.end(), [](const Sweep::Entry& a, const Sweep::Entry& b) {
        return Before(a.fraction, a.collider->GetInstanceID(), b.fraction, b.collider->GetInstanceID());
    });
    all->reserve(hits.size());
    for (const Sweep::Entry& e : hits)
        all->push_back(
            MakeHit(e.collider, ToGlm(e.point), ToGlm(e.normal), static_cast<float>(e.fraction) * reach));
    return !hits.empty();
}

bool ValidRadius(float r) {
    return std::isfinite(r) && r >= 0.0f;
}
}  // namespace

bool PhysicsScene::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance,
                              engine::LayerMask layerMask, QueryTriggerInteraction triggers) const {
    if (!ValidRadius(radius)) return false;
    const btSphereShape sphere(radius);
    return Cast(*_impl, sphere, ray.origin, glm::quat(1, 0, 0, 0), ray.direction, maxDistance,
                MakeFilter(*_impl, layerMask, triggers), &hit, nullptr);
}

std::vector<RaycastHit> PhysicsScene::SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                                    engine::LayerMask layerMask,
                                                    QueryTriggerInteraction triggers) const {
    if (!ValidRadius(radius)) return {};
    const btSphereShape sphere(radius);
    std::vector<RaycastHit> out;
    Cast(*_impl, sphere, ray.origin, glm::quat(1, 0, 0, 0), ray.direction, maxDistance,
         MakeFilter(*_impl, layerMask, triggers), nullptr, &out);
    return out;
}

bool PhysicsScene::BoxCast(const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
                           RaycastHit& hit, const glm::quat& orientation, float maxDistance,
                           engine::LayerMask layerMask, QueryTriggerInteraction triggers) const {
    if (!detail::IsFinite(halfExtents) || halfExtents.x < 0 || halfExtents.y < 0 || halfExtents.z < 0)
        return false;
    const glm::vec4 q(orientation.x, orientation.y, orientation.z, orientation.w);
    const float qlen = glm::length(q);
    // A quaternion near zero has no direction to normalise, so the cast reports no hit; NaN is
    // caught by the same line.
    if (!std::isfinite(qlen) || qlen < 1e-6f) return false;
    btBoxShape box(ToBt(halfExtents));
    const float smallest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
    // Same margin rule as MakeShape: half extents (1, 0.02, 1) give 0.01 instead of 0.04.
    box.setMargin(std::min(0.04f, smallest * 0.5f));
    return Cast(*_impl, box, center, glm::normalize(orientation), direction, maxDistance,
                MakeFilter(*_impl, layerMask, triggers), &hit, nullptr);
}

namespace {
// Appends to `found` the colliders a sphere touches and sorts the list by id. When few objects are
// on the mask's layers their boxes are tested one by one, else the broadphase is searched; both
// ways end in Overlap::process. Refused input leaves the list as it came.
void Overlaps(PhysicsScene::Impl& m, const glm::vec3& position, float radius, const Filter& filter,
              std::vector<Collider*>& found) {
    if (!detail::IsFinite(position) || !ValidRadius(radius)) return;
    const bool relative = (m.dispatcher.getDispatcherFlags() &
                           btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD) != 0;
    const detail::SphereProbe probe(ToBt(position), radius, relative);
    Overlap cb(filter, probe, found);
    if (const std::vector<btBroadphaseProxy*>* few = m.FewOnLayers(filter.mask)) {
        // The same test the broadphase's walk makes at its leaves, on the few there are.
        const btDbvtVolume bounds = btDbvtVolume::FromMM(probe.aabbMin, probe.aabbMax);
        for (btBroadphaseProxy* proxy : *few)
            if (Intersect(static_cast<const btDbvtProxy*>(proxy)->leaf->volume, bounds)) cb.process(proxy);
    } else {
        m.broadphase.aabbTest(probe.aabbMin, probe.aabbMax, cb);
    }
    std::sort(found.begin(), found.end(),
              [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
}
}  // namespace

bool PhysicsScene::CheckSphere(const glm::vec3& position, float radius, engine::LayerMask layerMask,
                               QueryTriggerInteraction triggers) const {
    std::vector<Collider*> found;
    Overlaps(*_impl, position, radius, MakeFilter(*_impl, layerMask, triggers), found);
    return !found.empty();
}

std::size_t PhysicsScene::OverlapSphereNonAlloc(const glm::vec3& position, float radius,
                                                std::span<Collider*> results, engine::LayerMask layerMask,
                                                QueryTriggerInteraction triggers) const {
    // The buffer lives on per thread and keeps its capacity, so once grown to the usual number of
    // hits it stops allocating. With 5 found and room for 3, the three lowest ids are copied and 3
    // is returned.
    thread_local std::vector<Collider*> found;
    found.clear();
    Overlaps(*_impl, position, radius, MakeFilter(*_impl, layerMask, triggers), found);
    const std::size_t n = std::min(found.size(), results.size());
    std::copy_n(found.begin(), n, results.begin());
    return n;
}

std::vector<Collider*> PhysicsScene::OverlapSphere(const glm::vec3& position, float radius,
                                                   engine::LayerMask layerMask,
                                                   QueryTriggerInteraction triggers) const {
    std::vector<Collider*> found;
    Overlaps(*_impl, position, radius, MakeFilter(*_impl, layerMask, triggers), found);
    return found;
}

// Presses the nearest solid collider and calls the receivers on its own object; those on a parent
// body are not asked. A hit collider is returned even if nobody listens. It is held as an
// ObjectRef because a receiver may destroy it before the return.
Collider* PhysicsScene::PointerDown(const Ray& ray, float maxDistance) {
    RaycastHit hit;
    if (!Raycast(ray, hit, maxDistance, DefaultRaycastLayers, QueryTriggerInteraction::Ignore))
        return nullptr;
    engine::ObjectRef<Collider> pressed(hit.collider);
    engine::GameObject& go = hit.collider->GetGameObject();
    for (IPointerDownReceiver* r : go.GetComponents<IPointerDownReceiver>()) {
        auto* component = dynamic_cast<engine::Component*>(r);
        if (component == nullptr || component->IsDestroyed() || !go.ActiveInHierarchy()) continue;
        // Disabled behaviours are skipped here, unlike for trigger events; a component that is no
        // behaviour has no such state and is called.
        if (component->IsBehaviour() && !static_cast<engine::Behaviour*>(component)->IsActiveAndEnabled())
            continue;
        try {
            r->OnMouseDown();
        } catch (...) {
            _impl->world.ReportCallbackError(component, "OnMouseDown");
        }
    }
    return pressed.Get();
}

void PhysicsScene::AddCollider(Collider& collider) {
    _impl->AddColliderNow(collider);
}
void PhysicsScene::RemoveCollider(Collider& collider) {
    _impl->RemoveColliderNow(collider, true);
}

void PhysicsScene::RefreshCollider(Collider& collider) {
    ColliderState* s = StateAccess::Get(collider);
    if (s == nullptr) return;
    // A trigger has its own object while a solid may be part of a compound, so a change of kind is
    // a removal and a new start. Its trigger pairs end with exits.
    if (s->info.trigger != collider.IsTrigger()) {
        _impl->RemoveColliderNow(collider, true);
        _impl->AddColliderNow(collider);
        return;
    }
    // The old shape lives until Bullet has let go of it.
    std::unique_ptr<btCollisionShape> old = std::exchange(s->shape, MakeShape(collider.Shape(), s->scale));
    // The state stays, and with it the tracked pairs, so a new size by itself raises no exit or
    // enter here.
    if (s->object) {
        _impl->Leave(*s->object);
        s->object->setCollisionShape(s->shape.get());
        const btTransform pose = _impl->OwnPose(collider, *s);
        s->object->setWorldTransform(pose);
        s->object->setInterpolationWorldTransform(pose);
        _impl->Join(*s->object, LayerGroup(collider));
    } else if (s->attached != nullptr) {
        _impl->RebuildBody(*s->attached, *StateAccess::Get(*s->attached));
    }
}

// The state must be in place before ReattachAround, since NearestBody passes over bodies without
// it. The body first joins with an empty shape; ReattachAround then moves the colliders that now
// belong to it into the compound, rebuilding it for each solid one.
void PhysicsScene::AddBody(Rigidbody& rb) {
    auto& slot = StateAccess::Of(rb);
    if (slot) return;
    slot = std::make_unique<BodyState>();
    BodyState& s = *slot;
    s.scene = this;
    const engine::Transform& t = rb.GetTransform();
    s.position = t.Position();
    s.rotation = t.Rotation();
    btRigidBody::btRigidBodyConstructionInfo info(rb.Mass(), nullptr, &s.empty);
    info.m_startWorldTransform = btTransform(ToBt(s.rotation), ToBt(s.position));
    s.body = std::make_unique<btRigidBody>(info);
    s.info.body = &rb;
    s.info.owner = &rb;
    s.info.moving = true;
    s.body->setUserPointer(&s.info);
    _impl->bodies.push_back(&rb);
    _impl->RebuildBody(rb, s);
    _impl->ReattachAround(rb.GetTransform());
    if (!rb.IsKinematic()) {
        // Frozen axes start still: a stored velocity of (3, 4, 0) with y frozen becomes (3, 0, 0).
        s.body->setLinearVelocity(ToBt(StateAccess::StoredVelocity(rb)) * s.body->getLinearFactor());
        s.body->setAngularVelocity(ToBt(StateAccess::StoredAngularVelocity(rb)) * s.body->getAngularFactor());
    }
}

void PhysicsScene::RemoveBody(Rigidbody& rb) {
    // Emptying the slot first makes NearestBody skip this body when its colliders look for a new
    // one below; `owned` keeps the Bullet objects alive until the body has left the world.
    std::unique_ptr<BodyState> owned = std::move(StateAccess::Of(rb));
    if (!owned) return;
    // Kept on the component, so a dynamic body that is added again goes on with the speed it had.
    StateAccess::StoredVelocity(rb) = ToGlm(owned->body->getLinearVelocity());
    StateAccess::StoredAngularVelocity(rb) = ToGlm(owned->body->getAngularVelocity());
    if (owned->inWorld) _impl->Leave(*owned->body);
    auto& bodies = _impl->bodies;
    bodies.erase(std::remove(bodies.begin(), bodies.end(), &rb), bodies.end());
    // Its colliders now belong to a body further up, or are static; those of a destroyed object
    // leave on their own in the same sweep, and must not reach back to this body meanwhile.
    if (rb.GetGameObject().IsDestroyed()) {
        _impl->ForgetBody(rb, *owned);
    } else {
        _impl->ReattachAround(rb.GetTransform());
    }
}

// A full rebuild takes in whatever setting changed: mass, kinematic state, gravity use or
// constraints. The btRigidBody itself is kept, so a body that stays dynamic keeps its velocity.
void PhysicsScene::RefreshBody(Rigidbody& rb) {
    BodyState* s = StateAccess::Get(rb);
    if (s == nullptr) return;
    _impl->RebuildBody(rb, *s);
}

}  // namespace platform::physics
