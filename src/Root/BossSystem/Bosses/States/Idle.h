#pragma once

#include "Root/BossSystem/Utils/IState.h"

namespace platform::engine {
class EngineLog;
}

namespace BossSystem::Bosses::States {

// Waiting for the fight: logs "On Idle" every frame.
class Idle final : public UIScripts::Utils::IState {
public:
    // `log`: the engine log the frame line goes to (optional).
    explicit Idle(platform::engine::EngineLog* log = nullptr) : _log(log) {}
    void Tick() override;
    void OnEnter() override {}
    void OnExit() override {}
    void UpdateMe() override {}

private:
    platform::engine::EngineLog* _log;
};

}  // namespace BossSystem::Bosses::States
