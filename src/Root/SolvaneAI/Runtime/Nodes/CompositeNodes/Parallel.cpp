#include "Root/SolvaneAI/Runtime/Nodes/CompositeNodes/Parallel.h"

namespace SolvaneAI::Runtime::Nodes::CompositeNodes {

void Parallel::OnStart() {
    childrenLeftToExecute.clear();
    childrenLeftToExecute.resize(_childNodes.size(), State::Running);
}

State Parallel::OnUpdate() {
    bool stillRunning = false;
    for (std::size_t i = 0; i < childrenLeftToExecute.size(); ++i) {
        if (childrenLeftToExecute[i] != State::Running) continue;
        const State result = _childNodes[i]->Evaluate();
        if (result == State::Running) {
            stillRunning = true;
            childrenLeftToExecute[i] = State::Running;
        } else if (result == State::Failure) {
            for (std::size_t j = 0; j < childrenLeftToExecute.size(); ++j)
                if (childrenLeftToExecute[j] == State::Running) _childNodes[j]->Abort();
            return State::Failure;
        } else {
            childrenLeftToExecute[i] = State::Success;
        }
    }
    return stillRunning ? State::Running : State::Success;
}

}  // namespace SolvaneAI::Runtime::Nodes::CompositeNodes
