/*
 * Runs a pooled projectile from firing to its return. The manager's pool takes an item, places it
 * and has its ProjectileAbility set the look for the current mode, which in turn starts the
 * controller's life timer or grenade throw. The controller then moves the projectile, deals damage
 * on collision and raises ProjectileLifeEndEvent when it is done. PoolNode listens for that event
 * and releases the item, so the controller never touches the pool itself. The item's active state
 * matters throughout, because the node listens only while it is enabled.
 */
#include "Root/Player/Projectiles.h"

#include <string>

#include "Root/Player/DamageRules.h"
#include "Root/Player/EnemyHitReceivers.h"
#include "Root/Player/HitEffectPools.h"
#include "Root/Player/PlayerHealth.h"
#include "Root/Player/WeaponManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/npcai/NpcHealth.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace ZQ::Scripts::Root::Player {

namespace {

using platform::engine::GameObject;
using platform::engine::Transform;

// Matches part of a tag, case-sensitively: "EnemyBoss" passes both for "Enemy" and for
// "EnemyBoss", so tests for the boss can sit inside tests for the enemy.
bool TagHas(const GameObject& go, const char* text) { return go.Tag().find(text) != std::string::npos; }

void Show(const platform::engine::ObjectRef<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// ---- pool manager

ProjectilePool* ProjectilePoolManager::Pool() {
    // The pool is built on the first request, and other pool types get null, which callers must
    // expect. The size limit is raised to at least 1 before the cast, since a negative value such
    // as -1 would turn into a huge unsigned number.
    if (poolType != PoolType::Normal) return nullptr;
    if (!m_Pool) {
        m_Pool = std::make_unique<ProjectilePool>(
            [this] { return CreatePooledItem(); }, [this](ProjectileController*& p) { OnTakeFromPool(p); },
            [this](ProjectileController*& p) { OnReturnedToPool(p); },
            [this](ProjectileController*& p) { OnDestroyPoolObject(p); }, collectionChecks, 10,
            static_cast<std::size_t>(maxPoolSize > 0 ? maxPoolSize : 1));
    }
    return m_Pool.get();
}

// Builds a new item when the pool has none to reuse. Whatever the template lacks of controller,
// ability and node is added, in that order, so the node can find its controller on the same
// object.
ProjectileController* ProjectilePoolManager::CreatePooledItem() {
    if (!_weaponManager) _weaponManager = FindObjectOfType<WeaponManager>();
    GameObject& item = GetWorld().Instantiate(projectileTemplate);
    auto* controller = item.GetComponent<ProjectileController>();
    if (controller == nullptr) controller = &item.AddComponent<ProjectileController>();
    if (item.GetComponent<ProjectileAbility>() == nullptr) item.AddComponent<ProjectileAbility>();
    auto* node = item.GetComponent<PoolNode>();
    if (node == nullptr) node = &item.AddComponent<PoolNode>();
    node->controller = controller;
    node->Pool = m_Pool.get();
    return controller;
}

// Readies an item for firing. Origin and damage are written before the projectile starts, and a
// missing fire origin falls back to the weapon manager's; if that is missing too, the item has no
// parent.
void ProjectilePoolManager::OnTakeFromPool(ProjectileController* p) {
    Transform* origin = _fireOrigin.Get();
    if (origin == nullptr && _weaponManager) origin = _weaponManager->weaponFireOrigin.Get();
    Transform& t = p->GetTransform();
    t.SetParent(origin);
    t.SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    p->origin = origin;
    p->damage = currentDamage;
    if (ProjectileAbility* ability = p->Ability()) ability->SetProjectile(projectileMode);
    // A beam stays attached to the fire origin and follows it; everything else is detached so that
    // it flies free of the weapon's movement.
    if (projectileMode != ProjectileType::LaserBeam) t.SetParent(nullptr);
    if (ProjectileAbility* ability = p->Ability()) Show(ability->beamFX, projectileMode == ProjectileType::LaserBeam);
    // SetProjectile has already activated most modes through InitBullet, but LaserBeam and Melee
    // skip that call and are activated only here.
    p->GetGameObject().SetActive(true);
}

void ProjectilePoolManager::OnReturnedToPool(ProjectileController* p) {
    Transform& t = p->GetTransform();
    t.SetParent(&GetTransform());
    t.SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    // Undoes what a grenade throw did to the body: without this, a reused item would start with
    // gravity on and its constraints released.
    if (auto* body = p->Body()) {
        body->SetUseGravity(false);
        body->SetConstraints(platform::physics::RigidbodyConstraints::FreezeAll);
    }
    if (ProjectileAbility* ability = p->Ability()) {
        ability->ResetProjectile();
        Show(ability->fx, false);
    }
    // Deactivating also disables the PoolNode, which then stops listening for the end of life.
    p->GetGameObject().SetActive(false);
}

void ProjectilePoolManager::OnDestroyPoolObject(ProjectileController* p) { Destroy(p->GetGameObject()); }

// ---- controller

ProjectileAbility* ProjectileController::Ability() {
    // Looks the component up on demand, because a controller added in CreatePooledItem may wake
    // before the ability has been added, and Awake would then have found nothing.
    if (!_projectileAbility) _projectileAbility = GetComponent<ProjectileAbility>();
    return _projectileAbility.Get();
}

platform::physics::Rigidbody* ProjectileController::Body() {
    if (!_rigidbody) _rigidbody = GetComponent<platform::physics::Rigidbody>();
    return _rigidbody.Get();
}

void ProjectileController::Awake() {
    _rigidbody = GetComponent<platform::physics::Rigidbody>();
    _projectileAbility = GetComponent<ProjectileAbility>();
}

void ProjectileController::OnEnable() {
    _explosionHolePoolManager = FindObjectOfType<ExplosionHolePoolManager>();
    if (!_projectileAbility) _projectileAbility = GetComponent<ProjectileAbility>();
    if (!_rigidbody) _rigidbody = GetComponent<platform::physics::Rigidbody>();
}

void ProjectileController::Update() {
    // Grenades are moved by physics, so translating them as well would add a second motion.
    if (_projectileAbility && _projectileAbility->type == ProjectileType::Grenade) return;
    // Speed is per second along the projectile's own axes: (0, 0, 50) with a frame of 0.02 s moves
    // it 1 unit forward.
    GetTransform().Translate(speed * GetWorld().Loop().DeltaTime(), platform::engine::Space::Self);
}

// Activates the object before starting a routine on it. The life timer also needs every parent to
// be active; a grenade gets no timer and ends by colliding.
void ProjectileController::InitBullet() {
    GetGameObject().SetActive(true);
    const bool grenade = Ability() != nullptr && Ability()->type == ProjectileType::Grenade;
    if (grenade) {
        SetGranade();
    } else if (GetGameObject().ActiveInHierarchy()) {
        SetProjectileLife();
    }
}

// Restarts the countdown, so at most one timer runs. Life is cut to whole seconds: 2.9 waits 2 s,
// and 0.5 becomes 0 and waits one frame.
void ProjectileController::SetProjectileLife() {
    StopLifeTimer();
    const int wholeSeconds = static_cast<int>(life);
    _lifeTimer = StartRoutine([this, wholeSeconds]() -> platform::async::Task<> {
        // Even a zero life waits for a frame, so the routine clears _hasLifeTimer only after the
        // caller below has set it.
        if (wholeSeconds <= 0)
            co_await platform::async::NextFrame();
        else
            co_await platform::async::WaitForSeconds(static_cast<float>(wholeSeconds));
        // Cleared before KillBullet, because the release calls StopLifeTimer, which would
        // otherwise stop the very routine that is running.
        _hasLifeTimer = false;
        KillBullet(0);
    });
    _hasLifeTimer = true;
}

void ProjectileController::StopLifeTimer() {
    if (_hasLifeTimer) StopRoutine(_lifeTimer);
    _hasLifeTimer = false;
}

void ProjectileController::SetGranade() {
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::Delay(100);
        // The constraints must be lifted before the push, since a frozen body would not move.
        if (auto* body = Body()) {
            body->SetUseGravity(true);
            body->SetConstraints(platform::physics::RigidbodyConstraints::None);
            body->AddForce(GetTransform().Forward() * granadeThrowForce, platform::physics::ForceMode::Impulse);
        }
    });
}

