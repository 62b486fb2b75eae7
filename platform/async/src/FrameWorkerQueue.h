#pragma once

// The worker queue of a loop in WorkerMode::Frame (see Worker.h). Internal.

#include <functional>
#include <vector>

#include "platform/loop/MainLoop.h"

namespace platform::async::detail {

struct FrameWorkerQueue {
    std::vector<std::function<void()>> jobs;  // in the order queued
    loop::PhaseHandle handle;                 // the loop handler that runs them
};

// Runs job on this thread as a worker would: the thread has no current loop and counts as a
// worker while it runs, so completions and switches back are posted as from a pool thread.
void RunAsWorker(std::function<void()>& job) noexcept;

}  // namespace platform::async::detail
