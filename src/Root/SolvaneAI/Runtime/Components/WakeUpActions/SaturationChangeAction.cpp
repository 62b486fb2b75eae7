/*
 * Fades a material value on a group of renderers and then starts a follow-up chain. Execute
 * returns once the tween is set up, so actions after this one in the caller's list do not wait for
 * the fade; those that must wait belong in _wakeUpActions.
 */
#include "Root/SolvaneAI/Runtime/Components/WakeUpActions/SaturationChangeAction.h"

#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/tween/Tween.h"

namespace SolvaneAI::Runtime::Components::WakeUpActions {

void SaturationChangeAction::RunChain() {
    for (const auto& action : _wakeUpActions)
        if (WakeUpAction* a = action.Get()) a->Execute();
}

void SaturationChangeAction::Execute() {
    // The empty test comes first because front() on an empty vector is undefined.
    platform::render::Renderer* first = _meshRenderer.empty() ? nullptr : _meshRenderer.front().Get();
    // Only the first renderer is checked, as it supplies the start value. The chain still runs on
    // failure, so the wake-up sequence goes on.
    if (first == nullptr || first->GetMaterial() == nullptr) {
        Log().LogError("SaturationChangeAction on '" + Name() + "' has no renderer to change");
        RunChain();
        return;
    }
    // One start value serves the whole group: if the first renderer is at 1 and another at 0.5,
    // the other is also driven from 1.
    const float from = first->GetMaterial()->GetFloat("_Saturation");
    platform::tween::To<float>(GetWorld().Loop(), from, _saturation, _duration,
                               [this](const float& value) {
                                   // References are looked up at each step, so a renderer that
                                   // goes away during the fade is skipped.
                                   for (const auto& r : _meshRenderer)
                                       if (platform::render::Renderer* renderer = r.Get())
                                           if (auto material = renderer->GetMaterial())
                                               material->SetFloat("_Saturation", value);
                               })
        .SetOwner(_tweens)
        .OnComplete([this] { RunChain(); });
}

// Both tween callbacks use this component, so the tweens must not outlive it.
void SaturationChangeAction::OnDestroy() {
    _tweens.KillAll();
}

void SaturationChangeAction::DescribeFields(
    platform::engine::ComponentTypeBuilder<SaturationChangeAction>& f) {
    f.Field("_duration", &SaturationChangeAction::_duration)
        .Field("_saturation", &SaturationChangeAction::_saturation)
        .Field("_meshRenderer", &SaturationChangeAction::_meshRenderer)
        .Field("_wakeUpActions", &SaturationChangeAction::_wakeUpActions);
}

}  // namespace SolvaneAI::Runtime::Components::WakeUpActions
