#pragma once

// How a client reaches the service. Send blocks until the answer is there; the client calls it
// from its own worker thread, never from the main loop.

#include <chrono>
#include <string>

#include "platform/backend/Wire.h"

namespace platform::backend {

class ITransport {
public:
    virtual ~ITransport() = default;

    // Delivers the request and returns the answer. A request that cannot be delivered, or whose
    // answer cannot be read, comes back as a refusal with ErrorCode::ServiceUnreachable; Send
    // itself does not throw. Thread-safe.
    virtual WireResponse Send(const WireRequest& request) = 0;

    // Which backend this reaches, for the line that says it cannot be reached: "the backend at
    // 127.0.0.1:47400".
    virtual std::string Describe() const { return "the backend"; }
};

// How long one request may take, from the call to its answer, unless the client is told otherwise;
// the HTTP transport's connect, read and write time-outs default to the same figure.
inline constexpr std::chrono::milliseconds DefaultRequestTimeout{10000};

}  // namespace platform::backend
