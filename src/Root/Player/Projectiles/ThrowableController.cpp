/*
 * Throws an object when its component is enabled and sets off a blast when it hits something.
 * OnEnable gathers the collider, body and decal pool, and SetGranade starts the delayed throw,
 * which turns isActive on as its last step. OnCollisionEnter ignores contacts until then;
 * afterwards it shows the explosion, leaves a mark, affects the colliders around and schedules
 * DeactivateGrenade. The delayed routines reach the body through _rigidbody, so OnEnable stores it
 * before starting the throw.
 */
#include "Root/Player/Projectiles/ThrowableController.h"

#include <random>

#include "Root/Player/Character/PlayerController.h"
#include "Root/Player/Effects/ExplosionHolePoolManager.h"
#include "Root/Player/Effects/FireFXPoolManager.h"
#include "Root/Player/Pickups/ThrowablePickup.h"
#include "Root/Player/Projectiles/GrenadeBlast.h"
#include "Shared/RandomSeeds.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace ZQ::Scripts::Root::Player {

using platform::engine::GameObject;

void ThrowableController::OnEnable() {
    _explosionHolePoolManager = FindObjectOfType<ExplosionHolePoolManager>();
    if (!_grenadeCollider) _grenadeCollider = GetComponent<platform::physics::BoxCollider>();
    if (_grenadeCollider) _grenadeCollider->SetEnabled(true);
    auto* body = GetComponent<platform::physics::Rigidbody>();
    if (body == nullptr) body = &GetGameObject().AddComponent<platform::physics::Rigidbody>();
    // Without this the object would start to fall during the wait before the throw; SetGranade
    // turns gravity back on.
    body->SetUseGravity(false);
    _rigidbody = body;
    if (auto* player = FindObjectOfType<PlayerController>()) origin = &player->GetTransform();
    SetGranade();
    _throwablePickup = GetComponent<ThrowablePickup>();
}

void ThrowableController::SetGranade() {
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::Delay(100);
        auto& t = GetTransform();
        if (auto* body = _rigidbody.Get()) {
            body->SetUseGravity(true);
            // Constraints left on the body could block the movement or spin that the impulse
            // should give it.
            body->SetConstraints(platform::physics::RigidbodyConstraints::None);
        }
        // Detached before it is aimed, so that a moving parent no longer carries the object along
        // in flight.
        if (t.Parent() != nullptr) t.SetParent(nullptr, true);
        if (auto* camera = platform::render::Camera::Main(GetWorld()))
            t.LookAt(t.Position() + camera->GetTransform().Forward());
        t.SetPosition(t.Position() + glm::vec3(0.0f, grenadeThrowHeightOffset, 0.0f));
        // The tilt has to follow LookAt, which overwrites the rotation, and precede the impulse,
        // which reads Forward. Lowering the pitch raises the aim: with a level camera, pitch 0 and
        // an offset of 30 give -30, a throw 30 degrees upwards.
        glm::vec3 euler = t.EulerAngles();
        euler.x -= grenadeThrowAngleOffset;
        t.SetEulerAngles(euler);
        // An impulse changes speed by force over mass: 30 on a body of 2 kg gives 15 m/s.
        if (auto* body = _rigidbody.Get())
            body->AddForce(t.Forward() * granadeThrowForce, platform::physics::ForceMode::Impulse);
        co_await platform::async::Delay(50);
        isActive = true;
    });
}

void ThrowableController::OnCollisionEnter(const platform::physics::Collision& collision) {
    if (!isActive) return;
    Explode();
    ExplosionDecal(collision);
    Blast();
    // Only the mesh disappears at once; the body and collider stay as they are until the delayed
    // shutdown runs.
    if (_grenadeMeshRenderer) _grenadeMeshRenderer->SetEnabled(false);
    DeactivateGrenade(2000);
}

// One generator, seeded on the first call, serves all throwables. The draw starts at 0 and the
// comparison is strict, so a probability of 0 never succeeds, while 0.3 succeeds about three times
// in ten.
bool ThrowableController::CheckProbability(float probability) {
    static std::mt19937 engine{Corvel::Shared::RandomSeeds::Next()};
    std::uniform_real_distribution<float> draw(0.0f, 1.0f);
    return draw(engine) < probability;
}

