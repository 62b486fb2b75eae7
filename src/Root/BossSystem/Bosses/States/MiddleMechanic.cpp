/*
 * Runs a mechanic in two stages, parted by the arrive flag: the walk, then the play. IsInMechanic
 * is left as it was during the walk and follows the mechanic from arrival on.
 */
#include "Root/BossSystem/Bosses/States/MiddleMechanic.h"

#include "Root/BossSystem/Boss.h"
#include "Root/BossSystem/Bosses/States/StateHelpers.h"

namespace BossSystem::Bosses::States {

// The agent is read once here, so one given to the boss later would not reach this state.
MiddleMechanic::MiddleMechanic(BossFight::BossSystem::Boss& boss)
    : m_boss(&boss), m_navMeshAgent(boss.Agent()) {}

void MiddleMechanic::OnEnter() {
    m_boss->CurrenStatus = BossFight::BossSystem::Status::MiddleMech;
    // The same state object serves every entry; a flag left from the last run would skip both the
    // walk and PlayMechanic.
    arrive = false;
    m_boss->Log().Log("Enter Middle Mechanic");
    BossFight::BossSystem::BossMechanic* mechanic = m_boss->CurrentMechanic();
    if (m_navMeshAgent != nullptr) {
        if (mechanic != nullptr)
            if (platform::engine::Transform* marker = mechanic->GetMarker())
                SendToNearestMeshPoint(*m_navMeshAgent, marker->Position());
        m_navMeshAgent->isStopped = false;
    }
    m_boss->IgnorePlayer = true;
}

void MiddleMechanic::Tick() {
    BossFight::BossSystem::BossMechanic* mechanic = m_boss->CurrentMechanic();
    if (mechanic == nullptr) return;
    // The flag keeps PlayMechanic to one call per entry.
    if (!arrive && m_navMeshAgent != nullptr && HasArrived(*m_navMeshAgent)) {
        m_navMeshAgent->isStopped = true;
        mechanic->PlayMechanic();
        arrive = true;
    }
    if (!arrive) return;
    m_boss->LookAtArenaCenter();
    mechanic->Tick();
    // A false here lets the boss's follow guards leave this state.
    m_boss->IsInMechanic = mechanic->IsPlayingMechanic();
}

void MiddleMechanic::OnExit() {
    if (BossFight::BossSystem::BossMechanic* mechanic = m_boss->CurrentMechanic()) mechanic->ExitMechanic();
    if (m_navMeshAgent != nullptr) m_navMeshAgent->isStopped = false;
    m_boss->IgnorePlayer = false;
}

}  // namespace BossSystem::Bosses::States
