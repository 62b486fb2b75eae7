#pragma once

// Logger: succeeds at once and writes nothing (a placeholder leaf of the authoring tool).

#include <string>

#include "Root/SolvaneAI/Runtime/Nodes/NodeFields.h"
#include "Root/SolvaneAI/Runtime/Nodes/System/ActionNode.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

class Logger final : public NodeKind<Logger, System::ActionNode> {
public:
    static constexpr const char* Kind = "Logger";

    static void DescribeFields(NodeFields<Logger>& f) { f.Field("_message", &Logger::_message); }

    void OnStart() override {}
    void OnStop() override {}
    State OnUpdate() override { return State::Success; }
    void SetDescription() override { Description = "Prints a message to the console"; }

    std::string _message = "Debug Node";  // stored

    void Print(const std::string& prefix) const { (void)prefix; }
};

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes
