/*
 * Sends a navigation agent to a target after a delay. Execute only starts the routine, so the
 * actions that follow in its list do not wait for the move.
 */
#include "Root/SolvaneAI/Runtime/Components/WakeUpActions/SetDestination.h"

#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"

namespace SolvaneAI::Runtime::Components::WakeUpActions {

void SetDestination::Execute() {
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::WaitForSeconds(_waitTime);
        // Both references are read after the wait, so the agent gets the target's position at that
        // moment; it is sent once and later moves of the target are not followed.
        platform::nav::NavMeshAgent* agent = _navMeshAgent.Get();
        const platform::engine::Transform* destination = _destination.Get();
        if (agent != nullptr && destination != nullptr) agent->SetDestination(destination->Position());
    });
}

void SetDestination::DescribeFields(platform::engine::ComponentTypeBuilder<SetDestination>& f) {
    f.Field("_navMeshAgent", &SetDestination::_navMeshAgent)
        .Field("_destination", &SetDestination::_destination)
        .Field("_waitTime", &SetDestination::_waitTime);
}

}  // namespace SolvaneAI::Runtime::Components::WakeUpActions
