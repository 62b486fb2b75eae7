#pragma once

// The level's driver of the power-up clocks. Main thread only.

namespace Corvel::Domain::UseCases::PowerUp {

class IPowerUpSystem {
public:
    virtual ~IPowerUpSystem() = default;

    // Advances every countdown by deltaTime seconds (scaled game time); a countdown at 0 or below expires.
    virtual void TickTimers(float deltaTime) = 0;
    // Ends every active power-up, permanent ones included.
    virtual void ResetPowerUps() = 0;
};

}  // namespace Corvel::Domain::UseCases::PowerUp
