#pragma once

// The power-up catalogue, loaded at start-up. A power-up's id is the string hash of its asset's
// name. Bound under InjectionReferences::PowerUp (139). Main thread only.

#include <vector>

#include "Entities/PowerUp/PowerUpEntity.h"

namespace Corvel::Domain::DataAccess {

class IPowerUpDataAccess {
public:
    virtual ~IPowerUpDataAccess() = default;

    // A new list, in the library's order.
    virtual std::vector<Entities::PowerUp::PowerUpEntity> GetAllPowerUps() const = 0;
    // An id without a power-up raises KeyNotFoundException.
    virtual const Entities::PowerUp::PowerUpEntity& GetPowerUpById(int id) const = 0;
};

}  // namespace Corvel::Domain::DataAccess
