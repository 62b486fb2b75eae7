#include "Root/SolvaneAI/Runtime/Components/WakeUpActions/ChangeEnviromentAction.h"

#include "platform/async/Waits.h"

namespace SolvaneAI::Runtime::Components::WakeUpActions {

void ChangeEnviromentAction::Execute() {
    StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::WaitForSeconds(0.1f);
        _changeEnviromentEvent.Raise();
    });
}

}  // namespace SolvaneAI::Runtime::Components::WakeUpActions
