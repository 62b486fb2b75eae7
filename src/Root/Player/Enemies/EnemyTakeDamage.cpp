/*
 * Handles what surrounds an enemy's hits and death: the red flash, the alert to nearby enemies and
 * the record of the defeat. OnTakeDamage and the package's damage event both lead to
 * StartHitRoutine, which ends in AwareOtherEnemies; the death event leads to SendEnemyDefData. The
 * two event handlers use damageAmount and enemyDefeatedData, so they see whatever the last
 * OnTakeDamage call left there.
 */
#include "Root/Player/Enemies/EnemyTakeDamage.h"

#include "Root/Player/Core/IPlayerController.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/npcai/NpcItems.h"
#include "platform/npcai/NpcSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/render/Color.h"
#include "platform/render/Material.h"

namespace ZQ::Scripts::Root::Player {

namespace {

constexpr platform::render::Color Red{1.0f, 0.0f, 0.0f, 1.0f};

// The body's own material copy; a renderer without a material shows nothing.
void SetBodyColor(platform::render::Renderer& body, const platform::render::Color& color) {
    if (auto material = body.GetMaterial()) material->SetColor(color);
}

// Arms the head collider a second after the enemy starts, whether or not the enemy is still there.
platform::async::Task<> ArmHeadShot(platform::engine::ObjectRef<platform::physics::BoxCollider> collider,
                                    platform::loop::MainLoop& loop) {
    co_await platform::async::Delay(1000, loop);
    if (auto* c = collider.Get()) c->SetEnabled(true);
}

}  // namespace

void EnemyTakeDamage::Start() {
    _events = GetComponent<platform::npcai::NpcEvents>();
    _health = GetComponent<platform::npcai::NpcHealth>();
    _aiAwakeStatus = GetComponent<SolvaneAI::Runtime::Components::AIAwakeStatus>();
    if (auto* events = _events.Get()) {
        // damageAmount is read when the event fires, not when the listener is added.
        events->DamageEvent.Add([this] { StartHitRoutine(damageAmount); }, this);
        events->DeathEvent.Add([this] { SendEnemyDefData(); }, this);
    }
    playerTransform = PlayerTransformOf(GetWorld());
    if (headShotCollider) ArmHeadShot(headShotCollider, GetWorld().Loop()).Forget();
    _levelManager = GetWorld().FindObjectOfType<ILevelManager>();
}

void EnemyTakeDamage::OnDestroy() {
    // Both listeners capture `this`, so they are removed before an event can call a destroyed
    // component.
    if (auto* events = _events.Get()) {
        events->DamageEvent.RemoveAll(this);
        events->DeathEvent.RemoveAll(this);
    }
}

void EnemyTakeDamage::OnTakeDamage(float amount, bool isHeadShot) {
    damageAmount = amount;
    // Set here and not cleared by later hits, so one headshot marks the record even when a body
    // shot follows.
    if (isHeadShot) enemyDefeatedData.headshot = true;
    StartHitRoutine(amount);
    if (auto* items = GetComponent<platform::npcai::NpcItems>()) items->EquipWeapon("Weapon Type 1");
}

void EnemyTakeDamage::StartHitRoutine(float amount) {
    if (!GetGameObject().ActiveInHierarchy() || GetGameObject().IsDestroyed()) return;
    // The amount is captured by value, so a later hit that changes damageAmount does not affect a
    // routine already started.
    StartRoutine([this, amount]() -> platform::async::Task<> {
        // A sleeping enemy neither flashes nor alerts others; one without the status component
        // counts as awake.
        if (const auto* status = _aiAwakeStatus.Get(); status != nullptr && !status->GetAwake()) co_return;
        // An amount of 20 turns the body red, then white after 0.3 s, and only then alerts the
        // others; an amount of 0 goes straight to the alert.
        if (amount > 0.0f) {
            if (auto* body = _renderer.Get()) SetBodyColor(*body, Red);
            co_await platform::async::WaitForSeconds(0.3f, GetWorld().Loop());
            if (auto* body = _renderer.Get()) SetBodyColor(*body, platform::render::White);
        }
        AwareOtherEnemies();
    });
}

void EnemyTakeDamage::AwareOtherEnemies() {
    auto& physics = platform::physics::PhysicsScene::Of(GetWorld());
    const auto colliders = physics.OverlapSphere(GetTransform().Position(), awarenessRadius);
    // Collect first: a hit may change the scene while the list is walked.
    std::vector<platform::engine::ObjectRef<platform::npcai::NpcSystem>> alerted;
    for (platform::physics::Collider* collider : colliders) {
        if (collider == nullptr || !collider->CompareTag("Enemy")) continue;
        // The system must sit on the collider's own object, so a tagged child collider without one
        // is skipped. An object with several matching colliders is listed once for each.
        if (auto* system = collider->GetComponent<platform::npcai::NpcSystem>()) alerted.emplace_back(system);
    }
    for (const auto& ref : alerted) {
        // Looked up at its turn, since a damage call earlier in this loop may have destroyed it.
        auto* system = ref.Get();
        if (system == nullptr) continue;
        // The aggressive settings go in before the damage call, so the system already holds them
        // when the hit is handled. The call deals 0 damage and passes the player's transform
        // along.
        system->behaviourState = "Aggressive";
        system->behaviourType = platform::npcai::NpcBehaviourType::Aggressive;
        system->detectionRadius = 100;
        if (auto* health = system->Health()) health->Damage(0, playerTransform.Get(), 0, false);
    }
}

void EnemyTakeDamage::OnParticleCollision(platform::engine::GameObject& other) {
    (void)other;
    // The player is passed along whatever system the particle came from.
    if (auto* health = _health.Get()) health->Damage(5, playerTransform.Get(), 50, false);
}

void EnemyTakeDamage::SendEnemyDefData() {
    // Read at death; without a health component initHealth keeps the value it had.
    if (auto* health = _health.Get()) enemyDefeatedData.initHealth = health->StartingHealth();
    auto* levelManager = _levelManager.Get();
    if (levelManager == nullptr) {
        Log().LogWarning("EnemyTakeDamage: no level manager in the scene, defeat of '" + Name() +
                         "' not recorded");
        return;
    }
    // push_back stores a copy, so later changes to this enemy's data do not reach the level's
    // list.
    levelManager->EnemiesDefeatedData().push_back(enemyDefeatedData);
}

void EnemyTakeDamage::DescribeFields(platform::engine::ComponentTypeBuilder<EnemyTakeDamage>& f) {
    f.Field("_renderer", &EnemyTakeDamage::_renderer)
        .Field("awarenessRadius", &EnemyTakeDamage::awarenessRadius)
        .Field("playerTransform", &EnemyTakeDamage::playerTransform)
        .Field("headShotCollider", &EnemyTakeDamage::headShotCollider)
        .Field("damageAmount", &EnemyTakeDamage::damageAmount)
        .Field("enemyDefeatedData", &EnemyTakeDamage::enemyDefeatedData)
        .Method("AwareOtherEnemies", &EnemyTakeDamage::AwareOtherEnemies);
}

}  // namespace ZQ::Scripts::Root::Player
