/*
 * Waits for the tasks one after another, then folds their outcomes into one, so a faulted task
 * does not cut short the wait for later ones.
 */
#include "platform/async/WhenAll.h"

namespace platform::async {

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (auto& task : tasks) {
        if (!task.Valid()) throw std::logic_error("WhenAll given an empty Task");
        co_await detail::DoneAwaiter<void>(detail::TaskAccess::State(task));
    }
    std::exception_ptr fault;
    bool canceled = false;
    for (auto& task : tasks)
        detail::NoteOutcome(task, fault, canceled);
    detail::ThrowOutcome(fault, canceled);
}

}  // namespace platform::async
