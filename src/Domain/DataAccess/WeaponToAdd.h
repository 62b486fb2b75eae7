#pragma once

// A request to grant one weapon: the catalogue item id, the grant note stored with the backend
// grant, and the state the new inventory item starts with.

#include <string>
#include <utility>

#include "Entities/WeaponState.h"

namespace Corvel::Domain::DataAccess {

class WeaponToAdd {
public:
    static constexpr const char* InitialUnitsAnnotation = "Initial Weapons";
    static constexpr const char* InitialExtraPurchase = "Purchase cube Weapons";

    std::string Id;
    std::string Annotation;
    Entities::WeaponState weaponState;

    WeaponToAdd(std::string id, std::string annotation, Entities::WeaponState weaponState)
        : Id(std::move(id)), Annotation(std::move(annotation)), weaponState(std::move(weaponState)) {}
};

}  // namespace Corvel::Domain::DataAccess
