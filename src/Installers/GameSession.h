#pragma once

// One run of the game on a loop: the world on the game's content and data folder, the program's
// parts (GameHost), every type registered, and the first scene "Start" asked for, whose
// application installer composes the game and starts the start-up sequence. The caller steps the
// loop (on the wall clock, or on virtual time in tests and fast runs); the world ends with the
// session (preferences saved, every object destroyed), then the program's parts.
//
// Throws what the world, the host or the first scene's request throw when they cannot start.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Installers/GameHost.h"

namespace platform::engine {
class World;
}
namespace platform::loop {
class MainLoop;
class ICalendarClock;
}

namespace Corvel::Root::Installers {

struct GameSessionOptions {
    std::filesystem::path contentRoot;
    std::filesystem::path dataFolder;  // empty: the user's data folder for the game
    std::optional<int> backendPort;    // see GameHostOptions
    std::string version = "0.1.100";
    platform::loop::ICalendarClock* calendar = nullptr;  // see GameHostOptions
};

class GameSession {
public:
    static constexpr const char* FirstScene = "Start";

    GameSession(platform::loop::MainLoop& loop, GameSessionOptions options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    platform::engine::World& World() { return *_world; }
    // See GameHost::WaitForWork.
    void WaitForWork() { _host->WaitForWork(); }
    const std::filesystem::path& DataFolder() const { return _dataFolder; }
    // The first scene has loaded (or its load failed: see FirstSceneError).
    bool FirstSceneDone() const;
    std::string FirstSceneError() const;

private:
    std::filesystem::path _dataFolder;
    std::unique_ptr<platform::engine::World> _world;
    std::unique_ptr<GameHost> _host;
    struct Pending;
    std::unique_ptr<Pending> _pending;
};

}  // namespace Corvel::Root::Installers
