#pragma once

// A per-player record (UserGateway, key "IsAlreadyUser"), stored in the extended JSON form, e.g.
// {"IsAlready":true}. Built whole by its constructor; members read-only.
// IsAlready: the player has been set up before; absent or false means a new player.

#include "App/Services/Server/Gateway/IDataTransferObject.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class IsAlreadyUser final : public IDataTransferObject {
public:
    bool IsAlready = false;

    IsAlreadyUser() = default;
    explicit IsAlreadyUser(bool isAlready) : IsAlready(isAlready) {}
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::IsAlreadyUser>() {
    using R = Corvel::App::Services::Server::Gateway::IsAlreadyUser;
    return platform::json::Record("IsAlreadyUser",
                                  platform::json::ReadOnlyProperty("IsAlready", &R::IsAlready))
        .BuiltByConstructor();
}
