#include "Root/SolvaneAI/Runtime/Nodes/CompositeNodes/InterruptSelector.h"

namespace SolvaneAI::Runtime::Nodes::CompositeNodes {

State InterruptSelector::OnUpdate() {
    const int previous = Current;
    Current = 0;
    const State result = SelectFromCurrent();
    if (Current != previous && previous >= 0 && previous < GetChildNodeCount()) {
        Node& interrupted = *_childNodes[static_cast<std::size_t>(previous)];
        if (interrupted.GetState() == State::Running) interrupted.Abort();
    }
    return result;
}

}  // namespace SolvaneAI::Runtime::Nodes::CompositeNodes
