#pragma once

// Cooldown: after every run that reached its child, blocks (answers Failure at once) until CD
// seconds of game time have passed since that run stopped; the child alone is reset at the stop.
// With _resetOnChildFailure, a run whose child was seen failed at the start of a tick starts no
// cooldown. "NODE SUCCESS" goes to the engine log when the child is seen succeeded at the start of
// a tick (only when nothing stopped the cooldown since the child finished).

#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/DecoratorNode.h"

namespace SolvaneAI::Runtime::Nodes::DecoratorNodes {

class Cooldown final : public NodeKind<Cooldown, System::DecoratorNode> {
public:
    static constexpr const char* Kind = "Cooldown";

    static void DescribeFields(NodeFields<Cooldown>& f) {
        f.Field("_resetOnChildFailure", &Cooldown::_resetOnChildFailure)
            .Field("CD", &Cooldown::CD)
            .Field("_entered", &Cooldown::_entered);
    }

    void OnStart() override {}
    void OnStop() override;
    State OnUpdate() override;
    void SetDescription() override {
        Description =
            "Blocks execition until the specified amount of time has elapsed. Time starts counting after "
            "branch is exited";
    }

    bool _resetOnChildFailure = false;  // stored
    float CD = 5.0f;                    // stored: the cooldown, seconds of game time

    // Game time at which the current cooldown ends.
    float CooldownEnd() const { return _cooldownTime; }

private:
    float _cooldownTime = 0.0f;  // run time: game time, in seconds, at which the cooldown ends
    bool _entered = false;       // stored: a run that evaluated the child is open
    bool _childFailed = false;   // run time: no cooldown at the next stop
};

}  // namespace SolvaneAI::Runtime::Nodes::DecoratorNodes
