#pragma once

// How a client reaches the service. Send blocks until the answer is there; the client calls it
// from its own worker thread, never from the main loop.

#include "platform/backend/Wire.h"

namespace platform::backend {

class ITransport {
public:
    virtual ~ITransport() = default;

    // Delivers the request and returns the answer. A request that cannot be delivered, or whose
    // answer cannot be read, comes back as a refusal with ErrorCode::ServiceUnreachable; Send
    // itself does not throw. Thread-safe.
    virtual WireResponse Send(const WireRequest& request) = 0;
};

}  // namespace platform::backend
