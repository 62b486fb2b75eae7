#pragma once

// The basic attack shared by BasicMeleeAttack and BasicRangeAttack: a basic hit, then two combo
// follow-ups and the basic hit again, one second apart (frame time), turning toward the player.
// The combo multiplier is one counter per attack class for the whole program (every boss shares
// it); entering the state sets it back to 1.

#include "Root/BossSystem/Status.h"
#include "Root/BossSystem/Utils/IState.h"

namespace BossFight::BossSystem {
class Boss;
}

namespace BossSystem::Bosses::States {

class BasicAttackState : public UIScripts::Utils::IState {
public:
    static constexpr float TIME_TO_ATK = 1.0f;

    void Tick() override;
    void OnEnter() override;
    void OnExit() override;
    void UpdateMe() override {}

protected:
    BasicAttackState(BossFight::BossSystem::Boss& boss, bool isRange, BossFight::BossSystem::Status status,
                     int& comboMultiplier)
        : m_boss(&boss), _isRange(isRange), _status(status), _comboMultiplier(&comboMultiplier) {}

    BossFight::BossSystem::Boss* m_boss;
    float rotSpeed = 3.0f;  // per second: the share of the turn toward the player taken, times the frame time
    float m_timeToWait = 0.0f;  // seconds to the next swing

private:
    bool _isRange;
    BossFight::BossSystem::Status _status;
    int* _comboMultiplier;
};

}  // namespace BossSystem::Bosses::States
