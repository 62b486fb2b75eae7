/*
 * Turns the player's entry into the door's trigger, or a manual call, into a TryOpenDoor or
 * TryCloseDoor message, and plays the door's animation when a command arrives through Action. Both
 * request paths meet in SendRequest, which reads currentStatus to pick the message. Within this
 * class Action alone changes that flag, so a request by itself leaves the door as it was. Start
 * has to find the level hub first, because a request made without it is dropped.
 */
#include "Root/Player/Missions/DoorMissionDispatcher.h"

#include <string>

#include "Domain/Services/MissionSystem/TryCloseDoor.h"
#include "Domain/Services/MissionSystem/TryOpenDoor.h"
#include "Root/Player/Level/LevelManager.h"
#include "platform/animation/StringToHash.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::Player {

namespace ms = Corvel::Domain::Services::MissionSystem;

const int DoorMissionDispatcher::Open = platform::animation::StringToHash("Open");
const int DoorMissionDispatcher::Close = platform::animation::StringToHash("Close");

// A reference set beforehand wins; the object's own component is looked up when the field is
// empty.
void DoorMissionDispatcher::Awake() {
    if (!_animator)
        _animator = platform::engine::ObjectRef<platform::animation::Animator>(
            GetGameObject().GetComponent<platform::animation::Animator>());
    if (!_boxCollider)
        _boxCollider = platform::engine::ObjectRef<platform::physics::BoxCollider>(
            GetGameObject().GetComponent<platform::physics::BoxCollider>());
}

void DoorMissionDispatcher::Start() {
    _levelManager = platform::engine::ObjectRef<LevelManager>(FindObjectOfType<LevelManager>());
}

void DoorMissionDispatcher::OnTriggerEnter(platform::physics::Collider& other) {
    if (other.GetGameObject().CompareTag("Player")) SetAction();
}

// With currentStatus false, door 3 sends TryOpenDoor(3); once Action(true) has set the flag, the
// next request sends TryCloseDoor(3). The log is optional and its absence does not stop the
// message.
void DoorMissionDispatcher::SendRequest() {
    LevelManager* hub = _levelManager.Get();
    if (hub == nullptr || hub->_eventDispatcherService == nullptr) return;
    if (currentStatus) {
        hub->_eventDispatcherService->Dispatch(ms::TryCloseDoor(doorID));
        if (hub->_debugService != nullptr)
            hub->_debugService->Log("Trying to close door " + std::to_string(doorID));
    } else {
        hub->_eventDispatcherService->Dispatch(ms::TryOpenDoor(doorID));
        if (hub->_debugService != nullptr)
            hub->_debugService->Log("Trying to open door " + std::to_string(doorID));
    }
}

void DoorMissionDispatcher::SetAction() {
    // The collider goes off before the request is sent, and it does so even when the request is
    // then dropped for want of a hub.
    if (auto* collider = _boxCollider.Get()) collider->SetEnabled(false);
    SendRequest();
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::DelayGame(2000);
        // The reference is resolved again after the wait, since the collider may have gone in the
        // meantime.
        if (auto* collider = _boxCollider.Get()) collider->SetEnabled(true);
    });
}

void DoorMissionDispatcher::SetManualAction() {
    SendRequest();
}

// Without an animator the state checks are skipped, yet the flag and the hub events still follow
// the command.
void DoorMissionDispatcher::Action(bool getStatus) {
    platform::animation::Animator* animator = _animator.Get();
    const auto state = animator != nullptr ? animator->GetCurrentAnimatorStateInfo(0)
                                           : platform::animation::AnimatorStateInfo{};
    if (getStatus) {
        // Leaving here skips the trigger, both hub events and the change of currentStatus.
        if (animator != nullptr && state.IsName("Open")) return;
        if (animator != nullptr) animator->SetTrigger(Open);
        if (LevelManager* hub = _levelManager.Get()) {
            hub->actionAllowedOpenDoorEvent.Raise();
            hub->missionKeyEvent.Raise(false);
        }
        currentStatus = true;
    } else {
        // "Idle" counts as closed too, so a close command does nothing on a door resting in that
        // state.
        if (animator != nullptr && (state.IsName("Close") || state.IsName("Idle"))) return;
        if (animator != nullptr) animator->SetTrigger(Close);
        currentStatus = false;
    }
}

void DoorMissionDispatcher::DescribeFields(platform::engine::ComponentTypeBuilder<DoorMissionDispatcher>& f) {
    f.Field("doorID", &DoorMissionDispatcher::doorID)
        .Field("_animator", &DoorMissionDispatcher::_animator)
        .Field("_boxCollider", &DoorMissionDispatcher::_boxCollider)
        .Method("SetAction", &DoorMissionDispatcher::SetAction)
        .Method("SetManualAction", &DoorMissionDispatcher::SetManualAction);
}

}  // namespace ZQ::Scripts::Root::Player
