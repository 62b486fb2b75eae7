#pragma once

namespace platform::di {

// Late per-frame step. Runs in the LateUpdate phase of every frame of the container's loop,
// from the container's build until its disposal, in binding order.
//
// A class takes part by inheriting this interface; the container sees that when the class is
// bound (To<T>()), so the interface need not be listed among the contracts. Objects handed in
// with FromInstance take no part: whoever made them runs their life cycle.
class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

}  // namespace platform::di
