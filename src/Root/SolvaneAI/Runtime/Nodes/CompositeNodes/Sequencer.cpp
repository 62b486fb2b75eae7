#include "Root/SolvaneAI/Runtime/Nodes/CompositeNodes/Sequencer.h"

namespace SolvaneAI::Runtime::Nodes::CompositeNodes {

State Sequencer::OnUpdate() {
    // An empty sequence has nothing that can fail.
    if (_currentNodeIndex >= GetChildNodeCount()) return State::Success;
    const State result = _childNodes[static_cast<std::size_t>(_currentNodeIndex)]->Evaluate();
    if (result != State::Success) return result;
    ++_currentNodeIndex;
    return _currentNodeIndex < GetChildNodeCount() ? State::Running : State::Success;
}

}  // namespace SolvaneAI::Runtime::Nodes::CompositeNodes
