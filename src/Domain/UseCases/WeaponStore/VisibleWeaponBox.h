#pragma once

// Shows or hides one store box.
// An immutable value record: members set by the constructor; equal when every member is equal
// (a weapon by identity); text form "VisibleWeaponBox { Member = value, ... }".

#include <memory>
#include <string>
#include <utility>

#include "Domain/Services/EventDispatcher/ISignal.h"
#include "Entities/UserWeapon.h"
#include "Shared/WeaponBoxConfigurator.h"

namespace Corvel::Domain::UseCases::WeaponStore {

class VisibleWeaponBox final : public Services::EventDispatcher::ISignal {
public:
    VisibleWeaponBox(int instanceID, bool visible) : InstanceID(instanceID), Visible(visible) {}

    int InstanceID = 0;
    bool Visible = false;
    bool operator==(const VisibleWeaponBox& other) const {
        return InstanceID == other.InstanceID && Visible == other.Visible;
    }
    std::string ToString() const {
        return std::string("VisibleWeaponBox { ") + "InstanceID = " + std::to_string(InstanceID) +
               ", Visible = " + (Visible ? "True" : "False") + " }";
    }
};

}  // namespace Corvel::Domain::UseCases::WeaponStore
