#pragma once

// What combat reads of the active power-ups, on every hit. Main thread only.

namespace Corvel::Domain::UseCases::PowerUp {

class IPowerUp {
public:
    virtual ~IPowerUp() = default;

    // Factor on bullet damage: 1 without a damage power-up, 999999 while a one-hit-KO one is active.
    virtual float GetBulletDamageModifier() = 0;
    // Factor on damage taken, in [0.01, 1]; 0 while a shield is active.
    virtual float GetDamageReductionModifier() = 0;
};

}  // namespace Corvel::Domain::UseCases::PowerUp
