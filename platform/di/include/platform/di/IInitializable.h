#pragma once

namespace platform::di {

// Start step. Runs once, on the thread that calls Container::Build, after every eagerly created
// instance of its container exists, in binding order. An instance created on first request after the
// build runs it right after its constructor, before the requester receives it.
//
// A class takes part by inheriting this interface; the container sees that when the class is
// bound (To<T>()), so the interface need not be listed among the contracts. Objects handed in
// with FromInstance take no part: whoever made them runs their life cycle.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace platform::di
