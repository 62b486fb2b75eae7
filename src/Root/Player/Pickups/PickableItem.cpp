/*
 * Drives a pickup in the world from drop to collection. Start launches a routine that waits for
 * the needed components, lets the item fall and settle, then starts its idle bobbing and sets
 * initDone. After that the item is collected by player contact or, with tapToPickup, by a tap that
 * Update allows only in range and in view. Both ways end in Take, which runs the IPickup payload.
 */
#include "Root/Player/Pickups/PickableItem.h"

#include <cmath>

#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

namespace ZQ::Scripts::Root::Player {

namespace {

platform::engine::Transform* MainCameraTransform(const platform::engine::Component& c) {
    auto* camera = platform::render::Camera::Main(c.GetWorld());
    return camera != nullptr ? &camera->GetTransform() : nullptr;
}

}  // namespace

void PickableItem::Start() {
    Init();
}

void PickableItem::Init() {
    StartRoutine([this]() -> platform::async::Task<> {
        for (;;) {
            _pickup = GetComponent<IPickup>();
            // Each loop waits before testing, so even components that are already present cost one
            // delay each. A missing one keeps the routine polling, and initDone stays false.
            co_await platform::async::Delay(100);
            if (_pickup != nullptr) break;
        }
        for (;;) {
            collider = GetComponent<platform::physics::BoxCollider>();
            co_await platform::async::Delay(100);
            if (collider) break;
        }
        for (;;) {
            rb = GetComponent<platform::physics::Rigidbody>();
            co_await platform::async::Delay(100);
            if (rb) break;
        }
        _playerCamera = MainCameraTransform(*this);
        SetIntoGround();
        co_await platform::async::WaitUntil([this] { return initDone; });
        // Must come after initDone, since settling ends by making the collider a trigger; a tap
        // item is turned solid again here.
        if (collider) collider->SetIsTrigger(!tapToPickup);
    });
}

void PickableItem::SetIntoGround() {
    StartRoutine([this]() -> platform::async::Task<> {
        // Solid and under gravity, the item can come to rest on the floor before it is frozen as a
        // kinematic trigger.
        if (collider) collider->SetIsTrigger(false);
        if (rb) {
            rb->SetUseGravity(true);
            rb->SetIsKinematic(false);
        }
        co_await platform::async::Delay(1000);
        if (collider) collider->SetIsTrigger(true);
        if (rb) {
            rb->SetUseGravity(false);
            rb->SetIsKinematic(true);
        }
        // Started only once the body is kinematic, so physics does not fight the tween, which
        // takes the resting position as its base.
        PickupIdleMovement();
        initDone = true;
    });
}

void PickableItem::PickupIdleMovement() {
    platform::engine::ObjectRef<platform::engine::Transform> self(&GetTransform());
    const glm::vec3 from = GetTransform().Position();
    _idle = platform::tween::To<glm::vec3>(GetWorld().Loop(), from, from + glm::vec3(0.0f, 0.2f, 0.0f), 3.0f,
                                           [self](const glm::vec3& p) {
                                               // The tween loops forever, so it checks that the
                                               // transform still exists before writing to it.
                                               if (self) self->SetPosition(p);
                                           })
                .SetEase(platform::tween::Ease::Linear)
                .SetLoops(platform::tween::InfiniteLoops, platform::tween::LoopType::Yoyo);
}

void PickableItem::CancelMovement() {
    _idle.Kill();
}

void PickableItem::Take() {
    if (_taken || _pickup == nullptr) return;
    CancelMovement();
    _pickup->SetType();
    // A pickup that defers removal leaves _taken false, so a later touch or tap runs its payload
    // again.
    if (_pickup->DefersRemoval()) return;
    _taken = true;
    if (allowDestroy) Destroy(GetGameObject());
}

void PickableItem::OnTriggerEnter(platform::physics::Collider& other) {
    if (tapToPickup) return;
    // Matches any tag containing "Player", not just the exact word.
    if (other.GetGameObject().Tag().find("Player") == std::string::npos) return;
    Take();
}

void PickableItem::OnMouseDown() {
    if (tapToPickup && canBeTaped) Take();
}

void PickableItem::DotProductCheck() {
    if (!_playerCamera) return;
    glm::vec3 direction = GetTransform().Position() - _playerCamera->Position();
    const float length = glm::length(direction);
    // Avoids dividing by zero when the camera is at the item; the dot product is then 0. Otherwise
    // it is about 1 straight ahead, 0 to the side and -1 behind.
    direction = length < 0.00001f ? glm::vec3(0.0f) : direction / length;
    dotProduct = glm::dot(direction, _playerCamera->Forward());
    onRange = dotProduct > dotProductLimit;
}

void PickableItem::Update() {
    if (!initDone || !tapToPickup || !_3dText) return;
    time += GetWorld().Loop().DeltaTime();
    if (time < timeToUpdate) return;
    time = 0;
    if (!_playerCamera) _playerCamera = MainCameraTransform(*this);
    DotProductCheck();
    if (_playerCamera) {
        _3dText->LookAt(_playerCamera->Position());
        const glm::vec3 d = _playerCamera->Position() - GetTransform().Position();
        // Compares squares to avoid a root: with a limit of 3, an item 2 away gives 4 <= 9 and
        // passes if it is also in view.
        canBeTaped = glm::dot(d, d) <= tapToPickupDistance * tapToPickupDistance && onRange;
    }
}

void PickableItem::DescribeFields(platform::engine::ComponentTypeBuilder<PickableItem>& f) {
    f.Field("_pickupType", &PickableItem::_pickupType)
        .Field("allowDestroy", &PickableItem::allowDestroy)
        .Field("tapToPickup", &PickableItem::tapToPickup)
        .Field("_3dText", &PickableItem::_3dText)
        .Field("tapToPickupDistance", &PickableItem::tapToPickupDistance)
        .Field("timeToUpdate", &PickableItem::timeToUpdate)
        .Field("dotProductLimit", &PickableItem::dotProductLimit);
}

}  // namespace ZQ::Scripts::Root::Player
