/*
 * Throws volleys on a timer while the boss is shielded. Tick picks the targets, and Throw takes
 * each marker and starts a routine that waits for _waitAnimation to drop before the projectile
 * flies. The same flag holds Tick back, so no new volley starts while a release is awaited.
 */
#include "Root/BossSystem/BossMechanics/SpinFire.h"

#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace BossSystem::BossMechanics {

void SpinFire::SetShielded(bool shielded) {
    if (auto* status = _awakeStatus.Get()) status->SetAwake(!shielded);
    if (platform::engine::GameObject* shield = _bossShield.Get()) shield->SetActive(shielded);
}

void SpinFire::PlayMechanic() {
    _currentThrow = 0;
    SetShielded(true);
    SetRangeIdle(true);
    m_timer = m_time;
}

void SpinFire::Tick() {
    m_timer -= GetWorld().Loop().DeltaTime();
    // The timer keeps falling below zero during the wait, so an overdue volley goes out on the
    // first Tick that finds the flag down.
    if (m_timer > 0.0f || _waitAnimation) return;
    const int throws = _allowMultiple ? m_multiplier : 1;
    for (int n = 0; n < throws; ++n) {
        const int target = PickTarget();
        // A result of -1 skips this throw, but the volley is still counted below.
        if (target != -1) Throw(target);
    }
    _currentThrow += 1;
    m_timer = m_time;
}

void SpinFire::Throw(int i) {
    TakeMarker(i);
    StartRoutine([this, i]() -> platform::async::Task<> {
        SetBossTrigger("SpecialFire");
        _waitAnimation = true;
        while (_waitAnimation)
            co_await platform::async::EndOfFrame();
        if (_audioService != nullptr) _audioService->PlaySFX("FireBall");
        co_await Fly(i);
    });
}

void SpinFire::ExitMechanic() {
    SetShielded(false);
    SetRangeIdle(false);
}

void SpinFire::DescribeFields(platform::engine::ComponentTypeBuilder<SpinFire>& f) {
    f.Field("_awakeStatus", &SpinFire::_awakeStatus).Field("_bossShield", &SpinFire::_bossShield);
    DescribeArcThrowFields(f);
}

}  // namespace BossSystem::BossMechanics
