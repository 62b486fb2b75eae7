/*
 * Steers the boss's agent toward the player and raises IsInRange on arrival, which the boss's
 * guards read. OnEnter applies the mode, status and stopping distance given at construction, and
 * Tick then aims again and tests for arrival. A null agent or player skips the aiming, while mode
 * and status are still set.
 */
#include "Root/BossSystem/Bosses/States/ApproachState.h"

#include "Root/BossSystem/Boss.h"
#include "Root/BossSystem/Bosses/States/StateHelpers.h"

namespace BossSystem::Bosses::States {

ApproachState::ApproachState(BossFight::BossSystem::Boss& boss, bool isRange,
                             BossFight::BossSystem::Status status, float stoppingDistance,
                             std::string enterLine)
    : m_boss(&boss),
      m_navMeshAgent(boss.Agent()),
      _isRange(isRange),
      _status(status),
      _stoppingDistance(stoppingDistance),
      _enterLine(std::move(enterLine)) {}

void ApproachState::SamplePlayer() {
    platform::engine::GameObject* player = m_boss->Player();
    if (m_navMeshAgent == nullptr || player == nullptr) return;
    SendToNearestMeshPoint(*m_navMeshAgent, player->GetTransform().Position());
}

void ApproachState::OnEnter() {
    m_boss->SwapMode(_isRange);
    m_boss->CurrenStatus = _status;
    if (m_navMeshAgent != nullptr) m_navMeshAgent->stoppingDistance = _stoppingDistance;
    // Cleared so that an earlier arrival cannot satisfy a guard before this walk has ended.
    m_boss->IsInRange = false;
    m_boss->Log().Log(_enterLine);
    // Enable, aim, then release: a stopped agent thus does not set off toward an old destination.
    if (m_navMeshAgent != nullptr) m_navMeshAgent->SetEnabled(true);
    SamplePlayer();
    if (m_navMeshAgent != nullptr) m_navMeshAgent->isStopped = false;
}

void ApproachState::Tick() {
    SamplePlayer();
    if (m_navMeshAgent != nullptr && HasArrived(*m_navMeshAgent)) m_boss->IsInRange = true;
}

}  // namespace BossSystem::Bosses::States
