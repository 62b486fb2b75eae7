/*
 * Switches the muzzle flash renderer on and lets a routine of this component switch it off again.
 */
#include "Root/Player/Enemies/EnemyMuzzleFlash.h"

#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

void EnemyMuzzleFlash::Flash() {
    auto* flash = _MuzzleFlashRenderer.Get();
    // Checked before the renderer is switched on, so an inactive enemy is not left with a flash
    // showing.
    if (flash == nullptr || !GetGameObject().ActiveInHierarchy()) return;
    flash->SetEnabled(true);
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::Delay(50, GetWorld().Loop());
        // Looked up again because the renderer may have been destroyed during the wait.
        if (auto* f = _MuzzleFlashRenderer.Get()) f->SetEnabled(false);
    });
}

void EnemyMuzzleFlash::DeclareMessages(platform::engine::MessageBinder& m) {
    Behaviour::DeclareMessages(m);
    m.On("Flash", &EnemyMuzzleFlash::Flash);
}

void EnemyMuzzleFlash::DescribeFields(platform::engine::ComponentTypeBuilder<EnemyMuzzleFlash>& f) {
    f.Field("_MuzzleFlashRenderer", &EnemyMuzzleFlash::_MuzzleFlashRenderer)
        .Method("Flash", &EnemyMuzzleFlash::Flash);
}
