/*
 * Runs a mission button that starts disabled, is made ready by Action and, once pressed, plays its
 * animation before driving the extra-trigger target. There are two ways to press it, chosen by
 * tapToPickup: walking into the volume, or a tap while the player's camera is near and facing it.
 * Update keeps canBeTaped current for the tap, and both ways meet in Press. The collider is off
 * from Start until Action turns it on, and off again after a press.
 */
#include "Root/Player/Missions/MissionObjectButtonTrigger.h"

#include "Root/Audio/AudioClipFieldCodec.h"
#include "Root/Player/Missions/MissionSceneObject.h"
#include "platform/animation/StringToHash.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/render/Shader.h"

namespace ZQ::Scripts::Root::Player {

const int MissionObjectButtonTrigger::BaseColor = platform::render::Shader::PropertyToID("_BaseColor");
const int MissionObjectButtonTrigger::Activate = platform::animation::StringToHash("Activate");

void MissionObjectButtonTrigger::Start() {
    TakeCommon();
    // The renderer comes from the console object, not from the button's own; without a console the
    // colour changes do nothing unless a renderer was already set.
    if (auto* c = console.Get())
        _renderer = platform::engine::ObjectRef<platform::render::MeshRenderer>(
            c->GetComponent<platform::render::MeshRenderer>());
    if (!_collider)
        _collider = platform::engine::ObjectRef<platform::physics::BoxCollider>(
            GetGameObject().GetComponent<platform::physics::BoxCollider>());
    if (auto* camera = GetWorld().FindWithTag("MainCamera"))
        _playerCamera = platform::engine::ObjectRef<platform::engine::Transform>(&camera->GetTransform());
    SetColliderEnabled(false);
    SetColor(buttonDisabledColor);
}

void MissionObjectButtonTrigger::SetColor(const platform::render::Color& color) {
    auto* renderer = _renderer.Get();
    if (renderer == nullptr) return;
    auto materials = renderer->GetMaterials();
    // The second material slot is the one tinted; a renderer with fewer than two materials keeps
    // its look.
    if (materials.size() > 1 && materials[1]) materials[1]->SetColor(BaseColor, color);
}

void MissionObjectButtonTrigger::SetColliderEnabled(bool enabled) {
    if (auto* collider = _collider.Get()) collider->SetEnabled(enabled);
}

void MissionObjectButtonTrigger::Action(bool deactivate, bool withShow) {
    if (withShow && !_levelManager) FindHub();
    SetColor(deactivate ? buttonDisabledColor : buttonReadyColor);
    // Readiness is the collider's state: activation turns it on, which also makes a pressed button
    // usable again, and deactivation turns it off.
    SetColliderEnabled(!deactivate);
    PlayEventSound();
}

// Compares the camera's forward direction with the direction to the button: the dot product is 1
// when looking straight at it, 0.5 at 60 degrees and 0 at a right angle. With a limit of 0.9, the
// button must lie within about 25 degrees of the view's centre.
void MissionObjectButtonTrigger::DotProductCheck() {
    auto* camera = _playerCamera.Get();
    if (camera == nullptr) return;
    const glm::vec3 toButton = GetGameObject().GetTransform().Position() - camera->Position();
    const float length = glm::length(toButton);
    // Avoids dividing by a near-zero length; the zero vector then gives a dot product of 0, which
    // fails any limit of 0 or more.
    const glm::vec3 direction = length > 0.00001f ? toButton / length : glm::vec3(0.0f);
    dotProduct = glm::dot(camera->Forward(), direction);
    onRange = dotProduct > dotProductLimit;
    canBeTaped = length <= tapToPickupDistance && onRange;
}

// The check is throttled, so a tap may be judged on a result up to about timeToUpdate seconds old.
// The timer restarts from 0 and the excess is dropped: with 0.25 s and frames of 0.1 s, it runs on
// every third frame.
void MissionObjectButtonTrigger::Update() {
    if (!tapToPickup) return;
    time += GetWorld().Loop().DeltaTime();
    if (time < timeToUpdate) return;
    time = 0.0f;
    DotProductCheck();
}

void MissionObjectButtonTrigger::Press() {
    // Switched off first so that walking in again cannot press the button a second time before
    // Action makes it ready.
    SetColliderEnabled(false);
    SetColor(buttonActivatedColor);
    ActivateExtraTrigger();
}

// Walk-in presses also hand over the button's own key, which tap presses do not.
void MissionObjectButtonTrigger::OnTriggerEnter(platform::physics::Collider&) {
    if (tapToPickup || !useExtraTrigger) return;
    Press();
    GiveOwnKeyToPlayer();
}

void MissionObjectButtonTrigger::OnMouseDown() {
    if (tapToPickup && canBeTaped && useExtraTrigger) Press();
}

// Without a target object nothing plays, not even the animation or sound, although Press has
// already changed the colour and collider.
void MissionObjectButtonTrigger::ActivateExtraTrigger() {
    if (!missionSceneObject) return;
    StartRoutine([this]() -> platform::async::Task<> {
        if (auto* animator = _animator.Get()) animator->SetTrigger(Activate);
        if (auto* source = _audioSource.Get(); source != nullptr && animEventAudioFX)
            source->PlayOneShot(animEventAudioFX);
        // Gives the animator time to react to the trigger; checked at once, the previous state
        // could already have a normalizedTime above 1 and end the wait early.
        co_await platform::async::DelayGame(100);
        co_await platform::async::WaitUntil([this] {
            auto* animator = _animator.Get();
            // Above 1.0 means the state has played through once, and the transition test keeps a
            // blend from counting. With no animator the wait ends immediately and the target is
            // still driven.
            return animator == nullptr || (!animator->IsInTransition(0) &&
                                           animator->GetCurrentAnimatorStateInfo(0).normalizedTime > 1.0f);
        });
        DriveExtraTarget();
    });
}

void MissionObjectButtonTrigger::DescribeFields(
    platform::engine::ComponentTypeBuilder<MissionObjectButtonTrigger>& f) {
    DescribeTriggerFields(f);
    f.Field("buttonDisabledColor", &MissionObjectButtonTrigger::buttonDisabledColor)
        .Field("buttonReadyColor", &MissionObjectButtonTrigger::buttonReadyColor)
        .Field("buttonActivatedColor", &MissionObjectButtonTrigger::buttonActivatedColor)
        .Field("console", &MissionObjectButtonTrigger::console)
        .Field("_animator", &MissionObjectButtonTrigger::_animator)
        .Field("animEventAudioFX", &MissionObjectButtonTrigger::animEventAudioFX)
        .Field("timeToUpdate", &MissionObjectButtonTrigger::timeToUpdate)
        .Field("dotProductLimit", &MissionObjectButtonTrigger::dotProductLimit)
        .Field("tapToPickup", &MissionObjectButtonTrigger::tapToPickup)
        .Field("tapToPickupDistance", &MissionObjectButtonTrigger::tapToPickupDistance)
        .Method("ActivateExtraTrigger", &MissionObjectButtonTrigger::ActivateExtraTrigger);
}

}  // namespace ZQ::Scripts::Root::Player
