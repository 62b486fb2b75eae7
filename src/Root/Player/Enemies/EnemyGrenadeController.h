#pragma once

// EnemyGrenadeController: an enemy's thrown grenade, enabled again for every throw. Enabling
// enables its box collider, makes its body dynamic and gives it an impulse of `force` along the
// world's forward axis (0, 0, 1), whatever way the grenade faces; disabling turns the collider off,
// makes the body kinematic and hides the explosion; any collision shows the explosion. It deals no
// damage itself. Main thread only.

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CollisionReceiver.h"
#include "platform/physics/Rigidbody.h"

namespace ZQ::Scripts::Root::Player {

class EnemyGrenadeController final : public platform::engine::Behaviour,
                                     public platform::physics::ICollisionReceiver {
public:
    platform::engine::ObjectRef<platform::physics::BoxCollider> _boxCollider;  // authored, else its own
    platform::engine::ObjectRef<platform::physics::Rigidbody> _rigidbody;      // authored, else its own
    platform::engine::ObjectRef<platform::engine::GameObject> _explosionFx;    // shown on impact
    float force = 10.0f;                                                       // impulse, N*s

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const platform::physics::Collision& collision) override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<EnemyGrenadeController>& f);
};

}  // namespace ZQ::Scripts::Root::Player
