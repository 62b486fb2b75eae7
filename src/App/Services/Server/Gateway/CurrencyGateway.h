#pragma once

// A preferences-store gateway of the balances (key "CurrencyHolder", runtime JSON form). Bound
// nowhere: the wallet lives on the backend (CurrencyRepository).

#include "App/Services/Server/Gateway/LocalGateway.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::Server::Gateway {

class CurrencyGateway final : public LocalGateway {
public:
    using LocalGateway::LocalGateway;

protected:
    void InitializeType(KeyTable& typeToKey) override;
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
struct platform::di::Inject<Corvel::App::Services::Server::Gateway::CurrencyGateway> {
    using Args =
        platform::di::Args<platform::engine::Preferences, Corvel::Domain::Services::Serializer::ISerializer,
                           Corvel::Domain::Services::Debug::IDebugService>;
};
