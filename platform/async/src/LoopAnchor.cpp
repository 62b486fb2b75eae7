/*
 * Ties each main loop to one shared anchor that other threads can hold after the loop is gone.
 * Lookups go through a per-thread cache, then a registry under a mutex. Posting and shutdown meet
 * on _postMutex: a post either reaches a live loop or sees a null pointer, and then RunOnLoop
 * calls the function inline while Post refuses it. Shutdown, hooked to the loop's destruction,
 * stops the scheduler, cuts the pointer, runs leftover frame jobs and finally drops the registry
 * entry.
 */
#include "platform/async/detail/LoopAnchor.h"

#include <cstdio>
#include <stdexcept>
#include <unordered_map>

#include "FrameWorkerQueue.h"
#include "Scheduler.h"
#include "platform/core/ExceptionText.h"
#include "platform/loop/MainLoop.h"

namespace platform::async::detail {

namespace {

std::mutex g_registryMutex;

// Never destroyed: anchors may be looked up from static destructors and threads at exit.
std::unordered_map<loop::MainLoop*, std::shared_ptr<LoopAnchor>>& Registry() {
    static auto* registry = new std::unordered_map<loop::MainLoop*, std::shared_ptr<LoopAnchor>>();
    return *registry;
}

struct AnchorCache {
    loop::MainLoop* loop = nullptr;
    std::shared_ptr<LoopAnchor> anchor;
};
thread_local AnchorCache t_cache;

std::string Describe(const std::exception_ptr& error) {
    if (!error) return "no exception";
    return core::ExceptionText(error, "unknown exception");
}

}  // namespace

LoopAnchor::LoopAnchor(loop::MainLoop& loop) : _loop(&loop) {}

LoopAnchor::~LoopAnchor() = default;

std::shared_ptr<LoopAnchor> LoopAnchor::For(loop::MainLoop& loop) {
    // The address alone is not enough: a new loop can be allocated where a destroyed one was, so
    // the cached anchor must also still be alive.
    if (t_cache.loop == &loop && t_cache.anchor && t_cache.anchor->Alive()) return t_cache.anchor;
    std::shared_ptr<LoopAnchor> anchor;
    bool created = false;
    {
        std::lock_guard lock(g_registryMutex);
        auto& slot = Registry()[&loop];
        if (!slot) {
            slot = std::make_shared<LoopAnchor>(loop);
            created = true;
        }
        anchor = slot;
    }
    // Hooked once per anchor, by the call that created it; the captured pointer keeps the anchor
    // alive until its Shutdown has run.
    if (created) loop.OnDestroy([anchor] { anchor->Shutdown(); });
    t_cache.loop = &loop;
    t_cache.anchor = anchor;
    return anchor;
}

std::shared_ptr<LoopAnchor> LoopAnchor::Current() {
    auto* loop = loop::MainLoop::TryCurrent();
    if (loop == nullptr) return nullptr;
    return For(*loop);
}

bool LoopAnchor::OnLoopThread() const noexcept {
    auto* loop = _loop.load(std::memory_order_acquire);
    return loop != nullptr && loop::MainLoop::TryCurrent() == loop;
}

bool LoopAnchor::Post(std::function<void()> fn) {
    // Held across loop->Post as well as the load, so Shutdown cannot clear the pointer, and the
    // loop cannot go, between the two.
    std::lock_guard lock(_postMutex);
    auto* loop = _loop.load(std::memory_order_acquire);
    if (loop == nullptr) return false;
    loop->Post(std::move(fn));
    return true;
}

void LoopAnchor::RunOnLoop(std::function<void()> fn) {
    if (!OnLoopThread()) {
        std::lock_guard lock(_postMutex);
        auto* loop = _loop.load(std::memory_order_acquire);
        if (loop != nullptr) {
            loop->Post(std::move(fn));
            return;
        }
    }
    // Reached with _postMutex already released, so fn may itself post through this anchor.
    fn();
}

void LoopAnchor::Report(const std::exception_ptr& error, const std::string& context) noexcept {
    try {
        if (OnLoopThread()) {
            _loop.load()->ReportUnhandled(error, context);
            return;
        }
        auto self = shared_from_this();
        if (Post([self, error, context] {
                // Asks for the loop again when the posted function runs, since self keeps only the
                // anchor alive, not the loop.
                if (auto* loop = self->Loop()) loop->ReportUnhandled(error, context);
            })) {
            return;
        }
        std::fprintf(stderr, "[async] unhandled error in %s: %s\n", context.c_str(), Describe(error).c_str());
    } catch (...) {
        std::fprintf(stderr, "[async] unhandled error in %s (the error sink failed)\n", context.c_str());
    }
}

Scheduler& LoopAnchor::GetScheduler() {
    if (!_scheduler) {
        auto* loop = Loop();
        if (loop == nullptr) throw std::logic_error("the loop of this wait is gone");
        _scheduler = std::make_unique<Scheduler>(*loop, *this);
    }
    return *_scheduler;
}

void LoopAnchor::SetFrameWorkers(std::unique_ptr<FrameWorkerQueue> queue) {
    _frameWorkers = std::move(queue);
}

void LoopAnchor::Shutdown() noexcept {
    // Comes first, while Loop() still answers with the loop.
    if (_scheduler) _scheduler->Shutdown();
    // Frame work still queued is taken out before the loop goes and run after, like pool work
    // that finishes once its loop is gone.
    std::vector<std::function<void()>> orphans;
    if (_frameWorkers) {
        if (auto* l = Loop()) l->Remove(_frameWorkers->handle);
        orphans = std::move(_frameWorkers->jobs);
        _frameWorkers.reset();
    }
    loop::MainLoop* loop = nullptr;
    {
        std::lock_guard lock(_postMutex);
        // Waits out a Post in progress on another thread; from here on Post answers false and
        // OnLoopThread() is false everywhere.
        loop = _loop.exchange(nullptr, std::memory_order_acq_rel);
    }
    for (auto& job : orphans)
        RunAsWorker(job);
    {
        std::lock_guard lock(g_registryMutex);
        auto it = Registry().find(loop);
        // The old pointer serves only as a key here, and the entry is erased only if it still
        // holds this anchor.
        if (it != Registry().end() && it->second.get() == this) Registry().erase(it);
    }
    // Clears this thread's cache only; other threads' caches fail the Alive() test in For.
    if (t_cache.anchor.get() == this) {
        t_cache.loop = nullptr;
        t_cache.anchor.reset();
    }
    _scheduler.reset();
}

void ReportUnhandled(const std::shared_ptr<LoopAnchor>& anchor, const std::exception_ptr& error,
                     const std::string& context) noexcept {
    if (anchor) {
        anchor->Report(error, context);
        return;
    }
    if (auto* loop = loop::MainLoop::TryCurrent()) {
        try {
            loop->ReportUnhandled(error, context);
            return;
        } catch (...) {
        }
    }
    std::fprintf(stderr, "[async] unhandled error in %s: %s\n", context.c_str(), Describe(error).c_str());
}

}  // namespace platform::async::detail
