#pragma once

// A preferences-store gateway of the balances (key "CurrencyHolder", runtime JSON form). Bound
// nowhere: the wallet lives on the backend (CurrencyRepository).

#include "App/Services/Server/Gateway/LocalGateway.h"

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
    using Args = Corvel::App::Services::Server::Gateway::LocalGatewayArgs<
        Corvel::Domain::Services::Serializer::ISerializer>;
};
