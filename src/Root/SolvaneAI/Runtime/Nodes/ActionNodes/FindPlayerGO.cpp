/*
 * Polls the world by name and publishes the player through PlayerGO for other nodes to use.
 */
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/FindPlayerGO.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace SolvaneAI::Runtime::Nodes::ActionNodes {

State FindPlayerGO::OnUpdate() {
    platform::engine::GameObject* owner = Owner();
    platform::engine::GameObject* player = owner ? owner->GetWorld().Find("Player") : nullptr;
    // A missing owner also ends here, so it gives Running, not Failure.
    if (player == nullptr) return State::Running;
    PlayerGO.SetValue(platform::engine::ObjectRef<platform::engine::GameObject>(player));
    return State::Success;
}

}  // namespace SolvaneAI::Runtime::Nodes::ActionNodes
