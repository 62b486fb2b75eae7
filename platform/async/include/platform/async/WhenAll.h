#pragma once

// WhenAll: one task that ends when every given task has ended.

#include <cstddef>
#include <exception>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/async/OperationCanceledException.h"
#include "platform/async/Task.h"

namespace platform::async {

namespace detail {

template <class T>
using WhenAllValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
WhenAllValue<T> TakeWhenAllValue(Task<T>& task) {
    if constexpr (std::is_void_v<T>) {
        return {};
    } else {
        return std::move(task).Result();
    }
}

template <class T>
void NoteOutcome(const Task<T>& task, std::exception_ptr& fault, bool& canceled) {
    if (task.IsFaulted()) {
        if (!fault) fault = task.Exception();
    } else if (task.IsCanceled()) {
        canceled = true;
    }
}

inline void ThrowOutcome(const std::exception_ptr& fault, bool canceled) {
    if (fault) std::rethrow_exception(fault);
    if (canceled) throw OperationCanceledException();
}

}  // namespace detail

// It always waits for all of them, also after one has failed. Then: if any faulted, it rethrows the
// first fault in argument order (the other faults stay unobserved and are reported as "task" when
// WhenAll's task ends, so none is lost silently); else if any was cancelled it throws
// OperationCanceledException; else it gives the results in argument order (std::monostate stands
// for a Task<> among typed ones; all Task<> gives Task<>). The given tasks are owned by the
// WhenAll task: stopping it stops them.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    for (auto& task : tasks) {
        if (!task.Valid()) throw std::logic_error("WhenAll given an empty Task");
        co_await detail::DoneAwaiter<T>(detail::TaskAccess::State(task));
    }
    std::exception_ptr fault;
    bool canceled = false;
    for (auto& task : tasks)
        detail::NoteOutcome(task, fault, canceled);
    detail::ThrowOutcome(fault, canceled);
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& task : tasks)
        results.push_back(std::move(task).Result());
    co_return results;
}

namespace detail {
template <class... Ts>
using WhenAllResult = std::conditional_t<(std::is_void_v<Ts> && ...), void, std::tuple<WhenAllValue<Ts>...>>;
}

template <class... Ts>
requires(sizeof...(Ts) >= 1) Task<detail::WhenAllResult<Ts...>> WhenAll(Task<Ts>... tasks) {
    if (!(tasks.Valid() && ...)) throw std::logic_error("WhenAll given an empty Task");
    ((co_await detail::DoneAwaiter<Ts>(detail::TaskAccess::State(tasks))), ...);
    std::exception_ptr fault;
    bool canceled = false;
    (detail::NoteOutcome(tasks, fault, canceled), ...);
    detail::ThrowOutcome(fault, canceled);
    if constexpr (!std::is_void_v<detail::WhenAllResult<Ts...>>) {
        co_return detail::WhenAllResult<Ts...>(detail::TakeWhenAllValue(tasks)...);
    }
}

}  // namespace platform::async
