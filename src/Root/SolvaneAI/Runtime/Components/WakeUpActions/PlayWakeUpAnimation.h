/*
 * Splits waking into two steps: Execute sets the animation going and returns, and the awake status
 * changes only when SetAwake is called later.
 */
#pragma once

// Plays the wake-up animation (animator bool "WakeUp"); SetAwake is for the animation's event.

#include "Root/SolvaneAI/Runtime/Components/AIAwakeStatus.h"
#include "Root/SolvaneAI/Runtime/Components/WakeUpAction.h"
#include "platform/animation/Animator.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

namespace SolvaneAI::Runtime::Components::WakeUpActions {

class PlayWakeUpAnimation final : public WakeUpAction {
public:
    // Forwards to AnimationPlay, which is also registered under its own name, so both routes do
    // the same.
    void Execute() override { AnimationPlay(); }
    void AnimationPlay();
    void SetAwake();
    void DeclareMessages(platform::engine::MessageBinder& m) override;

    platform::engine::ObjectRef<platform::animation::Animator> _animator;  // authored
    // While this is empty, SetAwake does nothing.
    platform::engine::ObjectRef<AIAwakeStatus> _aiAwakeStatus;             // authored

    static void DescribeFields(platform::engine::ComponentTypeBuilder<PlayWakeUpAnimation>& f);
};

}  // namespace SolvaneAI::Runtime::Components::WakeUpActions
