#pragma once

// A walk-to mechanic (type 0): the boss walks to the mechanic's marker (its nearest mesh point),
// plays the mechanic on arrival and from that frame on faces the arena centre, ticks it and copies
// IsPlayingMechanic into the boss's IsInMechanic. The mechanic is the boss's current one at each
// call; without one the state only walks nowhere and waits.

#include "Root/BossSystem/Utils/IState.h"

namespace BossFight::BossSystem {
class Boss;
}

namespace platform::nav {
class NavMeshAgent;
}

namespace BossSystem::Bosses::States {

class MiddleMechanic final : public UIScripts::Utils::IState {
public:
    explicit MiddleMechanic(BossFight::BossSystem::Boss& boss);
    void Tick() override;
    void OnEnter() override;
    void OnExit() override;
    void UpdateMe() override {}

private:
    BossFight::BossSystem::Boss* m_boss;
    platform::nav::NavMeshAgent* m_navMeshAgent;
    bool arrive = false;
};

}  // namespace BossSystem::Bosses::States
