#include "Root/SolvaneAI/Runtime/Components/WakeUpActions/SetDestination.h"

#include "platform/async/Waits.h"

namespace SolvaneAI::Runtime::Components::WakeUpActions {

void SetDestination::Execute() {
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::WaitForSeconds(_waitTime);
        platform::nav::NavMeshAgent* agent = _navMeshAgent.Get();
        const platform::engine::Transform* destination = _destination.Get();
        if (agent != nullptr && destination != nullptr) agent->SetDestination(destination->Position());
    });
}

}  // namespace SolvaneAI::Runtime::Components::WakeUpActions
