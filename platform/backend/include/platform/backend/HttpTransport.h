#pragma once

// Reaches a corvel-backend process over HTTP on 127.0.0.1. One keep-alive connection; Send calls
// are carried out one after another (the client's worker is the only caller). Requests are never
// repeated on their own: a request whose answer is lost fails with ServiceUnreachable, since
// repeating a currency change could apply it twice.

#include <chrono>
#include <memory>

#include "platform/backend/Transport.h"

namespace platform::backend {

struct HttpTransportOptions {
    std::chrono::milliseconds ConnectTimeout{2000};
    std::chrono::milliseconds ReadTimeout{10000};
    std::chrono::milliseconds WriteTimeout{10000};
};

class HttpTransport final : public ITransport {
public:
    explicit HttpTransport(int port, HttpTransportOptions options = {});
    ~HttpTransport() override;

    WireResponse Send(const WireRequest& request) override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform::backend
