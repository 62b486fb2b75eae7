#pragma once

// Reaches a corvel-backend process over HTTP on 127.0.0.1. One keep-alive connection; Send calls
// are carried out one after another (the client's worker is the only caller). Requests are never
// repeated on their own: a request whose answer is lost fails with ServiceUnreachable, since
// repeating a currency change could apply it twice.

#include <chrono>
#include <memory>

#include "platform/backend/Transport.h"

namespace platform::backend {

// Every step has its time-out, so that a backend that is gone or frozen never holds the caller for
// good: making the connection, writing the request, and each wait for bytes of the answer. The
// ServiceUnreachable message says which step failed, in words the game can print.
struct HttpTransportOptions {
    std::chrono::milliseconds ConnectTimeout = DefaultRequestTimeout;
    std::chrono::milliseconds ReadTimeout = DefaultRequestTimeout;
    std::chrono::milliseconds WriteTimeout = DefaultRequestTimeout;

    // All three at one figure: the client's time-out, so the worker is free again when it passes.
    static HttpTransportOptions Within(std::chrono::milliseconds timeout) {
        return {timeout, timeout, timeout};
    }
};

class HttpTransport final : public ITransport {
public:
    explicit HttpTransport(int port, HttpTransportOptions options = {});
    ~HttpTransport() override;

    WireResponse Send(const WireRequest& request) override;
    std::string Describe() const override;  // "the backend at 127.0.0.1:PORT"

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform::backend
