/*
 * Throws projectiles in timed volleys and counts them until the mechanic may end. Tick starts a
 * volley, Throw claims a marker and starts one routine per projectile, and AnimationDone in the
 * base class clears _waitAnimation, which lets the waiting routines fly.
 */
#include "Root/BossSystem/BossMechanics/BombDrop.h"

#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace BossSystem::BossMechanics {

void BombDrop::PlayMechanic() {
    _currentThrow = 0;
    _firing = 1;
    SetRangeIdle(true);
    m_timer = m_time;
}

bool BombDrop::IsPlayingMechanic() {
    return _currentThrow <= m_amountToThrow * m_multiplier && _firing > 0;
}

void BombDrop::Tick() {
    m_timer -= GetWorld().Loop().DeltaTime();
    // The timer keeps falling while the animation is awaited, so a late release can be followed by
    // the next volley at once.
    if (m_timer > 0.0f || _waitAnimation) return;
    if (_currentThrow >= m_amountToThrow * m_multiplier) {
        _firing = 0;
        return;
    }
    _waitAnimation = true;
    const int throws = _allowMultiple ? m_multiplier : 1;
    for (int n = 0; n < throws; ++n) {
        const int target = PickTarget();
        if (target != -1) Throw(target);
    }
    m_timer = m_time;
}

void BombDrop::Throw(int i) {
    // Taken before the next PickTarget of the same volley, so that one volley's throws get
    // different markers.
    TakeMarker(i);
    StartRoutine([this, i]() -> platform::async::Task<> {
        _firing += 1;
        _currentThrow += 1;
        co_await platform::async::EndOfUpdate();
        SetBossTrigger("SpecialFire");
        while (_waitAnimation)
            co_await platform::async::EndOfFrame();
        co_await Fly(i);
    });
}

void BombDrop::ExitMechanic() {
    SetRangeIdle(false);
}

void BombDrop::DescribeFields(platform::engine::ComponentTypeBuilder<BombDrop>& f) {
    DescribeArcThrowFields(f);
}

}  // namespace BossSystem::BossMechanics
