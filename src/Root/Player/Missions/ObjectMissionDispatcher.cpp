/*
 * Reports a collected object to the mission system through the level hub. Start finds the hub and
 * records this object as its own spawn template; SendObjectCollectedSignal then picks the signal
 * from the spawn data and raises the hub's key event.
 */
#include "Root/Player/Missions/ObjectMissionDispatcher.h"

#include "Domain/Services/MissionSystem/CollectObject.h"
#include "Domain/Services/MissionSystem/GiveKeyToPlayer.h"
#include "Root/Player/Level/LevelManager.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::Player {

namespace ms = Corvel::Domain::Services::MissionSystem;

void ObjectMissionDispatcher::Start() {
    _levelManager = platform::engine::ObjectRef<LevelManager>(FindObjectOfType<LevelManager>());
    spawnObjectData.template_ = platform::engine::ObjectTemplate(GetGameObject());
}

void ObjectMissionDispatcher::SendObjectCollectedSignal() {
    // A hand-over before Start (a pickup in its first frame) still finds the hub.
    if (!_levelManager)
        _levelManager = platform::engine::ObjectRef<LevelManager>(FindObjectOfType<LevelManager>());
    LevelManager* hub = _levelManager.Get();
    // Without a hub the hand-over is dropped, not queued.
    if (hub == nullptr) return;
    if (hub->_eventDispatcherService != nullptr) {
        // The same `collectibleID` goes out either way; only the signal type tells the receiver
        // whether a key was handed over.
        if (spawnObjectData.spawnPointType == SpawnManagerTypes::SpawnPointType::Key) {
            hub->_eventDispatcherService->Dispatch(ms::GiveKeyToPlayer(spawnObjectData.collectibleID));
        } else {
            hub->_eventDispatcherService->Dispatch(ms::CollectObject(spawnObjectData.collectibleID));
        }
    }
    // Outside the dispatcher check, so the event is raised without a dispatcher too, and for other
    // collectibles as well as keys.
    hub->missionKeyEvent.Raise(true);
}

void ObjectMissionDispatcher::DescribeFields(
    platform::engine::ComponentTypeBuilder<ObjectMissionDispatcher>& f) {
    f.Field("spawnObjectData", &ObjectMissionDispatcher::spawnObjectData)
        .Method("SendObjectCollectedSignal", &ObjectMissionDispatcher::SendObjectCollectedSignal);
}

}  // namespace ZQ::Scripts::Root::Player
