#pragma once

// What the weapon pop-up shows for the selected weapon: the owned weapon (or a level-1 catalogue
// weapon when not owned), whether it sits in a slot, and whether the player lacks it.
// An immutable value record: members set by the constructor; equal when every member is equal
// (a weapon by identity); text form "SendProcessedDataWeaponPopUp { Member = value, ... }".

#include <memory>
#include <string>
#include <utility>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "Entities/UserWeapon.h"
#include "Shared/WeaponBoxConfigurator.h"

namespace Corvel::Domain::UseCases::WeaponStore {

class SendProcessedDataWeaponPopUp final : public Services::EventDispatcher::ISignal {
public:
    SendProcessedDataWeaponPopUp(std::shared_ptr<Entities::UserWeapon> userWeapon, bool isEquipped,
                                 bool locked)
        : UserWeapon(std::move(userWeapon)), IsEquipped(isEquipped), isLocked(locked) {}

    std::shared_ptr<Entities::UserWeapon> UserWeapon;
    bool IsEquipped = false;
    bool isLocked = false;
    bool operator==(const SendProcessedDataWeaponPopUp& other) const {
        return UserWeapon == other.UserWeapon && IsEquipped == other.IsEquipped && isLocked == other.isLocked;
    }
    std::string ToString() const {
        return std::string("SendProcessedDataWeaponPopUp { ") +
               "UserWeapon = " + (UserWeapon ? UserWeapon->WeaponId() : std::string("null")) +
               ", IsEquipped = " + (IsEquipped ? "True" : "False") +
               ", isLocked = " + (isLocked ? "True" : "False") + " }";
    }
};

}  // namespace Corvel::Domain::UseCases::WeaponStore
