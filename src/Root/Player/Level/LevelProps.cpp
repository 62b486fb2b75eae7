/*
 * Drives small scene props: timed removal, a floating UI element, a respawner, spinners, a bobbing
 * sign, a layer and tag setter, a music trigger and a camera blend sequence. Start captures
 * references and rest positions or launches a routine for delayed work, Update does the per-frame
 * work, and contacts arrive through OnTriggerEnter. Object references are tested at each use, so a
 * missing target skips its step and the rest goes on.
 */
#include <cmath>

#include "Root/Player/Level/AlarmSpin.h"
#include "Root/Player/Level/BarrierSignController.h"
#include "Root/Player/Level/ChangeTagLayer.h"
#include "Root/Player/Level/DestroyAfterSeconds.h"
#include "Root/Player/Level/EnvironmentManager.h"
#include "Root/Player/Level/FloatUI.h"
#include "Root/Player/Level/KeyButtonController.h"
#include "Root/Player/Level/ObjectSpawner.h"
#include "Root/Player/Level/RotateLevels.h"
#include "Root/Player/Level/TriggerBGM.h"
#include "platform/async/Waits.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"
#include "platform/tween/Tween.h"

namespace ZQ::Scripts::Root::Player {

void DestroyAfterSeconds::Start() {
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::WaitForSeconds(_secondsToDestroy);
        GetWorld().Destroy(GetGameObject());
    });
}

void FloatUI::Start() {
    if (!_rectTransform)
        _rectTransform = platform::engine::ObjectRef<platform::ui::RectTransform>(
            GetGameObject().GetComponent<platform::ui::RectTransform>());
    // Read once as the centre of the swing; Update adds its offset to this value and not to the
    // current position, so the motion can't drift.
    if (auto* rect = _rectTransform.Get()) _originalPosition = rect->AnchoredPosition();
}

void FloatUI::Update() {
    auto* rect = _rectTransform.Get();
    if (rect == nullptr) return;
    // Both axes share one sine, so the path is a straight line. With _speed 2 and _amplitude 10,
    // at about t = 0.785 the sine is 1 and y is 10 above its start.
    const float t = static_cast<float>(GetWorld().Loop().GameTime());
    rect->SetAnchoredPosition({_originalPosition.x + _amplitudeX * std::sin(t * _speed),
                               _originalPosition.y + _amplitude * std::sin(t * _speed)});
}

void ObjectSpawner::Start() {
    SpawnObject();
}

void ObjectSpawner::Update() {
    timer += GetWorld().Loop().DeltaTime();
    // The timer restarts from zero whether or not a spawn follows, and the overshoot is dropped:
    // with a limit of 3, a reading of 3.02 doesn't carry 0.02 over.
    if (timer <= secondsForNextSpawn) return;
    timer = 0.0f;
    CheckIfNeedToSpawn();
}

void ObjectSpawner::CheckIfNeedToSpawn() {
    // Any child counts, not only a spawned copy, so an object parented here by hand also holds
    // back the respawn.
    if (GetGameObject().GetTransform().ChildCount() == 0) SpawnObject();
}

// Parenting the copy to this transform is what CheckIfNeedToSpawn relies on. A direct call adds a
// copy without looking for an existing one.
void ObjectSpawner::SpawnObject() {
    if (!ObjectToSpawn) return;
    auto& self = GetGameObject().GetTransform();
    // The explosive flag of a spawned throwable is the throwable's own component, set by the
    // player side's scene data; the copy carries whatever its template holds.
    GetWorld().Instantiate(ObjectToSpawn, self.Position(), self.Rotation(), &self);
}

void RotateLevels::Update() {
    // Scaling by frame time keeps the rate steady: 90 degrees per second over a 0.02 s frame turns
    // 1.8 degrees.
    GetGameObject().GetTransform().Rotate(rotationSpeed * GetWorld().Loop().DeltaTime(), space);
}

void AlarmSpin::Update() {
    // Applied whole on every frame, so the turn rate follows the frame rate.
    GetGameObject().GetTransform().Rotate(speed, platform::engine::Space::Self);
}

void BarrierSignController::Start() {
    auto& self = GetGameObject().GetTransform();
    const float y0 = self.Position().y;
    platform::engine::ObjectRef<platform::engine::Transform> ref(&self);
    // Half a second each way: from y0 = 2 with offsetY 0.5 the sign goes 2, 2.5, 2 in one second,
    // endlessly.
    platform::tween::To<float>(y0, y0 + offsetY, 0.5f,
                               [ref](const float& y) {
                                   if (auto* t = ref.Get()) {
                                       // The position is read afresh so that only y is overwritten
                                       // and x and z changes made elsewhere survive.
                                       glm::vec3 p = t->Position();
                                       p.y = y;
                                       t->SetPosition(p);
                                   }
                               })
        .SetEase(platform::tween::Ease::Linear)
        .SetLoops(platform::tween::InfiniteLoops, platform::tween::LoopType::Yoyo)
        .SetOwner(_tweens);
}

void BarrierSignController::OnTriggerEnter(platform::physics::Collider&) {
    GetGameObject().SetActive(false);
}

void ChangeTagLayer::ApplyLayer() {
    // The value is used as a layer index, not a bit mask; outside 0 to 31 the layer stays as it
    // is.
    if (_layerMask < 0 || _layerMask > 31) return;
    if (GetGameObject().Layer() != _layerMask) GetGameObject().SetLayer(_layerMask);
}

void ChangeTagLayer::Update() {
    ApplyLayer();
}

void ChangeTagLayer::Start() {
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::WaitForSeconds(1.0f);
        ApplyLayer();
        GetGameObject().SetTag(newTag);
    });
}

void TriggerBGM::Start() {
    if (!_boxCollider)
        _boxCollider = platform::engine::ObjectRef<platform::physics::BoxCollider>(
            GetGameObject().GetComponent<platform::physics::BoxCollider>());
    _environmentManager =
        platform::engine::ObjectRef<EnvironmentManager>(FindObjectOfType<EnvironmentManager>());
}

void TriggerBGM::OnTriggerEnter(platform::physics::Collider&) {
    if (auto* collider = _boxCollider.Get()) {
        // The collider's enabled flag is the once-only latch: a contact still delivered after the
        // first is turned away here.
        if (!collider->IsEnabled()) return;
        collider->SetEnabled(false);
    }
    if (auto* environment = _environmentManager.Get()) environment->PlayBGM(0);
}

void KeyButtonController::Start() {
    if (!useCinematicCamera) return;
    _cinemachineBrain = platform::engine::ObjectRef<platform::render::CameraBrain>(
        FindObjectOfType<platform::render::CameraBrain>());
    TriggerCinematic();
}

void KeyButtonController::TriggerCinematic() {
    // The cinematic blend time is set before the camera's priority drops at 3 s, and the normal
    // one returns at 4 s.
    StartRoutine([this]() -> platform::async::Task<> {
        if (auto* brain = _cinemachineBrain.Get()) brain->defaultBlend.time = cinematicBlendCameraDuration;
        co_await platform::async::Delay(3000);
        if (auto* camera = cinematicCamera.Get()) camera->Priority = 0;
        co_await platform::async::Delay(1000);
        if (auto* brain = _cinemachineBrain.Get())
            brain->defaultBlend.time = cinematicBlendCameraNormalDuration;
    });
}

}  // namespace ZQ::Scripts::Root::Player
