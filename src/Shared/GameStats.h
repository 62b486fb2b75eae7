#pragma once

// Limits by which the weapon detail pop-up divides a weapon's damage, reload speed and range, and
// its accuracy and rate of fire multiplied by 100, to fill its stat bars.

namespace Corvel::Shared {

struct GameStats {
    GameStats() = delete;

    static constexpr float MaxDamage = 352.35f;
    static constexpr float MaxAccuracy = 100.0f;
    static constexpr float MaxRange = 713.3f;
    static constexpr float MaxReloadSpeed = 3.2f;
    static constexpr float MaxFireRate = 378.1f;
};

}  // namespace Corvel::Shared
