#include "Root/SolvaneAI/Runtime/Nodes/CompositeNodes/RandomSelector.h"

#include "Root/SolvaneAI/Runtime/AIRandom.h"
#include "platform/engine/World.h"

namespace SolvaneAI::Runtime::Nodes::CompositeNodes {

void RandomSelector::OnStart() {
    platform::engine::GameObject* owner = Owner();
    _current = owner ? owner->GetWorld().Module<AIRandom>().Range(0, GetChildNodeCount()) : 0;
}

State RandomSelector::OnUpdate() {
    // Nothing to choose from: nothing can succeed.
    if (_current < 0 || _current >= GetChildNodeCount()) return State::Failure;
    return _childNodes[static_cast<std::size_t>(_current)]->Evaluate();
}

}  // namespace SolvaneAI::Runtime::Nodes::CompositeNodes
