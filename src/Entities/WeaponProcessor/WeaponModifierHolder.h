#pragma once

// The multipliers a weapon's bought modifiers apply to its damage, fire rate and range; 1 means
// no effect. A value type.

namespace Corvel::Entities::WeaponProcessor {

struct WeaponModifierHolder {
    float DamageMultiplier = 1.0f;
    float FireRateMultiplier = 1.0f;
    float RangeMultiplier = 1.0f;

    bool operator==(const WeaponModifierHolder&) const = default;
};

}  // namespace Corvel::Entities::WeaponProcessor
