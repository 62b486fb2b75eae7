/*
 * Drives a door's animator from mission events and decides what follows the movement. The base
 * class calls Action to move the door, then exactly one of two exits: AfterActionWithoutShow when
 * no camera show runs, AtBlendOut near the end of one. Both lead to ExecuteExtraTrigger when the
 * extra trigger is on, and so does a collider entering the volume.
 */
#include "Root/Player/Missions/MissionObjectDoorAnimationTrigger.h"

#include <string>

#include "Root/Audio/AudioClipFieldCodec.h"
#include "Root/Player/Missions/MissionSceneObject.h"
#include "platform/animation/StringToHash.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"

namespace ZQ::Scripts::Root::Player {

const int MissionObjectDoorAnimationTrigger::Open = platform::animation::StringToHash("Open");
const int MissionObjectDoorAnimationTrigger::Close = platform::animation::StringToHash("Close");

void MissionObjectDoorAnimationTrigger::Start() {
    TakeCommon();
    // Registers this door as the owner's handler. MissionSceneObject::Start searches for a handler
    // only while this reference is empty, so the door ends up registered whichever Start runs
    // first.
    if (auto* owner = _missionSceneObject.Get())
        owner->missionObjectHandler = platform::engine::ObjectRef<IMissionObjectHandler>(this);
    for (const auto& camera : virtualCameras)
        if (auto* c = camera.Get()) c->Priority = 0;
}

void MissionObjectDoorAnimationTrigger::Update() {
    if (GetWorld()
            .Module<platform::input::InputSystem>()
            .GetKeyboard()
            .Key(platform::input::Key::N)
            .WasPressedThisFrame())
        if (auto* a = animator.Get()) a->SetBool(Open, true);
}

void MissionObjectDoorAnimationTrigger::Action(bool deactivate, bool) {
    if (auto* a = animator.Get()) {
        if (deactivate) {
            a->SetTrigger(Close);
        } else {
            // Enabled before the flag is set, so a door whose animator was left disabled still
            // opens on its first activation.
            a->SetEnabled(true);
            a->SetBool(Open, true);
        }
    }
    PlayEventSound();
}

void MissionObjectDoorAnimationTrigger::AfterActionWithoutShow(bool) {
    if (useExtraTrigger) ExecuteExtraTrigger();
}

// Returning false stops CameraShow before it lowers the head visibility, switches off the camera
// and restores the normal blend; the extra target carries the sequence on from there.
bool MissionObjectDoorAnimationTrigger::AtBlendOut(bool) {
    if (!useExtraTrigger) return true;
    ExecuteExtraTrigger();
    return false;
}

void MissionObjectDoorAnimationTrigger::OnTriggerEnter(platform::physics::Collider&) {
    ExecuteExtraTrigger();
}

void MissionObjectDoorAnimationTrigger::ExecuteExtraTrigger() {
    if (!useExtraTrigger) {
        // With no extra target this repeats the closing steps of CameraShow. The camera is
        // switched off only when the list holds exactly one, the same test as
        // ManagesShowCameraAtEnd.
        RaiseHeadVisibility(false);
        if (virtualCameras.size() == 1)
            if (auto* c = virtualCameras.front().Get()) c->GetGameObject().SetActive(false);
        SetDefaultBlend(normalBlendTime);
        return;
    }
    DriveExtraTarget();
}

void MissionObjectDoorAnimationTrigger::DescribeFields(
    platform::engine::ComponentTypeBuilder<MissionObjectDoorAnimationTrigger>& f) {
    DescribeTriggerFields(f);
    f.Field("animator", &MissionObjectDoorAnimationTrigger::animator)
        .Method("ExecuteExtraTrigger", &MissionObjectDoorAnimationTrigger::ExecuteExtraTrigger);
}

}  // namespace ZQ::Scripts::Root::Player
