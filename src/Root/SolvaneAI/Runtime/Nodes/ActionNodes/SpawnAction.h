#pragma once

// SpawnAction: spawns entry SpawnerId of the owner's BossSpawner; Success. No spawner: Failure.

#include "Root/SolvaneAI/Runtime/Components/BossSpawner.h"
#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/ActionNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

class SpawnAction final : public NodeKind<SpawnAction, System::ActionNode> {
public:
    static constexpr const char* Kind = "SpawnAction";

    static void DescribeFields(NodeFields<SpawnAction>& f) { f.Field("SpawnerId", &SpawnAction::SpawnerId); }

    void OnStart() override {
        if (_bossSpawner) return;
        if (platform::engine::GameObject* owner = Owner())
            _bossSpawner = owner->GetComponent<Components::BossSpawner>();
    }
    void OnStop() override {}
    State OnUpdate() override {
        Components::BossSpawner* spawner = _bossSpawner.Get();
        if (spawner == nullptr) return State::Failure;
        spawner->Spawn(SpawnerId);
        return State::Success;
    }
    void SetDescription() override { Description = "using the Boss Spawner component to spawn things"; }

    int SpawnerId = 0;  // stored

private:
    platform::engine::ObjectRef<Components::BossSpawner> _bossSpawner;  // run time, found at start
};

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes
