#pragma once

// The two numbers combat reads from the power-ups active in the running level, on every hit.

namespace Corvel::Domain::UseCases::PowerUp {

class IPowerUp {
public:
    virtual ~IPowerUp() = default;
    // Factor on the damage of the player's shots: 1 without a damage power-up, 999999 while a
    // one-hit power-up is active.
    virtual float GetBulletDamageModifier() = 0;
    // Factor on the damage the player takes: 0 under a shield, otherwise 1 minus the summed
    // reductions, never below 0.01 (1 with none active).
    virtual float GetDamageReductionModifier() = 0;
};

}  // namespace Corvel::Domain::UseCases::PowerUp
