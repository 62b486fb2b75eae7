/*
 * Carries out an enemy's death in two detached coroutines. Start gathers the colliders, bodies and
 * scene helpers and listens for the package's death event. CountDeath starts RunDeath, which
 * reports the kill, drops the cubes, raises the death trigger and hides the enemy, then hands the
 * slower physics shutdown to FreezeBody.
 */
#include "Root/Player/Enemies/EnemyDeathCount.h"

#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"

namespace {

// The lists are taken by value, so the coroutine owns its copies and still works when the enemy
// component is destroyed during the wait.
platform::async::Task<> FreezeBody(
    std::vector<platform::engine::ObjectRef<platform::physics::Collider>> colliders,
    std::vector<platform::engine::ObjectRef<platform::physics::Rigidbody>> bodies,
    platform::loop::MainLoop& loop) {
    co_await platform::async::Delay(2000, loop);
    for (const auto& c : colliders)
        if (auto* collider = c.Get()) collider->SetEnabled(false);
    for (const auto& b : bodies) {
        if (auto* body = b.Get()) {
            // With its colliders off, a dynamic body would fall through the floor, so it is taken
            // out of the simulation in the same step.
            body->SetIsKinematic(true);
            body->SetUseGravity(false);
        }
    }
}

platform::async::Task<> RunDeath(platform::engine::ObjectRef<EnemyDeathCount> self,
                                 platform::loop::MainLoop& loop) {
    using ZQ::Scripts::Root::Player::ILevelManager;
    platform::engine::ObjectRef<ILevelManager> levelManager;
    // Looked up before the yield, while the enemy still gives access to its world.
    if (auto* me = self.Get()) levelManager = me->GetWorld().FindObjectOfType<ILevelManager>();
    co_await platform::async::Delay(0, loop);
    EnemyDeathCount* me = self.Get();
    // An enemy destroyed during the yield is neither counted nor given a cube burst.
    if (me == nullptr) co_return;
    if (auto* hub = levelManager.Get()) hub->OneEnemyDown();
    std::shared_ptr<platform::render::Material> material;
    if (auto* body = me->_renderer.Get()) material = body->GetMaterial();  // may be none
    if (auto* pickups = me->_pickupManager.Get()) {
        pickups->EnemyExplosion(me->GetTransform().Position(), material);
    } else {
        me->Log().LogWarning("EnemyDeathCount: no cube pickup manager in the scene, '" + me->Name() +
                             "' drops none");
    }
    if (auto* body = me->_renderer.Get()) body->SetEnabled(false);
    me->_deathTrigger.Raise();
    if ((me = self.Get()) == nullptr) co_return;  // a listener may have removed the enemy
    if (auto* n = me->neck.Get()) n->SetActive(false);
    if (auto* w = me->weapon.Get()) w->SetActive(false);
    FreezeBody(me->allColliders, me->allRigidbodies, loop).Forget();
    // The enemy's own box collider goes off at once; its other colliders stay on until
    // FreezeBody's wait is over.
    if (auto* box = me->GetComponent<platform::physics::BoxCollider>()) box->SetEnabled(false);
    if (auto* marker = me->_miniMapEntity.Get()) me->Destroy(*marker);
}

}  // namespace

void EnemyDeathCount::Start() {
    // Gathered once, so a collider or body added to the enemy later is not frozen at death.
    for (auto* c : GetComponentsInChildren<platform::physics::Collider>())
        allColliders.emplace_back(c);
    for (auto* b : GetComponentsInChildren<platform::physics::Rigidbody>())
        allRigidbodies.emplace_back(b);
    _miniMapEntity = GetComponent<platform::render::MinimapEntity>();
    _pickupManager = GetWorld().FindObjectOfType<ZQ::Scripts::Root::Player::ICubePickupManager>();
    _events = GetComponent<platform::npcai::NpcEvents>();
    if (auto* events = _events.Get()) events->DeathEvent.Add([this] { CountDeath(); }, this);
}

void EnemyDeathCount::OnDestroy() {
    // The listener captures `this`, so it must be gone before the component is; the owner key
    // given to Add finds it again.
    if (auto* events = _events.Get()) events->DeathEvent.RemoveAll(this);
}

void EnemyDeathCount::CountDeath() {
    RunDeath(platform::engine::ObjectRef<EnemyDeathCount>(this), GetWorld().Loop()).Forget();
}

void EnemyDeathCount::DescribeFields(platform::engine::ComponentTypeBuilder<EnemyDeathCount>& f) {
    f.Field("_renderer", &EnemyDeathCount::_renderer)
        .Field("neck", &EnemyDeathCount::neck)
        .Field("weapon", &EnemyDeathCount::weapon)
        .Field("DeathTrigger", &EnemyDeathCount::_deathTrigger)
        .Method("CountDeath", &EnemyDeathCount::CountDeath);
}
