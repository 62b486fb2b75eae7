/*
 * Prepares the effects under an animated object at start and reveals that object when the mission
 * activates it with the camera show. Start passes each handler the virtual cameras, the mission
 * object and this transform, so the effects already have what they need when Action switches their
 * parent on.
 */
#include "Root/Player/Missions/MissionObjectAnimationTrigger.h"

#include "Root/Audio/AudioClipFieldCodec.h"
#include "Root/Player/Core/ComponentExtensions.h"
#include "Root/Player/Missions/MissionSceneObject.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::Player {

void MissionObjectAnimationTrigger::Start() {
    TakeCommon();
    // Every camera starts at priority 0, and empty entries in the list are skipped.
    for (const auto& camera : virtualCameras)
        if (auto* c = camera.Get()) c->Priority = 0;
    if (auto* animated = objectWithAnimation.Get()) {
        for (ITriggerHandler* handler :
             ComponentExtensions::GetInterfacesInChildren<ITriggerHandler>(animated->GetTransform())) {
            handler->SetTriggerData(virtualCameras, _missionSceneObject.Get(), false,
                                    &GetGameObject().GetTransform());
            GetWorld().Log().Log("Passing Camera");
        }
        // Hidden last, so the handlers are found and given their data while the object is still in
        // its authored state.
        animated->SetActive(false);
    }
}

// Deactivating does not hide the object again; it just plays the sound, as an activation without
// the show does.
void MissionObjectAnimationTrigger::Action(bool deactivate, bool withShow) {
    if (!deactivate && withShow)
        if (auto* animated = objectWithAnimation.Get()) animated->SetActive(true);
    PlayEventSound();
}

void MissionObjectAnimationTrigger::OnTriggerEnter(platform::physics::Collider&) {
    if (useExtraTrigger && missionSceneObject) DriveExtraTarget();
}

void MissionObjectAnimationTrigger::DescribeFields(
    platform::engine::ComponentTypeBuilder<MissionObjectAnimationTrigger>& f) {
    DescribeTriggerFields(f);
    f.Field("objectWithAnimation", &MissionObjectAnimationTrigger::objectWithAnimation);
}

}  // namespace ZQ::Scripts::Root::Player
