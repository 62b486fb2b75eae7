#pragma once

// How a pickup is taken: by walking into it (a trigger; the player's tag contains "Player") or, with
// `tapToPickup`, by tapping its solid collider while the camera looks at it from close enough. Its
// payload (the IPickup on the same object) says what it gives. Set-up: the payload, the box
// collider and the body are each looked up (then 100 ms, repeated until found), the item falls for
// 1 s, then it settles (kinematic, bobbing 0.2 up and down over 3 s) and can be taken.
//
// A payload that defers its effect (the ad-gated power-up) answers DefersRemoval: the item is then
// left in place for the payload to hide once it grants, and is never destroyed before the grant.

#include <string>

#include "Root/Player/Core/IPickup.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/PointerDownReceiver.h"
#include "platform/physics/TriggerReceiver.h"
#include "platform/tween/Tween.h"

namespace platform::physics {
class BoxCollider;
class Rigidbody;
}  // namespace platform::physics

namespace ZQ::Scripts::Root::Player {

class PickableItem final : public platform::engine::Behaviour,
                           public platform::physics::ITriggerReceiver,
                           public platform::physics::IPointerDownReceiver {
public:
    enum class PickupType : int {
        weapon = 0,
        ammo = 1,
        health = 2,
        powerup = 3,
        collectible = 4,
        throwable = 5
    };

    PickupType _pickupType = PickupType::weapon;
    bool allowDestroy = true;
    bool tapToPickup = false;
    platform::engine::ObjectRef<platform::engine::Transform> _3dText;
    float tapToPickupDistance = 3.5f;  // metres
    bool canBeTaped = false;
    float timeToUpdate = 0.2f;  // seconds between tap checks
    float time = 0;             // seconds gathered since the last tap check
    bool initDone = false;
    float dotProduct = 0;           // cosine of the angle between the camera's facing and the item
    float dotProductLimit = 0.97f;  // cosine: the least dotProduct that counts as facing it
    bool onRange = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(platform::physics::Collider& other) override;
    void OnMouseDown() override;

    void Init();
    void SetIntoGround();
    void PickupIdleMovement();
    void CancelMovement();
    void DotProductCheck();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<PickableItem>& f);

private:
    void Take();

    IPickup* _pickup = nullptr;
    platform::engine::ObjectRef<platform::physics::BoxCollider> collider;
    platform::engine::ObjectRef<platform::physics::Rigidbody> rb;
    platform::engine::ObjectRef<platform::engine::Transform> _playerCamera;
    platform::tween::Tween _idle;
    bool _taken = false;
};

}  // namespace ZQ::Scripts::Root::Player
