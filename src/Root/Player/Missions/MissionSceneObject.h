#pragma once

// A scene object that missions switch on and off. Its `objectInfo.id` is the id mission actions
// use; `objectInfo.type` says how: shown and hidden (its first child, or every direct child with
// `setChildrens`), or handed to the handler on the same object (an animation or a trigger). With
// `activateIfMissionPreviuslyCompleted`, an object of a stage before the one a restored save
// resumes at switches itself on, without its camera show.

#include <vector>

#include "Root/Player/Core/IMissionObjectHandler.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/render/CameraBrain.h"

namespace ZQ::Scripts::Root::Missions {
class MissionHandler;
}

namespace ZQ::Scripts::Root::Player {

// How a mission scene object is activated (MissionObjectsManager::ActivationType).
enum class MissionActivationType { Show = 0, Animation = 1, Trigger = 2 };

struct ObjectInfo {
    int id = 0;
    MissionActivationType type = MissionActivationType::Show;
    bool isActive = false;  // the shown part is visible when the level starts
};

class MissionSceneObject final : public platform::engine::Behaviour {
public:
    using TriggerType = Player::TriggerType;

    platform::engine::ObjectRef<platform::render::CameraBrain>
        _cinemachineBrain;  // the scene's camera controller
    ObjectInfo objectInfo;
    platform::engine::ObjectRef<platform::engine::GameObject> _object;  // the shown part without setChildrens
    platform::engine::ObjectRef<IMissionObjectHandler> missionObjectHandler;
    bool setChildrens = false;
    std::vector<platform::engine::ObjectRef<platform::engine::Transform>> children;
    bool activateIfMissionPreviuslyCompleted = false;
    int mission = 0;  // the object's stage: an index into the runner's mission objects
    platform::engine::ObjectRef<Missions::MissionHandler> _missionHandler;

    void Awake() override;
    void Start() override;

    void ActivateObject();
    void DeactivateObject();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<MissionSceneObject>& f);

private:
    void SetShown(bool visible);
};

}  // namespace ZQ::Scripts::Root::Player

// Read and written as a record of its members where a component field holds one.
namespace platform::engine {

template <>
struct FieldCodec<ZQ::Scripts::Root::Player::ObjectInfo> {
    static void Describe(RecordFields<ZQ::Scripts::Root::Player::ObjectInfo>& f);
};

}  // namespace platform::engine
