#pragma once

// Adds the box of one catalogue weapon to the store grid (no sender in the application).
// An immutable value record: members set by the constructor; equal when every member is equal
// (a weapon by identity); text form "AddWeaponToStore { Member = value, ... }".

#include <memory>
#include <string>
#include <utility>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "Entities/UserWeapon.h"
#include "Shared/WeaponBoxConfigurator.h"

namespace Corvel::Domain::UseCases::WeaponStore {

class AddWeaponToStore final : public Services::EventDispatcher::ISignal {
public:
    AddWeaponToStore(std::string weaponID) : WeaponID(std::move(weaponID)) {}

    std::string WeaponID;
    bool operator==(const AddWeaponToStore& other) const { return WeaponID == other.WeaponID; }
    std::string ToString() const {
        return std::string("AddWeaponToStore { ") + "WeaponID = " + WeaponID + " }";
    }
};

}  // namespace Corvel::Domain::UseCases::WeaponStore
