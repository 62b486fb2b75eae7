#pragma once

namespace BossFight::BossSystem {

// What a scripted boss is doing; written by its states on entry.
enum class Status : int {
    Idle = 0,
    GoMelee = 1,
    GoRange = 2,
    BMelee = 3,
    BRange = 4,
    LookPlayer = 5,
    MiddleMech = 6,
    NormalMech = 7,
};

}  // namespace BossFight::BossSystem
