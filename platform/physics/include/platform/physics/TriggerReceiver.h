#pragma once

// ITriggerReceiver: what a component implements to hear of colliders entering, staying in and
// leaving a trigger volume. A component of either object of a pair hears it, as does one on the
// object of the body the collider belongs to.

namespace platform::physics {

class Collider;

// After each physics step, never from inside the solver, in a fixed order (exits, then
// enters, then stays; within each, pairs sorted by the two colliders' instance ids, lower first;
// within a pair the lower id's side first; on one object, components in their order). Enabled or
// disabled behaviours alike hear them; components of destroyed objects do not. Enter comes on the
// first step a pair overlaps, Stay on every later step it still does, Exit on the first step it no
// longer does. When a collider of a pair is disabled, deactivated or destroyed, the exit comes at
// once, from that collider's removal, while `other` is still valid.
// A receiver may move, enable, disable, create or destroy colliders and run queries;
// events already gathered for the step are still delivered unless a collider of the pair has been
// destroyed meanwhile.
class ITriggerReceiver {
public:
    virtual ~ITriggerReceiver() = default;
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
};

}  // namespace platform::physics
