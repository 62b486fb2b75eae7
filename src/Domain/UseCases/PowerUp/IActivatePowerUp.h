#pragma once

// How a pickup (or a rewarded offer) switches a power-up on. Main thread only.

#include <string>

namespace Corvel::Domain::UseCases::PowerUp {

class IActivatePowerUp {
public:
    virtual ~IActivatePowerUp() = default;

    // powerUpId is the power-up asset's name. Activating an active power-up restarts its countdown
    // (and adds a stack when it stacks with itself). An id that names no power-up changes nothing.
    virtual void ActivatePowerUp(const std::string& powerUpId) = 0;
};

}  // namespace Corvel::Domain::UseCases::PowerUp
