#pragma once

// IPlayerActionSwitch: what the boss cut scene needs of the player's root component: switching the
// player's action map "Player" off while the scene plays and on again afterwards. The player's
// root component implements it; the cut scene finds it on the player object it is given.

namespace BossFight::BossSystem {

class IPlayerActionSwitch {
public:
    virtual ~IPlayerActionSwitch() = default;
    virtual void EnablePlayerActions() = 0;
    virtual void DisablePlayerActions() = 0;
};

}  // namespace BossFight::BossSystem
