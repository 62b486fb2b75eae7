#pragma once

// The program's own parts, made once per run.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::engine {
class World;
}

namespace platform::loop {
class ICalendarClock;
}

namespace Corvel::Root::Installers {

struct GameHostOptions {
    std::filesystem::path contentRoot;  // the game's content folder
    std::filesystem::path dataFolder;   // where the game keeps its files (the backend under "backend")
    // A port of 127.0.0.1 where a corvel-backend serves; none: the backend runs in this process.
    std::optional<int> backendPort;
    // The local calendar the game reads (lives, daily rewards, reminders); none: the machine's.
    platform::loop::ICalendarClock* calendar = nullptr;
};

// They are handed to the application installer through the world's HostServices: the backend (inside
// the process on a data folder, or a corvel-backend on a port of 127.0.0.1), its client and the
// game-services sign-in, the web client and the outside-SDK stand-ins with their settings from
// <content>/sdk (what they keep goes under the data folder), the calendar, and the process-wide
// connection probes and purchase manager.
class GameHost {
public:
    // Make it after the world and before the first scene; it must outlive the world (destroy the world
    // first). Throws what the backend throws when it cannot start, SdkSettingsError or WebTableError for
    // bad settings files.
    GameHost(platform::engine::World& world, GameHostOptions options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Blocks until the backend requests and worker jobs given so far have finished, so that their
    // answers arrive in the next frame: what a run on virtual time calls before each frame.
    void WaitForWork();

    // The default connection probes (answered by <content>/sdk/web.json in a headless run).
    static const std::vector<std::string>& ProbeAddresses();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace Corvel::Root::Installers
