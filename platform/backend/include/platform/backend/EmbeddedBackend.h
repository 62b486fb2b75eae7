#pragma once

// The service as the game runs it by default: inside the game process, on a data folder under the
// game's persistent data folder, reached through the in-process transport. The server secret is
// kept in <DataFolder>/server-secret (mode 0600), made with a random value on the first start;
// the environment variable CORVEL_BACKEND_SECRET, when set, takes its place.

#include <filesystem>
#include <memory>

#include "platform/backend/InProcessTransport.h"
#include "platform/backend/Service.h"

namespace platform::backend {

struct EmbeddedBackendOptions {
    std::filesystem::path DataFolder;     // e.g. <persistent data folder>/backend
    std::filesystem::path ContentFolder;  // content/backend
    std::shared_ptr<IAuthCodeVerifier> AuthCodeVerifier;
    LogSink Log;
};

class EmbeddedBackend {
public:
    static constexpr const char* SecretFileName = "server-secret";

    // Starts the service; throws ServiceStartError or SecretError.
    explicit EmbeddedBackend(EmbeddedBackendOptions options);

    Service& GetService() { return *_service; }
    ITransport& Transport() { return *_transport; }

private:
    std::unique_ptr<Service> _service;
    std::unique_ptr<InProcessTransport> _transport;
};

}  // namespace platform::backend
