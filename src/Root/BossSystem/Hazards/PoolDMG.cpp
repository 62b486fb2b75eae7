/*
 * Hurts a player on entering the pool, then repeatedly while he stays, and removes the pool after
 * 15 seconds. Both trigger methods share m_time, the real time of the next allowed hit.
 */
#include "Root/BossSystem/Hazards/PoolDMG.h"

#include "Root/BossSystem/Hazards/HazardDamage.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"

namespace BossFight::BossSystem::Tools {

void PoolDMG::Start() {
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::WaitForSeconds(15.0f);
        Destroy(GetGameObject());
    });
}

void PoolDMG::OnTriggerEnter(platform::physics::Collider& other) {
    if (!other.CompareTag("Player")) return;
    // Entering at 10.0 costs 20 x m_multiplier and puts the first stay hit at 11.0.
    m_time = GetWorld().Loop().RealTime() + 1.0;
    SendPlayerDamage(other.GetGameObject(), 20.0f * m_multiplier, GetTransform());
}

void PoolDMG::OnTriggerStay(platform::physics::Collider& other) {
    if (!other.CompareTag("Player")) return;
    const double now = GetWorld().Loop().RealTime();
    // The epsilon accepts a frame that falls a hair before the due time.
    if (now + platform::loop::TimeEpsilon < m_time) return;
    SendPlayerDamage(other.GetGameObject(), 5.0f * m_multiplier, GetTransform());
    // Counted from this hit, not from the due time: a hit at 11.3 puts the next at 12.3, with no
    // catching up.
    m_time = now + 1.0;
}

void PoolDMG::DescribeFields(platform::engine::ComponentTypeBuilder<PoolDMG>& f) {
    f.Field("m_multiplier", &PoolDMG::m_multiplier);
}

}  // namespace BossFight::BossSystem::Tools
