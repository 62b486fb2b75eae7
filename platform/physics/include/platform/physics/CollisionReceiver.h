#pragma once

// ICollisionReceiver: what a component implements to hear that its object's solid collider started
// touching another one.

#include "platform/physics/PhysicsTypes.h"

namespace platform::physics {

// Pairs count only when at least one side is a dynamic (not kinematic) body; triggers never collide.
// Delivered after the physics step that found the touch, after the trigger events, pairs sorted by
// the two colliders' instance ids, to components of both objects (and of the bodies' objects), lower
// id's side first. Same re-entrancy rules as ITriggerReceiver.
class ICollisionReceiver {
public:
    virtual ~ICollisionReceiver() = default;
    virtual void OnCollisionEnter(const Collision& collision) = 0;
};

}  // namespace platform::physics
