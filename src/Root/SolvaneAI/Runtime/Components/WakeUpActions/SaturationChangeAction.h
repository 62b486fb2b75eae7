#pragma once

// Tweens the material float "_Saturation" of every renderer (each its own material) from the first
// renderer's value to _saturation over _duration seconds of game time, then runs its own chain of
// actions. Without a renderer it runs the chain at once and says so in the engine log.

#include <vector>

#include "Root/SolvaneAI/Runtime/Components/WakeUpAction.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenOwner.h"

namespace SolvaneAI::Runtime::Components::WakeUpActions {

class SaturationChangeAction final : public WakeUpAction {
public:
    void Execute() override;
    void OnDestroy() override;

    float _duration = 2.0f;                                                              // authored: seconds
    float _saturation = 0.0f;                                                            // authored: 0 to 1
    std::vector<platform::engine::ObjectRef<platform::render::Renderer>> _meshRenderer;  // authored
    std::vector<platform::engine::ObjectRef<WakeUpAction>> _wakeUpActions;               // authored

    static void DescribeFields(platform::engine::ComponentTypeBuilder<SaturationChangeAction>& f);

private:
    void RunChain();
    platform::tween::TweenOwner _tweens;
};

}  // namespace SolvaneAI::Runtime::Components::WakeUpActions
