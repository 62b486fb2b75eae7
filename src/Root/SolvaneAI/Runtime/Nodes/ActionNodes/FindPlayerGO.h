#pragma once

// FindPlayerGO: looks for the active scene object named "Player" on every tick until there is one
// (Running meanwhile), then stores it in PlayerGO and succeeds.

#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/ActionNode.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

class FindPlayerGO final : public NodeKind<FindPlayerGO, System::ActionNode> {
public:
    static constexpr const char* Kind = "FindPlayerGO";

    static void DescribeFields(NodeFields<FindPlayerGO>& f) { f.Field("PlayerGO", &FindPlayerGO::PlayerGO); }

    void SetBlackboardVariables() override { PlayerGO.SetBlackboard(_blackboard); }
    void OnStart() override {}
    void OnStop() override {}
    State OnUpdate() override;
    void SetDescription() override { Description = "Find Player GO"; }

    Variables::ObjectReference PlayerGO{Variables::VarRefMode::DisableConstant};  // stored
};

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes
