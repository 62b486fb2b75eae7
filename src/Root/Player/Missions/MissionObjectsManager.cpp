/*
 * Turns mission-object ids into calls on scene objects. Start fills the list, GetObject searches
 * it, and the two commands forward to the object found. The activator is a small client that
 * issues one such command shortly after its own start.
 */
#include "Root/Player/Missions/MissionObjectsManager.h"

#include "Root/Player/Core/ILevelManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::Player {

void MissionObjectsManager::Start() {
    _levelManager = platform::engine::ObjectRef<ILevelManager>(FindObjectOfType<ILevelManager>());
    GetMissionObjectsOnScene();
}

void MissionObjectsManager::GetMissionObjectsOnScene() {
    // Cleared first, so calling this again by its registered name rebuilds the list instead of
    // doubling it.
    missionObjects.clear();
    for (MissionSceneObject* o : FindObjectsOfType<MissionSceneObject>())
        missionObjects.emplace_back(o);
}

MissionSceneObject* MissionObjectsManager::GetObject(int objectId) const {
    // Entries whose object is gone are skipped, so a destroyed object does not hide a later one
    // with the same id.
    for (const auto& entry : missionObjects)
        if (MissionSceneObject* o = entry.Get(); o != nullptr && o->objectInfo.id == objectId) return o;
    return nullptr;
}

void MissionObjectsManager::ActivateObject(int objectId) {
    if (MissionSceneObject* o = GetObject(objectId)) o->ActivateObject();
}

void MissionObjectsManager::DeactivateObject(int objectId) {
    if (MissionSceneObject* o = GetObject(objectId)) o->DeactivateObject();
}

void MissionObjectActivator::Start() {
    _missionObjectsManager =
        platform::engine::ObjectRef<MissionObjectsManager>(FindObjectOfType<MissionObjectsManager>());
    StartRoutine([this]() -> platform::async::Task<> {
        // The wait lets the manager's Start fill its list; a lookup before that would find nothing
        // and the command would be lost without a message.
        co_await platform::async::WaitForSeconds(0.1f);
        if (auto* manager = _missionObjectsManager.Get()) manager->ActivateObject(ObjectToActivateID);
        GetGameObject().SetActive(false);
    });
}

void MissionObjectsManager::DescribeFields(platform::engine::ComponentTypeBuilder<MissionObjectsManager>& f) {
    f.Method("ActivateObject", &MissionObjectsManager::ActivateObject)
        .Method("DeactivateObject", &MissionObjectsManager::DeactivateObject)
        .Method("GetMissionObjectsOnScene", &MissionObjectsManager::GetMissionObjectsOnScene);
}

void MissionObjectActivator::DescribeFields(
    platform::engine::ComponentTypeBuilder<MissionObjectActivator>& f) {
    f.Field("ObjectToActivateID", &MissionObjectActivator::ObjectToActivateID);
}

}  // namespace ZQ::Scripts::Root::Player
