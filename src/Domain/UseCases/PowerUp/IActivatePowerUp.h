#pragma once

#include <string>

namespace Corvel::Domain::UseCases::PowerUp {

class IActivatePowerUp {
public:
    virtual ~IActivatePowerUp() = default;
    // Activates the power-up with that id (the library hash text), or refreshes it when active.
    virtual void ActivatePowerUp(const std::string& powerUpId) = 0;
};

}  // namespace Corvel::Domain::UseCases::PowerUp
