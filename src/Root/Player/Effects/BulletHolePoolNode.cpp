/*
 * Gives a bullet hole a limited life: each enable starts a wait, and its end releases the object
 * to the pool that made it.
 */
#include "Root/Player/Effects/BulletHolePoolNode.h"

#include "Root/Player/Core/PoolKit.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"

namespace ZQ::Scripts::Root::Player {

void BulletHolePoolNode::OnEnable() {
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::WaitForSeconds(PoolKit::ItemLife);
        OnBulletHoleLifeEnd();
    });
}

void BulletHolePoolNode::OnBulletHoleLifeEnd() {
    // A decal that no pool manager set up has no pool and stays in the scene.
    if (Pool != nullptr)
        Pool->Release(platform::engine::ObjectRef<platform::engine::GameObject>(&GetGameObject()));
}

}  // namespace ZQ::Scripts::Root::Player
