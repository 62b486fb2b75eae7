#pragma once

// A mission door: the player walking into its trigger asks the mission runner to open it (or to
// close it when it is open); the runner answers within the send with a door command when a key of
// the door's id was spent, or with a denial. After a request from its trigger the door ignores the
// player for 2000 ms of game time. The door plays its animator's "Open" and "Close" on commands.

#include "Root/Player/Core/IDoorMissionDispatcher.h"
#include "platform/animation/Animator.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/TriggerReceiver.h"

namespace ZQ::Scripts::Root::Player {

class LevelManager;

class DoorMissionDispatcher final : public platform::engine::Behaviour,
                                    public platform::physics::ITriggerReceiver,
                                    public IDoorMissionDispatcher {
public:
    int doorID = 0;  // authored; door commands and keys match on it
    platform::engine::ObjectRef<platform::animation::Animator> _animator;
    platform::engine::ObjectRef<platform::physics::BoxCollider> _boxCollider;
    platform::engine::ObjectRef<LevelManager> _levelManager;
    static const int Open;
    static const int Close;
    bool currentStatus = false;  // open, as far as this door's own actions know

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(platform::physics::Collider& other) override;

    // A request from the trigger: the collider goes off for 2000 ms.
    void SetAction();
    // The same request without touching the collider (a floor button).
    void SetManualAction() override;
    int DoorID() const override { return doorID; }
    // Plays the door: true opens, false closes; a door already there does nothing.
    void Action(bool getStatus);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<DoorMissionDispatcher>& f);

private:
    void SendRequest();
};

}  // namespace ZQ::Scripts::Root::Player
