#pragma once

// NavMeshPickRandomPosition: while _positionSelected is down, picks a navigation-mesh point near a
// uniformly random point within _walkRadius of the owner (first area only), stores it in
// _desiredPosition, raises the flag and succeeds; with the flag up it fails and changes nothing.
// When the mesh has no point there, the owner's own position is stored (it then arrives at once).

#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/ActionNode.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

class NavMeshPickRandomPosition final : public NodeKind<NavMeshPickRandomPosition, System::ActionNode> {
public:
    static constexpr const char* Kind = "NavMeshPickRandomPosition";

    static void DescribeFields(NodeFields<NavMeshPickRandomPosition>& f) {
        f.Field("_walkRadius", &NavMeshPickRandomPosition::_walkRadius)
            .Field("_desiredPosition", &NavMeshPickRandomPosition::_desiredPosition)
            .Field("_positionSelected", &NavMeshPickRandomPosition::_positionSelected);
    }

    void SetBlackboardVariables() override {
        _desiredPosition.SetBlackboard(_blackboard);
        _positionSelected.SetBlackboard(_blackboard);
    }
    void OnStart() override {}
    void OnStop() override {}
    State OnUpdate() override;
    void SetDescription() override { Description = "Picks and sets a random position on the NavMesh"; }

    float _walkRadius = 10.0f;                                                             // stored: metres
    Variables::Vector3Reference _desiredPosition{Variables::VarRefMode::DisableConstant};  // stored
    Variables::BoolReference _positionSelected{Variables::VarRefMode::DisableConstant};    // stored
};

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes
