#include "Root/SolvaneAI/Runtime/Nodes/CompositeNodes/RepeatParallel.h"

namespace SolvaneAI::Runtime::Nodes::CompositeNodes {

void RepeatParallel::OnStart() {
    childrenLeftToExecute.clear();
    childrenLeftToExecute.resize(_childNodes.size(), State::Running);
}

State RepeatParallel::OnUpdate() {
    for (std::size_t i = 0; i < childrenLeftToExecute.size(); ++i)
        _childNodes[i]->Evaluate();
    return State::Running;
}

}  // namespace SolvaneAI::Runtime::Nodes::CompositeNodes
