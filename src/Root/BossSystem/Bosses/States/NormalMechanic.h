#pragma once

// An in-place mechanic (type 1): played where the boss stands with its agent stopped, ticked every
// frame; leaving the state ends the mechanic and advances the boss's phase, whichever way it is left.

#include "Root/BossSystem/Utils/IState.h"

namespace BossFight::BossSystem {
class Boss;
}

namespace BossSystem::Bosses::States {

class NormalMechanic final : public UIScripts::Utils::IState {
public:
    explicit NormalMechanic(BossFight::BossSystem::Boss& boss) : m_boss(&boss) {}
    void Tick() override;
    void OnEnter() override;
    void OnExit() override;
    void UpdateMe() override {}

private:
    BossFight::BossSystem::Boss* m_boss;
};

}  // namespace BossSystem::Bosses::States
