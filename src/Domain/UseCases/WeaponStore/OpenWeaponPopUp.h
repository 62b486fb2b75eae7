#pragma once

// A weapon was selected in the store.
// An immutable value record: members set by the constructor; equal when every member is equal
// (a weapon by identity); text form "OpenWeaponPopUp { Member = value, ... }".

#include <memory>
#include <string>
#include <utility>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "Entities/UserWeapon.h"
#include "Shared/WeaponBoxConfigurator.h"

namespace Corvel::Domain::UseCases::WeaponStore {

class OpenWeaponPopUp final : public Services::EventDispatcher::ISignal {
public:
    OpenWeaponPopUp(std::string weaponID) : WeaponID(std::move(weaponID)) {}

    std::string WeaponID;
    bool operator==(const OpenWeaponPopUp& other) const { return WeaponID == other.WeaponID; }
    std::string ToString() const {
        return std::string("OpenWeaponPopUp { ") + "WeaponID = " + WeaponID + " }";
    }
};

}  // namespace Corvel::Domain::UseCases::WeaponStore
