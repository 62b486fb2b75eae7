/*
 * Starts the wake-up animation through an animator flag and marks the boss awake through a
 * separate message. The two halves share no state here: SetAwake does not check that AnimationPlay
 * ran.
 */
#include "Root/SolvaneAI/Runtime/Components/WakeUpActions/PlayWakeUpAnimation.h"

#include "platform/engine/ComponentFields.h"

namespace SolvaneAI::Runtime::Components::WakeUpActions {

void PlayWakeUpAnimation::DeclareMessages(platform::engine::MessageBinder& m) {
    // Keeps the message bindings of the base class.
    WakeUpAction::DeclareMessages(m);
    m.On("SetAwake", &PlayWakeUpAnimation::SetAwake);
}

void PlayWakeUpAnimation::AnimationPlay() {
    // The flag is only ever set to true here; nothing in this class clears it.
    if (platform::animation::Animator* animator = _animator.Get()) animator->SetBool("WakeUp", true);
}

void PlayWakeUpAnimation::SetAwake() {
    if (AIAwakeStatus* status = _aiAwakeStatus.Get()) status->SetAwake(true);
}

void PlayWakeUpAnimation::DescribeFields(platform::engine::ComponentTypeBuilder<PlayWakeUpAnimation>& f) {
    f.Field("_animator", &PlayWakeUpAnimation::_animator)
        .Field("_aiAwakeStatus", &PlayWakeUpAnimation::_aiAwakeStatus)
        .Method("AnimationPlay", &PlayWakeUpAnimation::AnimationPlay)
        .Method("SetAwake", &PlayWakeUpAnimation::SetAwake);
}

}  // namespace SolvaneAI::Runtime::Components::WakeUpActions
