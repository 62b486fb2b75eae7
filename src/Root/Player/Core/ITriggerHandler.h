#pragma once

// An effect launched by a mission trigger's animation (the scripted missiles). Main thread only.

#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/render/VirtualCamera.h"

namespace ZQ::Scripts::Root::Player {

class MissionSceneObject;

class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    // True starts the effect.
    virtual bool GetActivateTrigger() const = 0;
    virtual void SetActivateTrigger(bool value) = 0;
    // The trigger's cameras, its mission scene object, the first value of ActivateTrigger and
    // the trigger's transform.
    virtual void SetTriggerData(
        const std::vector<platform::engine::ObjectRef<platform::render::VirtualCamera>>& virtualCamera,
        MissionSceneObject* missionSceneObject, bool activate, platform::engine::Transform* origin) = 0;
};

}  // namespace ZQ::Scripts::Root::Player
