#pragma once

namespace platform {

// Something that holds on to a resource (a subscription, a timer, a service's listeners, an asset
// instance) until it is disposed. Dispose() may be called more than once; only the first call does
// anything. An error raised by Dispose() reaches its caller.
//
// One interface for every owner of a Dispose step: the container calls it on what it made when
// it is disposed, and subscription lists call it on what they hold.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace platform