void ProjectileController::OnCollisionEnter(const platform::physics::Collision& collision) {
    StopLifeTimer();
    const bool grenade = _projectileAbility && _projectileAbility->type == ProjectileType::Grenade;
    GameObject* struck = collision.gameObject;
    // Direct hits hurt only when the raycast flag is off and this is no grenade, whose damage
    // comes from the blast instead.
    if (!isUsingRaycast && !grenade && struck != nullptr && TagHas(*struck, "Enemy")) {
        if (auto* health = struck->GetComponent<platform::npcai::NpcHealth>()) {
            health->Damage(damage, origin.Get(), 400, false);
        } else if (TagHas(*struck, "EnemyBoss")) {
            if (auto* ai = struck->GetComponent<IAIHealth>())
                ai->TakeDamage(static_cast<float>(damage), GetTransform().Position());
        }
    }
    if (grenade) {
        // The effect must be started before KillBulletAfterExplosion, which waits for it to stop
        // playing and would otherwise finish at once.
        if (_projectileAbility) _projectileAbility->Explode();
        ExplosionDecal(collision);
        Explosion();
        KillBulletAfterExplosion();
    } else {
        KillBullet(0);
    }
}

// Applies the blast to each collider within granadeAreaRadius. The tag tests are independent, so
// an object whose tag holds several of the words gets several treatments.
void ProjectileController::Explosion() {
    const glm::vec3 centre = GetTransform().Position();
    auto& physics = platform::physics::PhysicsScene::Of(GetWorld());
    for (platform::physics::Collider* c : physics.OverlapSphere(centre, granadeAreaRadius)) {
        if (c == nullptr) continue;
        GameObject& go = c->GetGameObject();
        if (TagHas(go, "Breakable")) {
            if (auto* box = go.GetComponent<platform::physics::BoxCollider>()) Destroy(*box);
            // The whole object's own box gives way to those of its pieces; the search also returns
            // the object itself, hence the comparison with go.
            for (auto* childBox : go.GetComponentsInChildren<platform::physics::BoxCollider>(true))
                if (&childBox->GetGameObject() != &go) childBox->SetEnabled(true);
            for (auto* body : go.GetComponentsInChildren<platform::physics::Rigidbody>(true)) {
                if (&body->GetGameObject() == &go) continue;
                // A kinematic body ignores forces, so this has to come before the explosion force.
                body->SetIsKinematic(false);
                body->SetUseGravity(true);
                body->AddExplosionForce(granadePower, centre, granadeAreaRadius, 3.0f);
            }
        }
        if (TagHas(go, "Debris")) {
            if (auto* debris = go.GetComponent<IDebrisController>()) debris->SetLife();
            if (auto* box = go.GetComponent<platform::physics::BoxCollider>()) box->SetEnabled(true);
            if (auto* body = go.GetComponent<platform::physics::Rigidbody>()) {
                body->SetIsKinematic(false);
                body->SetUseGravity(true);
                body->AddExplosionForce(granadePower * 10.0f, centre, granadeAreaRadius, 3.0f);
            }
        }
        if (TagHas(go, "Enemy")) {
            if (auto* body = go.GetComponent<platform::physics::Rigidbody>())
                body->AddExplosionForce(granadePower, centre, granadeAreaRadius, 3.0f);
            const float distance = glm::length(centre - go.GetTransform().Position());
            // Only NpcHealth gets damage reduced by distance; the other two receivers take the
            // full amount. An object tagged EnemyBoss is never tried as an IBossController.
            if (auto* health = go.GetComponent<platform::npcai::NpcHealth>()) {
                health->Damage(DamageRules::ExplosionFalloff(damage, distance, granadeAreaRadius), origin.Get(), 400,
                               false);
            } else if (TagHas(go, "EnemyBoss")) {
                if (auto* ai = go.GetComponent<IAIHealth>()) ai->TakeDamage(static_cast<float>(damage), centre);
            } else if (auto* boss = go.GetComponent<IBossController>()) {
                boss->TakeDamage(damage);
            }
        }
        if (isGranadeDamagingPlayer && TagHas(go, "Player")) {
            if (auto* player = go.GetComponent<PlayerHealth>()) {
                const float distance = glm::length(centre - go.GetTransform().Position());
                player->GetDamage(DamageRules::ExplosionFalloff(damage, distance, granadeAreaRadius), &GetTransform());
            }
        }
    }
}

