#pragma once

// The registry of the level's mission scene objects, found once at start (enabled components on
// active objects only; objects that appear later are never added). Commands by id drive the first
// registered object that carries the id; an unknown id does nothing. Lookups scan front to back.

#include <vector>

#include "Root/Player/Missions/MissionSceneObject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

namespace ZQ::Scripts::Root::Player {

class ILevelManager;

class MissionObjectsManager final : public platform::engine::Behaviour {
public:
    using ActivationType = MissionActivationType;

    platform::engine::ObjectRef<ILevelManager> _levelManager;
    std::vector<platform::engine::ObjectRef<MissionSceneObject>> missionObjects;

    void Start() override;
    void GetMissionObjectsOnScene();
    MissionSceneObject* GetObject(int objectId) const;
    void ActivateObject(int objectId);
    void DeactivateObject(int objectId);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<MissionObjectsManager>& f);
};

// Activates another mission object by id 0.1 s after it first starts, then hides its own object.
class MissionObjectActivator final : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<MissionObjectsManager> _missionObjectsManager;
    int ObjectToActivateID = 0;

    void Start() override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<MissionObjectActivator>& f);
};

}  // namespace ZQ::Scripts::Root::Player
