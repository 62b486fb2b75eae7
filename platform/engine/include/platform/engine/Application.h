#pragma once

// Application: what the game asks of the device and the running program: the persistent data
// folder, the device identifier, the application version, opening a web link, the cursor, the
// frame-rate target, and the focus, pause and quit events.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"

namespace platform::engine {

class World;

// The device identifier cannot be read or stored (see DeviceUniqueIdentifier).
class DeviceIdentifierError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class CursorLockMode { None, Locked, Confined };

enum class SystemLanguage {
    Unknown,
    Arabic,
    ChineseSimplified,
    ChineseTraditional,
    Dutch,
    English,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Turkish,
    Ukrainian,
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class ThreadPriority { Low, BelowNormal, Normal, High };

enum class AppStore { NotSpecified, GooglePlay, AppleAppStore, AmazonAppStore };

// Loop thread only.
class Application {
public:
    explicit Application(World& world);

    // WorldSettings::persistentDataPath, else $XDG_DATA_HOME/<company>/<product>
    // (~/.local/share/<company>/<product> without XDG_DATA_HOME). Created on first use.
    const std::filesystem::path& PersistentDataPath();
    const std::string& Version() const;
    const std::string& ProductName() const;
    const std::string& CompanyName() const;
    // Throws DeviceIdentifierError:
    //
    // 32 lower-case hex digits, drawn at random the first time and stored in <persistent>/device-id
    // (written atomically); the same on every later run. A stored value that is not 32 hex digits (or
    // empty) is moved aside to "device-id.corrupt" (then ".corrupt.1", ...), reported with where it went,
    // and replaced. A file that exists but cannot be read (no permission, an I/O error, a folder in its
    // place), or a new identifier that cannot be stored, throws DeviceIdentifierError and leaves the file
    // as it is: the player's account hangs on it.
    const std::string& DeviceUniqueIdentifier();

    // Device facts below each have a setter for the platform runner or a test; their defaults are those
    // of a headless run on a desktop.

    // Screen size in pixels (1920 x 1080; both must be positive).
    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }
    // Throws std::invalid_argument unless both are positive.
    void SetScreenSize(int width, int height);

    // System language (English).
    SystemLanguage GetSystemLanguage() const { return _language; }
    void SetSystemLanguage(SystemLanguage language) { _language = language; }

    // Network reachability (ReachableViaLocalAreaNetwork: a desktop on a network; the backend stand-ins
    // answer in process).
    NetworkReachability InternetReachability() const { return _reachability; }
    void SetInternetReachability(NetworkReachability reachability) { _reachability = reachability; }

    // Background loading priority (Normal; recorded for the game to read back, scene loads advance by
    // frame steps whatever it holds).
    ThreadPriority BackgroundLoadingPriority() const { return _loadingPriority; }
    void SetBackgroundLoadingPriority(ThreadPriority priority) { _loadingPriority = priority; }

    // Package identifier ("com.<company>.<product>" from WorldSettings, lower case, letters and digits
    // only).
    const std::string& Identifier() const { return _identifier; }
    void SetIdentifier(std::string identifier) { _identifier = std::move(identifier); }

    // The store the build is distributed through (NotSpecified: no store-specific extension applies).
    AppStore CurrentStore() const { return _store; }
    void SetCurrentStore(AppStore store) { _store = store; }

    static std::string DefaultIdentifier(const std::string& company, const std::string& product);

    // Headless runs launch no browser; the link is recorded (OpenedUrls) and logged.
    void OpenURL(std::string url);
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

    CursorLockMode CursorLockState() const { return _lockState; }
    void SetCursorLockState(CursorLockMode mode) { _lockState = mode; }
    bool CursorVisible() const { return _cursorVisible; }
    void SetCursorVisible(bool visible) { _cursorVisible = visible; }

    int TargetFrameRate() const;
    void SetTargetFrameRate(int framesPerSecond);

    // SetFocus / SetPaused / Quit: the platform runner (or a test) reports these; each delivers
    // OnApplicationFocus / OnApplicationPause / OnApplicationQuit to every active and enabled behaviour in
    // creation order, then raises the matching event for services. Losing focus or pausing also saves the
    // preferences, as does Quit, which then asks the loop to stop.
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
    int _screenWidth = 1920;
    int _screenHeight = 1080;
    SystemLanguage _language = SystemLanguage::English;
    NetworkReachability _reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    ThreadPriority _loadingPriority = ThreadPriority::Normal;
    std::string _identifier;
    AppStore _store = AppStore::NotSpecified;
    CursorLockMode _lockState = CursorLockMode::None;
    bool _cursorVisible = true;
    bool _focused = true;
    bool _paused = false;
    bool _quitting = false;
};

}  // namespace platform::engine
