#pragma once

namespace platform::di {

// Late end step. Runs once when the container that made the instance is disposed, after every
// Dispose of that container, in reverse creation order.
//
// A class takes part by inheriting this interface; the container sees that when the class is
// bound (To<T>()), so the interface need not be listed among the contracts. Objects handed in
// with FromInstance take no part: whoever made them runs their life cycle.
class ILateDisposable {
public:
    virtual ~ILateDisposable() = default;
    virtual void LateDispose() = 0;
};

}  // namespace platform::di
