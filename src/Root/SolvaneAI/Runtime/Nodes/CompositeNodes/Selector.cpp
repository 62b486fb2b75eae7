#include "Root/SolvaneAI/Runtime/Nodes/CompositeNodes/Selector.h"

namespace SolvaneAI::Runtime::Nodes::CompositeNodes {

void Selector::SetDescription() {
    Description = "Executes children from left to right until one of them return succeed. ";
}

State Selector::SelectFromCurrent() {
    const int count = GetChildNodeCount();
    for (int i = Current; i < count; ++i) {
        Current = i;
        const State result = _childNodes[static_cast<std::size_t>(i)]->Evaluate();
        if (result == State::Running || result == State::Success) return result;
    }
    return State::Failure;
}

State Selector::OnUpdate() {
    return SelectFromCurrent();
}

}  // namespace SolvaneAI::Runtime::Nodes::CompositeNodes
