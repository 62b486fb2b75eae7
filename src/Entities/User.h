#pragma once

// The player's account record. The constructor stores its flag unchanged in IsAlreadyUser (the
// user repository passes the backend's stored "IsAlreadyUser", so it is true for a returning
// player); the wallet stays empty until SetUserWallet.

#include <string>
#include <utility>

#include "platform/json/Describe.h"

namespace Corvel::Entities {

class User {
public:
    bool IsAlreadyUser = false;  // read-only
    std::string UserWallet;

    User() = default;
    explicit User(bool isNewUser) : IsAlreadyUser(isNewUser) {}

    void SetUserWallet(std::string wallet) { UserWallet = std::move(wallet); }
};

}  // namespace Corvel::Entities

template <>
constexpr auto platform::json::Describe<Corvel::Entities::User>() {
    return platform::json::Record(
               "User",
               platform::json::ReadOnlyProperty("IsAlreadyUser", &Corvel::Entities::User::IsAlreadyUser),
               platform::json::Property("UserWallet", &Corvel::Entities::User::UserWallet))
        .BuiltByConstructor();
}
