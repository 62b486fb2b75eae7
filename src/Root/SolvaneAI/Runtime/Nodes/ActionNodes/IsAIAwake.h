#pragma once

// IsAIAwake: Success while the owner's AIAwakeStatus is awake; Failure when it sleeps or the owner
// has none.

#include "Root/SolvaneAI/Runtime/Components/AIAwakeStatus.h"
#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/ActionNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

class IsAIAwake final : public NodeKind<IsAIAwake, System::ActionNode> {
public:
    static constexpr const char* Kind = "IsAIAwake";

    void OnStart() override {
        if (_aiAwakeStatus) return;
        if (platform::engine::GameObject* owner = Owner())
            _aiAwakeStatus = owner->GetComponent<Components::AIAwakeStatus>();
    }
    void OnStop() override {}
    State OnUpdate() override {
        const Components::AIAwakeStatus* status = _aiAwakeStatus.Get();
        return status != nullptr && status->GetAwake() ? State::Success : State::Failure;
    }
    void SetDescription() override { Description = "Fail if AI is not awake"; }

private:
    platform::engine::ObjectRef<Components::AIAwakeStatus> _aiAwakeStatus;  // run time, found at start
};

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes
