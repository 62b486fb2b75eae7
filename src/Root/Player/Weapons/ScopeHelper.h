#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

namespace ZQ::Scripts::Root::Player {

// Keeps a scope camera on the first-person virtual camera: looks for the scene's first-person
// camera every 0.1 s from its start and becomes a child of that camera's virtual camera.
class ScopeHelper final : public platform::engine::Behaviour {
public:
    bool isHelperActive = false;  // drawing aid only
    platform::engine::ObjectRef<platform::engine::Transform> FPCameraHolder;

    void Start() override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<ScopeHelper>& f);
};

}  // namespace ZQ::Scripts::Root::Player
