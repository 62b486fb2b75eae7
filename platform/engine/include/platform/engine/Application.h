#pragma once

// Application: what the game asks of the device and the running program: the persistent data
// folder, the device identifier, the application version, opening a web link, the cursor, the
// frame-rate target, and the focus, pause and quit events.
//
// - PersistentDataPath: WorldSettings::persistentDataPath, else $XDG_DATA_HOME/<company>/<product>
//   (~/.local/share/<company>/<product> without XDG_DATA_HOME). Created on first use.
// - DeviceUniqueIdentifier: 32 lower-case hex digits, drawn at random the first time and stored in
//   <persistent>/device-id (written atomically); the same on every later run. A stored value that is
//   not 32 hex digits is reported and replaced.
// - OpenURL: headless runs launch no browser; the link is recorded (OpenedUrls) and logged.
// - SetFocus / SetPaused / Quit: the platform runner (or a test) reports these; each delivers
//   OnApplicationFocus / OnApplicationPause / OnApplicationQuit to every active and enabled
//   behaviour in creation order, then raises the matching event for services. Losing focus or
//   pausing also saves the preferences, as does Quit, which then asks the loop to stop.
//
// Loop thread only.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Event.h"

namespace platform::engine {

class World;

enum class CursorLockMode { None, Locked, Confined };

class Application {
public:
    explicit Application(World& world);

    const std::filesystem::path& PersistentDataPath();
    const std::string& Version() const;
    const std::string& ProductName() const;
    const std::string& CompanyName() const;
    const std::string& DeviceUniqueIdentifier();

    void OpenURL(std::string url);
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

    CursorLockMode CursorLockState() const { return _lockState; }
    void SetCursorLockState(CursorLockMode mode) { _lockState = mode; }
    bool CursorVisible() const { return _cursorVisible; }
    void SetCursorVisible(bool visible) { _cursorVisible = visible; }

    int TargetFrameRate() const;
    void SetTargetFrameRate(int framesPerSecond);

    bool IsFocused() const { return _focused; }
    void SetFocus(bool focused);  // no effect when unchanged
    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused);  // no effect when unchanged
    void Quit();
    bool IsQuitting() const { return _quitting; }

    Event<bool> FocusChanged;
    Event<bool> PauseChanged;
    Event<> Quitting;

    static std::filesystem::path DefaultPersistentDataPath(const std::string& company,
                                                           const std::string& product);

private:
    World* _world;
    std::filesystem::path _persistentDataPath;
    std::string _deviceId;
    std::vector<std::string> _openedUrls;
    CursorLockMode _lockState = CursorLockMode::None;
    bool _cursorVisible = true;
    bool _focused = true;
    bool _paused = false;
    bool _quitting = false;
};

}  // namespace platform::engine
