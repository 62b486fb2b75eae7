/*
 * Works as a one-shot timer: SetLife clears isFirstTime, then starts a routine that waits on the
 * world's loop and switches the object off.
 */
#include "Root/DungeonStuff/DebrisController.h"

#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::DungeonStuff {

void DebrisController::SetLife() {
    // A call on an inactive object returns with isFirstTime still set, so a later call can start
    // the countdown.
    if (!isFirstTime || !GetGameObject().ActiveInHierarchy()) return;
    isFirstTime = false;
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::WaitForSeconds(lifeTime, GetWorld().Loop());
        GetGameObject().SetActive(false);
    });
}

void DebrisController::DescribeFields(platform::engine::ComponentTypeBuilder<DebrisController>& f) {
    f.Field("lifeTime", &DebrisController::lifeTime)
        .Field("isFirstTime", &DebrisController::isFirstTime)
        .Method("SetLife", &DebrisController::SetLife);
}

}  // namespace ZQ::Scripts::Root::DungeonStuff