void ProjectileController::ExplosionDecal(const platform::physics::Collision& collision) {
    // Here the tag must match exactly, unlike the partial matches elsewhere.
    if (collision.gameObject == nullptr || collision.gameObject->Tag() != "Interactable") return;
    if (!_explosionHolePoolManager) _explosionHolePoolManager = FindObjectOfType<ExplosionHolePoolManager>();
    if (!_explosionHolePoolManager || collision.contacts.empty()) return;
    GameObject* decal = _explosionHolePoolManager->Take();
    if (decal == nullptr) return;
    const auto& contact = collision.contacts.front();
    decal->GetTransform().SetPosition(contact.point);
    // Aims the decal into the surface: on a floor hit at (0, 0, 0) with normal (0, 1, 0) it looks
    // towards (0, -1, 0).
    decal->GetTransform().LookAt(contact.point - contact.normal);
    decal->GetTransform().SetParent(&collision.gameObject->GetTransform());
}

// With zero or less the event is raised within this call, so a listening node has already released
// the projectile when it returns. The raycast flag is cleared so that it does not carry over to
// the next use.
void ProjectileController::KillBullet(int timeToComply) {
    isUsingRaycast = false;
    if (timeToComply <= 0) {
        ProjectileLifeEndEvent.Raise();
        return;
    }
    StartRoutine([this, timeToComply]() -> platform::async::Task<> {
        co_await platform::async::Delay(timeToComply);
        ProjectileLifeEndEvent.Raise();
    });
}

