#include "platform/tween/TweenRunner.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace platform::tween {

namespace {
// The runner of each loop on this thread. The loop's Update handler owns its runner, so the
// runner goes with the loop and the entry expires; a later loop at the same address gets a new one.
struct RegistryEntry {
    const loop::MainLoop* loop;
    std::weak_ptr<TweenRunner> runner;
};
thread_local std::vector<RegistryEntry> t_registry;
}  // namespace

TweenRunner& TweenRunner::For(loop::MainLoop& loop) {
    for (auto& entry : t_registry) {
        if (entry.loop != &loop) continue;
        if (auto runner = entry.runner.lock()) return *runner;
    }
    std::erase_if(t_registry, [](const RegistryEntry& e) { return e.runner.expired(); });
    auto runner = std::make_shared<TweenRunner>(loop);
    loop.Add(loop::Phase::Update, [runner] { runner->Update(); });
    t_registry.push_back({&loop, runner});
    return *runner;
}

TweenRunner::TweenRunner(loop::MainLoop& loop) : _loop(loop) {}

TweenRunner::~TweenRunner() {
    for (auto& core : _tweens) {
        if (core->Live()) core->state = detail::TweenState::Killed;
    }
}

void TweenRunner::Add(std::shared_ptr<detail::TweenCore> core) {
    _tweens.push_back(std::move(core));
}

void TweenRunner::Update() {
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy: what the tween calls may add tweens (the list may reallocate).
        auto core = _tweens[i];
        if (!core->Live()) continue;
        try {
            core->Advance(_loop);
        } catch (...) {
            _loop.ReportUnhandled(std::current_exception(), "tween");
            core->Kill();
        }
    }
    std::erase_if(_tweens, [](const std::shared_ptr<detail::TweenCore>& c) { return !c->Live(); });
}

}  // namespace platform::tween
