#pragma once

namespace platform::di {

// Per-frame step. Runs in the Update phase of every frame of the container's loop, from the
// container's build until its disposal, in binding order (instances created later come after).
//
// A class takes part by inheriting this interface; the container sees that when the class is
// bound (To<T>()), so the interface need not be listed among the contracts. Objects handed in
// with FromInstance take no part: whoever made them runs their life cycle.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

}  // namespace platform::di
