/*
 * Plays a repeating three-step attack while turning the boss toward the player. OnEnter plays step
 * 1 at once and sets the timer, and Tick plays the next step when it runs out. OnExit drops the
 * flags OnEnter raised.
 */
#include "Root/BossSystem/Bosses/States/BasicAttackState.h"

#include "Root/BossSystem/Boss.h"
#include "Root/BossSystem/BossGeometry.h"
#include "platform/engine/World.h"

namespace BossSystem::Bosses::States {

void BasicAttackState::OnEnter() {
    m_boss->SwapMode(_isRange);
    m_boss->CurrenStatus = _status;
    m_boss->SetAttack(true);
    m_boss->SetCombo(true);
    *_comboMultiplier = 1;
    m_boss->DoAttackAnimation(1);
    m_timeToWait = TIME_TO_ATK;
}

void BasicAttackState::Tick() {
    const float dt = m_boss->GetWorld().Loop().DeltaTime();
    if (platform::engine::GameObject* player = m_boss->Player())
        BossFight::BossSystem::TurnToward(m_boss->GetTransform(), player->GetTransform().Position(),
                                          rotSpeed * dt);
    m_timeToWait -= dt;
    if (m_timeToWait > 0.0f) return;
    // Set to the full wait, not added to, so one slow frame gives one swing.
    m_timeToWait = TIME_TO_ATK;
    *_comboMultiplier += 1;
    // The steps run 1, 2, 3, 1, as 4 wraps.
    if (*_comboMultiplier > 3) *_comboMultiplier = 1;
    m_boss->DoAttackAnimation(*_comboMultiplier);
}

void BasicAttackState::OnExit() {
    m_boss->SetAttack(false);
    m_boss->SetCombo(false);
}

}  // namespace BossSystem::Bosses::States
