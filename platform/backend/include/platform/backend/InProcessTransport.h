#pragma once

// Hands requests straight to a Service in the same process: no port is opened. The requests and
// answers are the same texts the HTTP transport carries, so both take the same road through the
// service. Thread-safe; the service must outlive the transport.

#include "platform/backend/Service.h"
#include "platform/backend/Transport.h"

namespace platform::backend {

class InProcessTransport final : public ITransport {
public:
    explicit InProcessTransport(Service& service) : _service(service) {}
    WireResponse Send(const WireRequest& request) override { return _service.Handle(request); }
    std::string Describe() const override { return "the backend in this process"; }

private:
    Service& _service;
};

}  // namespace platform::backend
