/*
 * Start looks up the collider and passes a reference to it into a detached one-second wait, which
 * captures nothing of the helper itself and checks the reference before enabling.
 */
#include "Root/Player/Enemies/HeadShotEnemyHelper.h"

#include "platform/async/Waits.h"
#include "platform/engine/World.h"

namespace {

platform::async::Task<> Arm(platform::engine::ObjectRef<platform::physics::BoxCollider> collider,
                            platform::loop::MainLoop& loop) {
    co_await platform::async::Delay(1000, loop);
    if (auto* c = collider.Get()) c->SetEnabled(true);
}

}  // namespace

void HeadShotEnemyHelper::Start() {
    _boxCollider = GetComponent<platform::physics::BoxCollider>();
    Arm(_boxCollider, GetWorld().Loop()).Forget();
}
