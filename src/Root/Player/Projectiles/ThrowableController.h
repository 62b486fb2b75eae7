#pragma once

// The flight and blast of a thrown object. Enabled when thrown: 100 ms still, then it turns to the
// main camera's forward direction, rises `grenadeThrowHeightOffset`, tilts up by
// `grenadeThrowAngleOffset` degrees and takes an impulse; contacts explode only from 150 ms after
// the throw. Each contact while active explodes (a Molotov without `isExplosiveMolotov` only lights
// fires); 2 s after a blast it goes dead. Used once: neither pooled nor destroyed.

#include <vector>

#include "Shared/WeaponID.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/CollisionReceiver.h"

namespace platform::physics {
class Rigidbody;
class BoxCollider;
}  // namespace platform::physics
namespace platform::render {
class MeshRenderer;
}

namespace ZQ::Scripts::Root::Player {

class ExplosionHolePoolManager;
class ThrowablePickup;

class ThrowableController final : public platform::engine::Behaviour,
                                  public platform::physics::ICollisionReceiver {
public:
    int damage = 10;
    platform::engine::ObjectRef<platform::engine::Transform> origin;  // the player
    bool isActive = false;
    platform::engine::ObjectRef<platform::physics::BoxCollider> _grenadeCollider;
    platform::engine::ObjectRef<platform::render::MeshRenderer> _grenadeMeshRenderer;
    float granadeThrowForce = 30;           // impulse, N*s
    float granadeAreaRadius = 5;            // metres: the blast sphere
    float granadePower = 10;                // newtons: the blast's push
    float grenadeThrowHeightOffset = 0.4f;  // metres: the throw starts this much higher
    float grenadeThrowAngleOffset = 30;     // degrees
    bool isGranadeDamagingPlayer = false;
    platform::engine::ObjectRef<platform::engine::GameObject> explosionObj;
    float desiredProbability = 0.3f;  // chance of a fire at each collider in the blast
    bool isExplosiveMolotov = false;

    void OnEnable() override;
    void OnCollisionEnter(const platform::physics::Collision& collision) override;

    void SetGranade();
    void Explode();
    void ExplosionDecal(const platform::physics::Collision& collision);
    static bool CheckProbability(float probability);
    void DeactivateGrenade(int timeToComply);
    platform::physics::Rigidbody* Body() const { return _rigidbody.Get(); }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<ThrowableController>& f);

private:
    void Blast();
    void FireChance(platform::engine::GameObject& at);

    platform::engine::ObjectRef<platform::physics::Rigidbody> _rigidbody;
    platform::engine::ObjectRef<ExplosionHolePoolManager> _explosionHolePoolManager;
    platform::engine::ObjectRef<ThrowablePickup> _throwablePickup;
};

}  // namespace ZQ::Scripts::Root::Player
