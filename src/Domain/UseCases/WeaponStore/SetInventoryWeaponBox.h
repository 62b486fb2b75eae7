#pragma once

// The configuration of an inventory box (neither sent nor heard in the application).
// An immutable value record: members set by the constructor; equal when every member is equal
// (a weapon by identity); text form "SetInventoryWeaponBox { Member = value, ... }".

#include <memory>
#include <string>
#include <utility>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "Entities/UserWeapon.h"
#include "Shared/WeaponBoxConfigurator.h"

namespace Corvel::Domain::UseCases::WeaponStore {

class SetInventoryWeaponBox final : public Services::EventDispatcher::ISignal {
public:
    SetInventoryWeaponBox(Shared::WeaponBoxConfigurator boxConfigurator)
        : BoxConfigurator(std::move(boxConfigurator)) {}

    Shared::WeaponBoxConfigurator BoxConfigurator;
    bool operator==(const SetInventoryWeaponBox& other) const {
        return BoxConfigurator == other.BoxConfigurator;
    }
    std::string ToString() const {
        return std::string("SetInventoryWeaponBox { ") + "BoxConfigurator = " + BoxConfigurator.ToString() +
               " }";
    }
};

}  // namespace Corvel::Domain::UseCases::WeaponStore
