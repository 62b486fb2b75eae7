#include "platform/backend/EmbeddedBackend.h"

namespace platform::backend {

EmbeddedBackend::EmbeddedBackend(EmbeddedBackendOptions options) {
    ServiceOptions service;
    service.DataFolder = options.DataFolder;
    service.ContentFolder = options.ContentFolder;
    service.AuthCodeVerifier = std::move(options.AuthCodeVerifier);
    service.Log = std::move(options.Log);
    service.Secret = ServerSecret::FromEnvironment();
    if (!service.Secret) service.Secret = ServerSecret::LoadOrCreate(options.DataFolder / SecretFileName);
    _service = std::make_unique<Service>(std::move(service));
    _transport = std::make_unique<InProcessTransport>(*_service);
}

}  // namespace platform::backend