void ThrowableController::FireChance(GameObject& at) {
    if (!CheckProbability(desiredProbability)) return;
    auto* pool = FindObjectOfType<FireFXPoolManager>();
    if (pool == nullptr) return;
    // The position is handed over through the pool's field, so it is set before Take.
    pool->flamePosition = at.GetTransform().Position();
    pool->Take();
}

void ThrowableController::Blast() {
    const GrenadeBlast blast = GrenadeBlast::Of(*this, GrenadeBlast::Kind::Thrown);
    // Without a ThrowablePickup the object does not count as a Molotov, so it strikes as well as
    // lighting fires.
    const bool onlyFire = _throwablePickup &&
                          _throwablePickup->throwableID == Corvel::Shared::WeaponID::ThrowableID::Molotov &&
                          !isExplosiveMolotov;
    auto& physics = platform::physics::PhysicsScene::Of(GetWorld());
    for (platform::physics::Collider* c : physics.OverlapSphere(blast.centre, blast.radius)) {
        if (c == nullptr) continue;
        GameObject& go = c->GetGameObject();
        // The chance is drawn per collider, so an object with two colliders inside the sphere gets
        // two draws.
        FireChance(go);
        if (!onlyFire) blast.Strike(go);
    }
}

void ThrowableController::Explode() {
    if (explosionObj) {
        explosionObj->SetActive(true);
        if (auto* ps = explosionObj->GetComponentInChildren<platform::particles::ParticleSystem>())
            ps->Play();
    }
}

void ThrowableController::ExplosionDecal(const platform::physics::Collision& collision) {
    PlaceScorch(_explosionHolePoolManager, *this, collision);
}

// Waits timeToComply milliseconds, then stops the body, switches off the collider and the active
// direct children of its object, and makes further contacts harmless by clearing isActive. An
// explosionObj placed directly under that object goes off with them.
void ThrowableController::DeactivateGrenade(int timeToComply) {
    StartRoutine([this, timeToComply]() -> platform::async::Task<> {
        co_await platform::async::Delay(timeToComply);
        if (auto* body = _rigidbody.Get()) {
            body->SetVelocity(glm::vec3(0.0f));
            body->SetIsKinematic(true);
        }
        if (_grenadeCollider) {
            _grenadeCollider->SetEnabled(false);
            // The child list is copied first, so code that runs when a child is switched off
            // cannot disturb the loop by changing the hierarchy.
            for (auto* child :
                 std::vector<platform::engine::Transform*>(_grenadeCollider->GetTransform().Children()))
                if (child->GetGameObject().ActiveSelf()) child->GetGameObject().SetActive(false);
        }
        isActive = false;
    });
}

// origin and isActive are set while the object is in use, so they are not listed here.
void ThrowableController::DescribeFields(platform::engine::ComponentTypeBuilder<ThrowableController>& f) {
    f.Field("damage", &ThrowableController::damage)
        .Field("_grenadeCollider", &ThrowableController::_grenadeCollider)
        .Field("_grenadeMeshRenderer", &ThrowableController::_grenadeMeshRenderer)
        .Field("granadeThrowForce", &ThrowableController::granadeThrowForce)
        .Field("granadeAreaRadius", &ThrowableController::granadeAreaRadius)
        .Field("granadePower", &ThrowableController::granadePower)
        .Field("grenadeThrowHeightOffset", &ThrowableController::grenadeThrowHeightOffset)
        .Field("grenadeThrowAngleOffset", &ThrowableController::grenadeThrowAngleOffset)
        .Field("isGranadeDamagingPlayer", &ThrowableController::isGranadeDamagingPlayer)
        .Field("explosionObj", &ThrowableController::explosionObj)
        .Field("desiredProbability", &ThrowableController::desiredProbability)
        .Field("isExplosiveMolotov", &ThrowableController::isExplosiveMolotov);
}

}  // namespace ZQ::Scripts::Root::Player
