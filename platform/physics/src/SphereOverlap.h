#pragma once

// The narrow half of a sphere overlap: whether one shape touches the query's sphere, decided the
// way Bullet's contact test of that sphere decides it, without the collision algorithm and contact
// manifold the contact test makes (and frees) for every pair it looks at.
//
// What the contact test counts as touching, by the shape it meets:
// - a sphere: the centres no farther apart than the radii's sum;
// - a capsule: the gap between the sphere and the capsule closer than the pair's contact breaking
//   threshold (a small positive distance: Bullet keeps contacts a little beyond touch);
// - a box (and any other convex shape): whatever Bullet's GJK distance query reports within the
//   pair's reach (both margins and the breaking threshold). Closer than that threshold it always
//   reports; beyond the reach twice over it never does; between the two the answer depends on the
//   path the query takes, so there the query itself is run.
// A pair's breaking threshold is the smaller of the two Bullet objects' shapes' (for a part of a
// body, the body's compound shape, not the part's), scaled from Bullet's default.

#include <btBulletCollisionCommon.h>

namespace platform::physics::detail {

// The query's sphere, with what Bullet derives from it once per query.
struct SphereProbe {
    SphereProbe(const btVector3& centre, btScalar radius, bool relativeThreshold);

    btSphereShape shape;
    btTransform pose;  // unturned, at the centre
    btVector3 aabbMin, aabbMax;
    btScalar breaking;       // the probe's own contact breaking threshold
    bool relativeThreshold;  // the dispatcher scales thresholds by the shapes' sizes
};

// Whether the contact test of `probe` reports a contact with `shape` at `pose`. `holder` is the
// shape of the Bullet object the shape belongs to (itself, or a body's compound); `probeFirst` is
// the order the contact test pairs them in (first for an object of its own, second for a part of
// a compound), which steers the distance query. Shapes that are neither convex nor spheres,
// capsules or boxes never touch (the scene makes none).
bool SphereTouches(const SphereProbe& probe, const btCollisionShape& shape, const btTransform& pose,
                   const btCollisionShape& holder, bool probeFirst);

}  // namespace platform::physics::detail
