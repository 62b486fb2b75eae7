#pragma once

// Moves one store box (by the instance id of its view) to the front of its column.
// An immutable value record: members set by the constructor; equal when every member is equal
// (a weapon by identity); text form "SortWeaponBox { Member = value, ... }".

#include <memory>
#include <string>
#include <utility>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "Entities/UserWeapon.h"
#include "Shared/WeaponBoxConfigurator.h"

namespace Corvel::Domain::UseCases::WeaponStore {

class SortWeaponBox final : public Services::EventDispatcher::ISignal {
public:
    SortWeaponBox(int instanceID) : InstanceID(instanceID) {}

    int InstanceID = 0;
    bool operator==(const SortWeaponBox& other) const { return InstanceID == other.InstanceID; }
    std::string ToString() const {
        return std::string("SortWeaponBox { ") + "InstanceID = " + std::to_string(InstanceID) + " }";
    }
};

}  // namespace Corvel::Domain::UseCases::WeaponStore
