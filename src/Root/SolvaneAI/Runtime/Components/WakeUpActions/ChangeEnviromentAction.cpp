/*
 * Raises an event from a routine after a short wait. Execute does not wait for it, so later
 * actions of the same list can run before the event is raised.
 */
#include "Root/SolvaneAI/Runtime/Components/WakeUpActions/ChangeEnviromentAction.h"

#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"

namespace SolvaneAI::Runtime::Components::WakeUpActions {

void ChangeEnviromentAction::Execute() {
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::WaitForSeconds(0.1f);
        _changeEnviromentEvent.Raise();
    });
}

void ChangeEnviromentAction::DescribeFields(
    platform::engine::ComponentTypeBuilder<ChangeEnviromentAction>& f) {
    f.Field("_changeEnviromentEvent", &ChangeEnviromentAction::_changeEnviromentEvent);
}

}  // namespace SolvaneAI::Runtime::Components::WakeUpActions
