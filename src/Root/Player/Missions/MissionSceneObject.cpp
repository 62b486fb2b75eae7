/*
 * Carries out a mission's on and off commands, either by switching game objects or by passing the
 * command to a handler. Awake and Start prepare the shown part and find the handler, and both
 * commands then branch on objectInfo.type. For a restored save, Start also leaves a routine
 * waiting that may issue the activation itself once the save's stage is known.
 */
#include "Root/Player/Missions/MissionSceneObject.h"

#include <string>

#include "Root/Missions/MissionHandler.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::Player {

void MissionSceneObject::Awake() {
    // The child-list mode is prepared in Start instead. Without any child, _object stays empty and
    // SetShown does nothing.
    if (setChildrens) return;
    auto& self = GetGameObject().GetTransform();
    if (self.ChildCount() == 0) return;
    auto& first = self.GetChild(0).GetGameObject();
    _object = platform::engine::ObjectRef<platform::engine::GameObject>(&first);
    first.SetActive(objectInfo.isActive);
}

void MissionSceneObject::Start() {
    _cinemachineBrain = platform::engine::ObjectRef<platform::render::CameraBrain>(
        FindObjectOfType<platform::render::CameraBrain>());
    _missionHandler =
        platform::engine::ObjectRef<Missions::MissionHandler>(FindObjectOfType<Missions::MissionHandler>());
    // A handler that was assigned in the scene, or that has already registered itself as the door
    // trigger does, is kept.
    if (!missionObjectHandler)
        missionObjectHandler = platform::engine::ObjectRef<IMissionObjectHandler>(
            GetGameObject().GetComponent<IMissionObjectHandler>());
    if (setChildrens) {
        // The list is taken once, so direct children added later are not switched, and before this
        // point SetShown has nothing to switch in this mode.
        for (platform::engine::Transform* child : GetGameObject().GetTransform().Children())
            children.emplace_back(child);
        SetShown(objectInfo.isActive);
    }
    if (!activateIfMissionPreviuslyCompleted || !_missionHandler) return;
    StartRoutine([this]() -> platform::async::Task<> {
        // The saved stage is read only after the runner sets checkSaveID; read earlier, saveID
        // might not yet hold the restored value.
        co_await platform::async::WaitUntil([this] {
            const auto* runner = _missionHandler.Get();
            return runner != nullptr && runner->checkSaveID;
        });
        const int saveID = _missionHandler->saveID;
        GetWorld().Log().Log("Console check: " + std::to_string(saveID) +
                             " > Mission: " + std::to_string(mission) + "?");
        // The comparison is strict: with a saveID of 3, objects of missions 0, 1 and 2 switch on,
        // while one of mission 3 stays as it is because that stage is still to be played.
        if (mission < saveID) {
            // Must precede the activation, because the handler chooses between a camera show and a
            // direct action at the moment it is triggered.
            if (auto* handler = missionObjectHandler.Get()) handler->SetCinematicFlag(false);
            ActivateObject();
        }
    });
}

// Works on either the child list or the single first child, never both, and passes over references
// that are empty.
void MissionSceneObject::SetShown(bool visible) {
    if (setChildrens) {
        for (const auto& child : children)
            if (auto* t = child.Get()) t->GetGameObject().SetActive(visible);
    } else if (auto* shown = _object.Get()) {
        shown->SetActive(visible);
    }
}

void MissionSceneObject::ActivateObject() {
    switch (objectInfo.type) {
        case MissionActivationType::Show:
            SetShown(true);
            break;
        case MissionActivationType::Animation:
            if (auto* handler = missionObjectHandler.Get()) {
                GetWorld().Log().Log(
                    GetGameObject().Name() + "  Mission Object Handler " +
                    dynamic_cast<platform::engine::Component&>(*handler).GetGameObject().Name());
                handler->TriggerActions();
            }
            break;
        case MissionActivationType::Trigger:
            if (auto* handler = missionObjectHandler.Get()) handler->TriggerActions();
            break;
    }
}

// Both handler types share one branch here, and an object without a handler ignores the command.
void MissionSceneObject::DeactivateObject() {
    switch (objectInfo.type) {
        case MissionActivationType::Show:
            SetShown(false);
            break;
        case MissionActivationType::Animation:
        case MissionActivationType::Trigger:
            if (auto* handler = missionObjectHandler.Get()) {
                // The flag has to be set first: TriggerActions takes no argument and reads it to
                // choose the deactivation branch.
                handler->SetDeactivateFlag(true);
                handler->TriggerActions();
            }
            break;
    }
}

// Only values set up in advance are registered; the shown part, the children, the camera
// controller and the mission runner are found by Awake and Start.
void MissionSceneObject::DescribeFields(platform::engine::ComponentTypeBuilder<MissionSceneObject>& f) {
    f.Field("objectInfo", &MissionSceneObject::objectInfo)
        .Field("missionObjectHandler", &MissionSceneObject::missionObjectHandler)
        .Field("setChildrens", &MissionSceneObject::setChildrens)
        .Field("activateIfMissionPreviuslyCompleted",
               &MissionSceneObject::activateIfMissionPreviuslyCompleted)
        .Field("mission", &MissionSceneObject::mission)
        .Method("ActivateObject", &MissionSceneObject::ActivateObject)
        .Method("DeactivateObject", &MissionSceneObject::DeactivateObject);
}

}  // namespace ZQ::Scripts::Root::Player

namespace platform::engine {

void FieldCodec<ZQ::Scripts::Root::Player::ObjectInfo>::Describe(
    RecordFields<ZQ::Scripts::Root::Player::ObjectInfo>& f) {
    using R = ZQ::Scripts::Root::Player::ObjectInfo;
    f.Field("id", &R::id).Field("type", &R::type).Field("isActive", &R::isActive);
}

}  // namespace platform::engine
