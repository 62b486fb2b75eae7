#pragma once

#include "Root/BossSystem/Utils/IState.h"

namespace BossFight::BossSystem {
class Boss;
}

namespace BossSystem::Bosses::States {

// Turns toward the player (factor 7 x frame time per frame).
class LookTowardsPlayer final : public UIScripts::Utils::IState {
public:
    explicit LookTowardsPlayer(BossFight::BossSystem::Boss& boss) : m_boss(&boss) {}
    void Tick() override;
    void OnEnter() override;
    void OnExit() override {}
    void UpdateMe() override {}

private:
    BossFight::BossSystem::Boss* m_boss;
    float rotSpeed = 7.0f;  // per second: the share of the turn toward the player taken, times the frame time
};

}  // namespace BossSystem::Bosses::States
