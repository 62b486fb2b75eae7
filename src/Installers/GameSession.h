#pragma once

// One run of the game on a loop.

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "Installers/GameHost.h"

namespace platform::core {
class FolderLock;
}
namespace platform::engine {
class World;
}
namespace platform::loop {
class MainLoop;
class ICalendarClock;
}  // namespace platform::loop

namespace Corvel::Root::Installers {

// The game cannot start on its data folder; the message is one line naming the file and the cause:
// another game holds the folder, it cannot be written, the preferences store or the device
// identifier exists but cannot be read, or the backend cannot open its files.
class GameStartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct GameSessionOptions {
    std::filesystem::path contentRoot;
    std::filesystem::path dataFolder;  // empty: the user's data folder for the game
    std::optional<int> backendPort;    // see GameHostOptions
    std::string version = "0.1.100";
    platform::loop::ICalendarClock* calendar = nullptr;  // see GameHostOptions
};

// The world on the game's content and data folder, the program's parts (GameHost), every type
// registered, and the first scene "Start" asked for, whose application installer composes the game
// and starts the start-up sequence. The caller steps the loop (on the wall clock, or on virtual time
// in tests and fast runs); the world ends with the session (preferences saved, every object
// destroyed), then the program's parts.
class GameSession {
public:
    static constexpr const char* FirstScene = "Start";

    // Locks the data folder (see platform/core/FolderLock.h) before anything in it is read, for the
    // session's whole life: it belongs to one session at a time, across processes. Throws GameStartError
    // when the game cannot start on its data folder; what the host or the first scene's request throw
    // for other faults (bad settings files).
    GameSession(platform::loop::MainLoop& loop, const GameSessionOptions& options);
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
    std::unique_ptr<platform::core::FolderLock> _lock;  // first in, last out: held while the rest lives
    std::filesystem::path _dataFolder;
    std::unique_ptr<platform::engine::World> _world;
    std::unique_ptr<GameHost> _host;
    struct Pending;
    std::unique_ptr<Pending> _pending;
};

}  // namespace Corvel::Root::Installers
