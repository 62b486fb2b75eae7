/*
 * Tells whether a probe sphere touches a Bullet shape, following the rules of Bullet's own contact
 * test. SphereTouches picks a test by shape type: spheres and capsules are solved by formula,
 * boxes by distance bounds with Bullet's GJK query for the close cases, and other convex shapes by
 * that query alone. The probe works out its pose, bounds and breaking threshold once, when it is
 * built. The probeFirst flag runs through the tests so that operands keep the order of the pair,
 * which can matter to rounding.
 */
#include "SphereOverlap.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace platform::physics::detail {

namespace {

btScalar Breaking(const SphereProbe& probe, const btCollisionShape& holder) {
    // Without relative thresholds Bullet's global value applies. With them the smaller of the two
    // wins, so 0.02 for the holder and 0.01 for the probe gives 0.01.
    if (!probe.relativeThreshold) return gContactBreakingThreshold;
    return btMin(holder.getContactBreakingThreshold(gContactBreakingThreshold), probe.breaking);
}

// Hears whether the distance query reported a contact.
struct Heard final : btDiscreteCollisionDetectorInterface::Result {
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    // The query reports a point just when it lies within the maximum distance, so being called at
    // all is the answer.
    void addContactPoint(const btVector3&, const btVector3&, btScalar) override { touched = true; }
    bool touched = false;
};

// Bullet's convex pair query as its convex-convex algorithm runs it for the contact test: GJK
// (with EPA when the cores overlap) within both margins and the breaking threshold.
bool DistanceQuery(const SphereProbe& probe, const btConvexShape& other, const btTransform& pose,
                   btScalar breaking, bool probeFirst) {
    // Shapes here and transforms below must swap together, or each shape would be tested at the
    // other's pose.
    const btConvexShape* a = probeFirst ? static_cast<const btConvexShape*>(&probe.shape) : &other;
    const btConvexShape* b = probeFirst ? &other : static_cast<const btConvexShape*>(&probe.shape);
    // The pair detector keeps pointers to both solvers, so they have to outlive it.
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector gjk(a, b, &simplex, &penetration);
    gjk.setMinkowskiA(a);
    gjk.setMinkowskiB(b);
    btGjkPairDetector::ClosestPointInput input;
    // A Bullet sphere's margin is its radius. A probe of radius 0.5, a margin of 0.04 and a
    // threshold of 0.02 reach 0.56, passed on squared as 0.3136.
    const btScalar reach = a->getMargin() + b->getMargin() + breaking;
    input.m_maximumDistanceSquared = reach * reach;
    input.m_transformA = probeFirst ? probe.pose : pose;
    input.m_transformB = probeFirst ? pose : probe.pose;
    Heard heard;
    gjk.getClosestPoints(input, heard, nullptr);
    return heard.touched;
}

bool SphereAgainstSphere(const SphereProbe& probe, const btSphereShape& sphere, const btTransform& pose,
                         bool probeFirst) {
    const btVector3 between =
        probeFirst ? probe.pose.getOrigin() - pose.getOrigin() : pose.getOrigin() - probe.pose.getOrigin();
    const btScalar reach = probeFirst ? probe.shape.getRadius() + sphere.getRadius()
                                      : sphere.getRadius() + probe.shape.getRadius();
    // No breaking threshold is added for two spheres. Exact contact counts: radii 1 and 0.5 touch
    // with centres 1.5 apart.
    return !(between.length() > reach);
}

bool SphereAgainstCapsule(const SphereProbe& probe, const btCapsuleShape& capsule, const btTransform& pose,
                          const btCollisionShape& holder, bool probeFirst) {
    // The nearest point of the capsule's axis segment to the sphere's centre.
    const btVector3 axis = pose.getBasis().getColumn(capsule.getUpAxis());
    const btVector3 toCentre = probe.pose.getOrigin() - pose.getOrigin();
    const btScalar half = capsule.getHalfHeight();
    // The projection onto the axis is clamped to the segment, whose half height leaves out the
    // round caps. With a half height of 1, a centre 3 along the axis is measured from the end at
    // 1.
    const btScalar along = btMax(-half, btMin(half, axis.dot(toCentre)));
    const btScalar length = (toCentre - axis * along).length();
    const btScalar gap = probeFirst ? length - probe.shape.getRadius() - capsule.getRadius()
                                    : length - capsule.getRadius() - probe.shape.getRadius();
    // A small positive gap still counts as touching, but one equal to the threshold does not.
    return gap < Breaking(probe, holder);
}

bool SphereAgainstBox(const SphereProbe& probe, const btBoxShape& box, const btTransform& pose,
                      const btCollisionShape& holder, bool probeFirst) {
    // The distance from the sphere's centre to the box's core (the box inside its margin).
    const btVector3 local = pose.invXform(probe.pose.getOrigin());
    // The margin is left out here because it is added to the reach below: a half extent of 1 with
    // a margin of 0.04 has a core of 0.96.
    const btVector3& core = box.getHalfExtentsWithoutMargin();
    const btVector3 nearest(btMax(-core.x(), btMin(core.x(), local.x())),
                            btMax(-core.y(), btMin(core.y(), local.y())),
                            btMax(-core.z(), btMin(core.z(), local.z())));
    // A centre inside the core is its own nearest point, which makes this 0.
    const btScalar toCore = (local - nearest).length();
    const btScalar margins = probe.shape.getMargin() + box.getMargin();
    const btScalar breaking = Breaking(probe, holder);
    const btScalar reach = margins + breaking;
    // GJK's own rounding is far below this.
    const btScalar slack = btScalar(1e-4) * (btScalar(1) + toCore + margins);
    // Within the reach the query converges and reports; beyond the reach past the margins its
    // reported distance is out of reach whatever path it took.
    if (toCore < reach - slack) return true;
    if (toCore > reach + margins + slack) return false;
    // What remains is the band where the query's own path decides. With margins of 0.54 and a
    // threshold of 0.02 it runs from about 0.56 to 1.10.
    return DistanceQuery(probe, box, pose, breaking, probeFirst);
}

}  // namespace

SphereProbe::SphereProbe(const btVector3& centre, btScalar radius, bool relative)
    : shape(radius), pose(btQuaternion::getIdentity(), centre), relativeThreshold(relative) {
    // The bounds belong to this pose and are not updated if it changes later.
    shape.getAabb(pose, aabbMin, aabbMax);
    breaking = shape.getContactBreakingThreshold(gContactBreakingThreshold);
}

bool SphereTouches(const SphereProbe& probe, const btCollisionShape& shape, const btTransform& pose,
                   const btCollisionShape& holder, bool probeFirst) {
    // The shape type decides which cast is valid, so a new case needs the matching Bullet class.
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            return SphereAgainstSphere(probe, static_cast<const btSphereShape&>(shape), pose, probeFirst);
        case CAPSULE_SHAPE_PROXYTYPE:
            return SphereAgainstCapsule(probe, static_cast<const btCapsuleShape&>(shape), pose, holder,
                                        probeFirst);
        case BOX_SHAPE_PROXYTYPE:
            return SphereAgainstBox(probe, static_cast<const btBoxShape&>(shape), pose, holder, probeFirst);
        default:
            // A shape that is not convex, such as a compound or a triangle mesh, is answered with
            // false unexamined; the cast below would be invalid for it.
            if (!shape.isConvex()) return false;
            return DistanceQuery(probe, static_cast<const btConvexShape&>(shape), pose,
                                 Breaking(probe, holder), probeFirst);
    }
}

}  // namespace platform::physics::detail
