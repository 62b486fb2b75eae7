/*
 * Plays the current mechanic on entry, ticks it and mirrors its playing state into the boss. The
 * agent stays stopped and the player ignored until OnExit undoes both.
 */
#include "Root/BossSystem/Bosses/States/NormalMechanic.h"

#include "Root/BossSystem/Boss.h"

namespace BossSystem::Bosses::States {

void NormalMechanic::OnEnter() {
    m_boss->CurrenStatus = BossFight::BossSystem::Status::NormalMech;
    m_boss->Log().Log("Enter Normal Mechanic");
    if (BossFight::BossSystem::BossMechanic* mechanic = m_boss->CurrentMechanic()) mechanic->PlayMechanic();
    m_boss->IgnorePlayer = true;
    if (platform::nav::NavMeshAgent* agent = m_boss->Agent()) agent->isStopped = true;
}

void NormalMechanic::Tick() {
    BossFight::BossSystem::BossMechanic* mechanic = m_boss->CurrentMechanic();
    if (mechanic == nullptr) return;
    mechanic->Tick();
    // Once the mechanic stops playing, this drops the flag that the boss's follow guards wait on.
    m_boss->IsInMechanic = mechanic->IsPlayingMechanic();
}

void NormalMechanic::OnExit() {
    m_boss->Log().Log("Exit Normal Mechanic");
    // Done before PhaseUp, so the call goes to the mechanic that was current before the phase
    // advanced.
    if (BossFight::BossSystem::BossMechanic* mechanic = m_boss->CurrentMechanic()) mechanic->ExitMechanic();
    if (platform::nav::NavMeshAgent* agent = m_boss->Agent()) agent->isStopped = false;
    m_boss->IgnorePlayer = false;
    m_boss->PhaseUp();
}

}  // namespace BossSystem::Bosses::States
