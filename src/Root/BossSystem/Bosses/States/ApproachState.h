#pragma once

// The walk toward the player shared by GoToAttackRange and GoToMeleeAttackRange: the destination
// follows the player's nearest mesh point every frame, and IsInRange turns true on arrival (it is
// not cleared during the state).

#include <string>

#include "Root/BossSystem/Status.h"
#include "Root/BossSystem/Utils/IState.h"

namespace BossFight::BossSystem {
class Boss;
}

namespace platform::nav {
class NavMeshAgent;
}

namespace BossSystem::Bosses::States {

class ApproachState : public UIScripts::Utils::IState {
public:
    void Tick() override;
    void OnEnter() override;
    void OnExit() override {}
    void UpdateMe() override {}

protected:
    ApproachState(BossFight::BossSystem::Boss& boss, bool isRange, BossFight::BossSystem::Status status,
                  float stoppingDistance, std::string enterLine);

    BossFight::BossSystem::Boss* m_boss;
    platform::nav::NavMeshAgent* m_navMeshAgent;  // the boss's agent, taken at construction

private:
    void SamplePlayer();

    bool _isRange;
    BossFight::BossSystem::Status _status;
    float _stoppingDistance;  // metres: the agent's stopping distance
    std::string _enterLine;
};

}  // namespace BossSystem::Bosses::States
