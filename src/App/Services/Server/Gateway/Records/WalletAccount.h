#pragma once

// A per-player record (UserGateway, key "WallerAccount"), stored in the extended JSON form, e.g.
// {"Account":"..."}. Built whole by its constructor; members read-only.
// Account: the player's wallet account text.

#include <string>
#include <utility>

#include "App/Services/Server/Gateway/IDataTransferObject.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class WalletAccount final : public IDataTransferObject {
public:
    std::string Account;

    WalletAccount() = default;
    explicit WalletAccount(std::string account) : Account(std::move(account)) {}
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::WalletAccount>() {
    using R = Corvel::App::Services::Server::Gateway::WalletAccount;
    return platform::json::Record("WalletAccount", platform::json::ReadOnlyProperty("Account", &R::Account))
        .BuiltByConstructor();
}
