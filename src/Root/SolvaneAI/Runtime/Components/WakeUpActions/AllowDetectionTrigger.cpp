/*
 * Holds back a chain of wake-up actions until an object tagged "Player" enters the trigger.
 * Execute opens the gate, and OnTriggerEnter runs the chain and closes it again.
 */
#include "Root/SolvaneAI/Runtime/Components/WakeUpActions/AllowDetectionTrigger.h"

#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace SolvaneAI::Runtime::Components::WakeUpActions {

// Calling this again after the trigger has fired arms it for one more entry.
void AllowDetectionTrigger::Execute() {
    GetGameObject().SetActive(true);
    _allowDetection = true;
}

void AllowDetectionTrigger::OnTriggerEnter(platform::physics::Collider& other) {
    if (!_allowDetection || !other.CompareTag("Player")) return;
    for (const auto& action : _wakeUpActions)
        if (WakeUpAction* a = action.Get()) a->Execute();
    // Comes after the chain, so an action in it that re-arms this same trigger has no lasting
    // effect.
    _allowDetection = false;
    GetGameObject().SetActive(false);
}

void AllowDetectionTrigger::DescribeFields(platform::engine::ComponentTypeBuilder<AllowDetectionTrigger>& f) {
    f.Field("_wakeUpActions", &AllowDetectionTrigger::_wakeUpActions);
}

}  // namespace SolvaneAI::Runtime::Components::WakeUpActions
