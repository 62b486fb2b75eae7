#include "Root/SolvaneAI/Runtime/Components/WakeUpActions/PlayWakeUpAnimation.h"

namespace SolvaneAI::Runtime::Components::WakeUpActions {

void PlayWakeUpAnimation::DeclareMessages(platform::engine::MessageBinder& m) {
    WakeUpAction::DeclareMessages(m);
    m.On("SetAwake", &PlayWakeUpAnimation::SetAwake);
}

void PlayWakeUpAnimation::AnimationPlay() {
    if (platform::animation::Animator* animator = _animator.Get()) animator->SetBool("WakeUp", true);
}

void PlayWakeUpAnimation::SetAwake() {
    if (AIAwakeStatus* status = _aiAwakeStatus.Get()) status->SetAwake(true);
}

}  // namespace SolvaneAI::Runtime::Components::WakeUpActions
