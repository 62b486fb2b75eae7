/*
 * Finds the scene's player through its interface, then crosses to the engine component behind it,
 * because the interface itself offers no transform.
 */
#include "Root/Player/Core/IPlayerController.h"

#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::Player {

platform::engine::Transform* PlayerTransformOf(const platform::engine::World& world) {
    auto* controller =
        dynamic_cast<platform::engine::Component*>(world.FindObjectOfType<IPlayerController>());
    return controller != nullptr ? &controller->GetTransform() : nullptr;
}

}  // namespace ZQ::Scripts::Root::Player
