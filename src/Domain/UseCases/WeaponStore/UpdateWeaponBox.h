#pragma once

// A success flag and a weapon for a box update (neither sent nor heard in the application).
// An immutable value record: members set by the constructor; equal when every member is equal
// (a weapon by identity); text form "UpdateWeaponBox { Member = value, ... }".

#include <memory>
#include <string>
#include <utility>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "Entities/UserWeapon.h"
#include "Shared/WeaponBoxConfigurator.h"

namespace Corvel::Domain::UseCases::WeaponStore {

class UpdateWeaponBox final : public Services::EventDispatcher::ISignal {
public:
    UpdateWeaponBox(bool success, std::shared_ptr<Entities::UserWeapon> userWeapon)
        : Success(success), UserWeapon(std::move(userWeapon)) {}

    bool Success = false;
    std::shared_ptr<Entities::UserWeapon> UserWeapon;
    bool operator==(const UpdateWeaponBox& other) const {
        return Success == other.Success && UserWeapon == other.UserWeapon;
    }
    std::string ToString() const {
        return std::string("UpdateWeaponBox { ") + "Success = " + std::string(Success ? "True" : "False") +
               ", UserWeapon = " + (UserWeapon ? UserWeapon->WeaponId() : std::string("null")) + " }";
    }
};

}  // namespace Corvel::Domain::UseCases::WeaponStore