void ProjectileController::KillBulletAfterExplosion() {
    isUsingRaycast = false;
    StartRoutine([this]() -> platform::async::Task<> {
        // Holds the grenade back while its particles play, as returning it to the pool deactivates
        // it and its children. With no ability, effect object or particle system there is nothing
        // to wait for.
        co_await platform::async::WaitUntil([this] {
            auto* ability = _projectileAbility.Get();
            if (ability == nullptr || !ability->explosionObj) return true;
            auto* ps = ability->explosionObj->GetComponentInChildren<platform::particles::ParticleSystem>();
            return ps == nullptr || !ps->IsPlaying();
        });
        ProjectileLifeEndEvent.Raise();
    });
}

// ---- look

void ProjectileAbility::SetProjectile(ProjectileType t) {
    // Stored first, because both Init and InitBullet choose their branch from it.
    type = t;
    if (!_controller) _controller = GetComponent<ProjectileController>();
    Init();
    if (t != ProjectileType::LaserBeam && t != ProjectileType::Melee) {
        if (t == ProjectileType::Plasma) Show(plasmaObj, true);
        if (_controller) _controller->InitBullet();
    }
}

void ProjectileAbility::Init() {
    if (!_controller) _controller = GetComponent<ProjectileController>();
    auto* renderer = GetComponent<platform::render::MeshRenderer>();
    switch (type) {
        case ProjectileType::Bullet:
            if (!MeshObj.empty()) Show(MeshObj[0], true);
            break;
        case ProjectileType::Plasma:
            if (!projectileFX.IsEmpty()) {
                if (!fx) {
                    GameObject& made = GetWorld().Instantiate(projectileFX, &GetTransform());
                    made.GetTransform().SetLocalPosition(glm::vec3(0.0f));
                    made.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
                    fx = &made;
                }
                // The mesh is hidden only when there is an effect template to replace it;
                // otherwise the projectile keeps its plain look.
                if (renderer != nullptr) renderer->SetEnabled(false);
            }
            break;
        case ProjectileType::LaserBeam:
            // With no speed, Update leaves the beam where it is.
            if (_controller) _controller->speed = glm::vec3(0.0f);
            Show(beamFX, true);
            if (renderer != nullptr) renderer->SetEnabled(false);
            break;
        case ProjectileType::Fire:
            if (_controller) _controller->speed = glm::vec3(0.0f);
            Show(fireFX, true);
            break;
        case ProjectileType::Grenade:
            Show(fx, false);
            if (!MeshObj.empty()) Show(MeshObj[0], true);
            break;
        case ProjectileType::Arrow:
        case ProjectileType::Melee:
            break;
    }
}

void ProjectileAbility::ResetProjectile() {
    // Switches off all direct children, whatever the last mode was, so Init has to show the parts
    // it needs again.
    for (Transform* child : GetTransform().Children()) child->GetGameObject().SetActive(false);
}

void ProjectileAbility::Explode() {
    Show(explosionObj, true);
    if (explosionObj) {
        if (auto* ps = explosionObj->GetComponentInChildren<platform::particles::ParticleSystem>()) ps->Play();
    }
}

// ---- node

void PoolNode::OnEnable() {
    // When the node is added at run time, this can run before CreatePooledItem has filled in the
    // controller, so it looks for one itself.
    if (!controller) controller = GetComponent<ProjectileController>();
    if (controller) controller->ProjectileLifeEndEvent.Add(this, &PoolNode::OnProjectileLifeEnd);
}

void PoolNode::OnDisable() {
    // Once the item is back in the pool, a late end-of-life event no longer reaches it and cannot
    // release it twice.
    if (controller) controller->ProjectileLifeEndEvent.Remove(this, &PoolNode::OnProjectileLifeEnd);
}

void PoolNode::OnProjectileLifeEnd() {
    if (!controller) return;
    controller->StopLifeTimer();
    if (Pool != nullptr) Pool->Release(controller.Get());
}

}  // namespace ZQ::Scripts::Root::Player
