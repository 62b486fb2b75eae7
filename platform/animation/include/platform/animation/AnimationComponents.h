#pragma once

// Registering the animation module with a world's registries.

#include <memory>

#include "platform/animation/AnimatorController.h"
#include "platform/engine/Asset.h"

namespace platform::engine {
class ComponentRegistry;
class AssetSystem;
}  // namespace platform::engine

namespace platform::animation {

class AnimatorControllerAsset final : public engine::Asset {
public:
    explicit AnimatorControllerAsset(std::shared_ptr<const AnimatorController> controller)
        : _controller(std::move(controller)) {}
    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }

private:
    std::shared_ptr<const AnimatorController> _controller;
};

// Registers the component type "Animator" with its authored fields
//   "controller"  a controller document's path relative to the content folder (see
//                 AnimatorController.h); read and checked when the scene or prefab is read, so a
//                 bad document fails that load, naming the object and field
//   "speed"       float, 1
// (and the usual "enabled"). A copy made by Instantiate takes the authored controller of its
// original (the field), not one the original was given in code.
void RegisterAnimationComponents(engine::ComponentRegistry& registry);
// Registers the asset type "AnimatorController" (a controller document in the
// asset catalogue), loaded with AssetSystem::LoadAssetAsync<AnimatorControllerAsset>(address) and
// given to an animator with SetRuntimeAnimatorController.
void RegisterAnimationAssets(engine::AssetSystem& assets);

}  // namespace platform::animation
