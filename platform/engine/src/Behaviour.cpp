/*
 * Passes a behaviour's enabling, delayed calls and routines on to the objects that run them.
 * Invokes and the enabled state of an attached behaviour go through the World, which is reached by
 * way of the game object. Routines live in a RoutineOwner that is made when the first one starts.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/World.h"

namespace platform::engine {

Behaviour::Behaviour() {
    _isBehaviour = true;
}

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    if (_gameObject == nullptr) {  // not attached yet (constructor, field reading)
        _enabled = enabled;
        return;
    }
    // Once attached, the world carries out the change; _enabled isn't written here.
    GetWorld().SetBehaviourEnabled(*this, enabled);
}

void Behaviour::Invoke(std::string_view method, float seconds) {
    GetWorld().ScheduleInvoke(*this, method, seconds);
}
void Behaviour::CancelInvoke() {
    // The last argument true selects all invokes of this behaviour, whatever their method; the
    // overload below passes false to match by name.
    GetWorld().CancelInvokes(*this, {}, true);
}
void Behaviour::CancelInvoke(std::string_view method) {
    GetWorld().CancelInvokes(*this, method, false);
}
bool Behaviour::IsInvoking() const {
    return GetWorld().HasInvoke(*this, {}, true);
}
bool Behaviour::IsInvoking(std::string_view method) const {
    return GetWorld().HasInvoke(*this, method, false);
}

bool Behaviour::CanStartRoutine() {
    // An unattached behaviour is refused without a log entry, because the log itself is reached
    // through the game object.
    if (_gameObject == nullptr || IsDestroyed() || !_gameObject->ActiveInHierarchy()) {
        const std::string where = _gameObject != nullptr ? _gameObject->Name() : std::string("<unattached>");
        if (_gameObject != nullptr) {
            GetWorld().Log().LogError("Routine couldn't be started because the game object '" + where +
                                      "' is inactive or destroyed (" + TypeName() + ")");
        }
        return false;
    }
    if (!_routines) {
        // Called on the loop thread with the behaviour alive: its routines end with it.
        _routines = std::make_unique<async::RoutineOwner>([this](const std::exception_ptr& fault) {
            try {
                // Rethrowing makes the stored fault the current exception while
                // ReportCallbackError runs in the handler.
                std::rethrow_exception(fault);
            } catch (...) {
                GetWorld().ReportCallbackError(this, "routine");
            }
        });
    }
    return true;
}

async::RoutineHandle Behaviour::StartRoutine(std::function<async::Task<>()> body) {
    if (!CanStartRoutine()) return {};
    return _routines->Start(std::move(body));
}

async::RoutineHandle Behaviour::StartRoutine(std::function<async::Task<>(async::CancellationToken)> body) {
    if (!CanStartRoutine()) return {};
    return _routines->Start(std::move(body));
}

bool Behaviour::StopRoutine(async::RoutineHandle handle) {
    // Without an owner no routine was ever started, so the answer is false and no owner is made
    // for the question. The methods below treat a null owner the same way.
    return _routines && _routines->Stop(handle);
}

void Behaviour::StopAllRoutines() {
    if (_routines) _routines->StopAll();
}

bool Behaviour::IsRoutineRunning(async::RoutineHandle handle) const {
    return _routines && _routines->IsRunning(handle);
}

std::size_t Behaviour::RunningRoutineCount() const {
    return _routines ? _routines->RunningCount() : 0;
}

}  // namespace platform::engine
