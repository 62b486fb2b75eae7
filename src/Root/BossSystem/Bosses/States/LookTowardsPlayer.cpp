/*
 * Marks the boss as looking at the player on entry, then turns its transform a little each Tick.
 * Without a player the boss keeps its heading.
 */
#include "Root/BossSystem/Bosses/States/LookTowardsPlayer.h"

#include "Root/BossSystem/Boss.h"
#include "Root/BossSystem/BossGeometry.h"
#include "platform/engine/World.h"

namespace BossSystem::Bosses::States {

void LookTowardsPlayer::OnEnter() {
    m_boss->CurrenStatus = BossFight::BossSystem::Status::LookPlayer;
}

void LookTowardsPlayer::Tick() {
    platform::engine::GameObject* player = m_boss->Player();
    if (player == nullptr) return;
    // With a frame of 0.02 s the factor is 7 x 0.02 = 0.14.
    BossFight::BossSystem::TurnToward(m_boss->GetTransform(), player->GetTransform().Position(),
                                      rotSpeed * m_boss->GetWorld().Loop().DeltaTime());
}

}  // namespace BossSystem::Bosses::States
