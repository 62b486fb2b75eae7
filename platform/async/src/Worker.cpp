/*
 * Runs jobs either on a pool of threads started at first use or, for a loop in frame mode, on the
 * loop's own thread in its Update phase. EnqueueWorkerJob picks between them from the calling
 * thread and its loop's anchor. Both go through RunAsWorker, which makes the thread count as a
 * worker while the job runs. The awaiters carry a coroutine across: onto a worker by queueing its
 * resume, back by posting to the anchor of its loop.
 */
#include "platform/async/Worker.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "FrameWorkerQueue.h"
#include "platform/loop/MainLoop.h"

namespace platform::async {

namespace detail {

namespace {

// Stays true for the life of a pool thread, but on a loop thread only while a frame job runs.
thread_local bool t_onWorker = false;

class WorkerPool {
public:
    static WorkerPool& Instance() {
        static WorkerPool pool;
        return pool;
    }

    // Jobs still queued are run, not dropped: a thread leaves Run only once the queue is empty, so
    // the joins wait for the whole backlog.
    ~WorkerPool() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        for (auto& thread : _threads)
            thread.join();
    }

    void Enqueue(std::function<void()> job) {
        {
            std::lock_guard lock(_mutex);
            _jobs.push_back(std::move(job));
        }
        _wake.notify_one();
    }

    void WaitIdle() {
        std::unique_lock lock(_mutex);
        // An empty queue is not enough, since a job leaves it before it runs; _busy counts those.
        _idle.wait(lock, [&] { return _jobs.empty() && _busy == 0; });
    }

    int Count() const { return static_cast<int>(_threads.size()); }

private:
    WorkerPool() {
        const unsigned cores = std::thread::hardware_concurrency();
        // One thread fewer than the cores, kept within 1 to 4: 8 cores give 4, 3 give 2, and 0
        // (count unknown) gives 1.
        const int count = std::clamp(cores > 1 ? static_cast<int>(cores) - 1 : 1, 1, 4);
        for (int i = 0; i < count; ++i)
            _threads.emplace_back([this] { Run(); });
    }

    void Run() {
        t_onWorker = true;
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [&] { return _stopping || !_jobs.empty(); });
            if (_jobs.empty()) return;  // stopping, and nothing left to do
            std::function<void()> job = std::move(_jobs.front());
            _jobs.pop_front();
            // Counted before the lock is released, or WaitIdle could see an empty queue and return
            // while this job runs.
            ++_busy;
            lock.unlock();
            RunAsWorker(job);
            lock.lock();
            --_busy;
            if (_jobs.empty() && _busy == 0) _idle.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _jobs;
    int _busy = 0;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace

void RunAsWorker(std::function<void()>& job) noexcept {
    const bool wasWorker = t_onWorker;
    t_onWorker = true;
    // Without a current loop, a job cannot come to rely on one in frame mode that it would lack on
    // a pool thread.
    loop::MainLoop* const loop = loop::MainLoop::ReplaceCurrent(nullptr);
    try {
        job();
    } catch (...) {
        std::fprintf(stderr, "[async] a worker job threw\n");
    }
    job = nullptr;  // what it holds goes while the thread still counts as a worker
    loop::MainLoop::ReplaceCurrent(loop);
    t_onWorker = wasWorker;
}

namespace {

void RunFrameJobs(LoopAnchor& anchor) {
    auto* queue = anchor.FrameWorkers();
    if (queue == nullptr || queue->jobs.empty()) return;
    // Jobs queued while these run (none should be: work runs off the loop) wait for the next frame.
    auto batch = std::move(queue->jobs);
    queue->jobs.clear();
    for (auto& job : batch)
        RunAsWorker(job);
}

}  // namespace

void EnqueueWorkerJob(std::function<void()> job) {
    // Threads that count as workers, threads without a loop and loops in pool mode all fall
    // through to the pool.
    if (!t_onWorker) {
        if (auto* loop = loop::MainLoop::TryCurrent()) {
            if (auto* queue = LoopAnchor::For(*loop)->FrameWorkers()) {
                queue->jobs.push_back(std::move(job));
                return;
            }
        }
    }
    WorkerPool::Instance().Enqueue(std::move(job));
}

bool OnWorkerThread() noexcept {
    return t_onWorker;
}

// The closure shares ownership of the state, so the state lives until the loop has finished it,
// even if the caller lets go first.
void CompleteOnLoop(const std::shared_ptr<StateBase>& state, std::exception_ptr error) {
    auto finish = [state, error = std::move(error)] {
        if (error) {
            state->FinishError(error);
        } else {
            state->Finish(TaskStatus::Succeeded, nullptr);
        }
    };
    if (state->OnLoopThread()) {
        finish();
    } else {
        state->Anchor()->RunOnLoop(std::move(finish));
    }
}

void SwitchToWorkerAwaiter::await_suspend(std::coroutine_handle<> h) {
    EnqueueWorkerJob([h] { h.resume(); });
}

bool SwitchToMainThreadAwaiter::Suspend(std::coroutine_handle<> h) {
    if (state->OnLoopThread()) return false;
    auto keep = state->shared_from_this();
    // Once posted, the loop may resume the body before this returns: touch nothing after.
    return state->Anchor()->Post([keep, h] { StateBase::ResumeOrStop(keep.get(), h); });
}

}  // namespace detail

void SetWorkerMode(loop::MainLoop& loop, WorkerMode mode) {
    auto anchor = detail::LoopAnchor::For(loop);
    const bool frame = anchor->FrameWorkers() != nullptr;
    if (mode == WorkerMode::Frame && !frame) {
        auto queue = std::make_unique<detail::FrameWorkerQueue>();
        // After every other Update handler, so work queued by any of them runs in this frame. The
        // anchor drops the handler before the loop goes, so the raw pointer never dangles.
        queue->handle = loop.Add(
            loop::Phase::Update, [a = anchor.get()] { detail::RunFrameJobs(*a); },
            std::numeric_limits<int>::max());
        anchor->SetFrameWorkers(std::move(queue));
    } else if (mode == WorkerMode::ThreadPool && frame) {
        auto* current = anchor->FrameWorkers();
        loop.Remove(current->handle);
        // Taken out before SetFrameWorkers drops the queue, then handed to the pool in the same
        // order, so a change of mode loses no job.
        auto jobs = std::move(current->jobs);
        anchor->SetFrameWorkers(nullptr);
        for (auto& job : jobs)
            detail::WorkerPool::Instance().Enqueue(std::move(job));
    }
}

WorkerMode GetWorkerMode(loop::MainLoop& loop) {
    return detail::LoopAnchor::For(loop)->FrameWorkers() != nullptr ? WorkerMode::Frame
                                                                    : WorkerMode::ThreadPool;
}

// Covers the pool only: jobs waiting in a loop's frame queue are not counted.
void WaitForWorkersIdle() {
    detail::WorkerPool::Instance().WaitIdle();
}

// Asking creates the pool if nothing has yet, so the answer is at least 1.
int WorkerCount() {
    return detail::WorkerPool::Instance().Count();
}

}  // namespace platform::async
