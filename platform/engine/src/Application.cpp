/*
 * Answers queries about the running application and passes focus, pause and quit changes on to the
 * world and to listeners. Names and version come straight from the world's settings, while the
 * data folder and the device identifier are worked out on first use and then cached; the
 * identifier also lives in a file inside that folder. The focus, pause and quit calls do nothing
 * unless the state changes, and each saves the preferences at its own point in the sequence. The
 * world is held by plain pointer, so it has to outlive this object.
 */
#include "platform/engine/Application.h"

#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

#include "AtomicFile.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/World.h"

namespace platform::engine {

namespace {
// Upper-case digits are refused too, since RandomDeviceId writes lower case only; a file holding
// them counts as corrupt.
bool IsDeviceId(const std::string& text) {
    if (text.size() != 32) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string RandomDeviceId() {
    std::random_device rd;
    static constexpr char digits[] = "0123456789abcdef";
    std::string id;
    id.reserve(32);
    // Four 32-bit words of eight hex digits each give the 32 characters IsDeviceId demands. Digits
    // come out lowest first: the word 0x1F becomes "f1000000".
    for (int i = 0; i < 4; ++i) {
        std::uint32_t word = rd();
        for (int j = 0; j < 8; ++j) {
            id.push_back(digits[word & 0xF]);
            word >>= 4;
        }
    }
    return id;
}
}  // namespace

Application::Application(World& world)
    : _world(&world),
      _identifier(DefaultIdentifier(world.Settings().companyName, world.Settings().productName)) {}

std::string Application::DefaultIdentifier(const std::string& company, const std::string& product) {
    // Keeps ASCII letters and digits only, so "My Game 2" becomes "mygame2" and, with the company
    // "Acme", the identifier is "com.acme.mygame2".
    const auto part = [](const std::string& text) {
        std::string out;
        for (const char c : text) {
            if (c >= 'A' && c <= 'Z') {
                out.push_back(static_cast<char>(c - 'A' + 'a'));
            } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
                out.push_back(c);
            }
        }
        return out;
    };
    return "com." + part(company) + "." + part(product);
}

void Application::SetScreenSize(int width, int height) {
    // Both values are checked before either is stored, so a refused call leaves the previous size
    // whole.
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a screen size needs a positive width and height, not " +
                                    std::to_string(width) + " x " + std::to_string(height));
    _screenWidth = width;
    _screenHeight = height;
}

std::filesystem::path Application::DefaultPersistentDataPath(const std::string& company,
                                                             const std::string& product) {
    std::filesystem::path base;
    // A relative XDG_DATA_HOME is ignored, as it would make the folder depend on the working
    // directory. With HOME=/home/u the result is /home/u/.local/share/company/product; with
    // neither variable usable it falls under the temporary folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        base = std::filesystem::temp_directory_path();
    }
    return base / company / product;
}

const std::filesystem::path& Application::PersistentDataPath() {
    // Decided once: a settings change after the first call has no effect. Failure to create the
    // folder is logged and the path is still returned, so callers meet the error when they use it.
    if (_persistentDataPath.empty()) {
        const auto& s = _world->Settings();
        _persistentDataPath = s.persistentDataPath.empty()
                                  ? DefaultPersistentDataPath(s.companyName, s.productName)
                                  : s.persistentDataPath;
        std::error_code ec;
        std::filesystem::create_directories(_persistentDataPath, ec);
        if (ec)
            _world->Log().LogError("Cannot create the persistent data folder " +
                                   _persistentDataPath.string() + ": " + ec.message());
    }
    return _persistentDataPath;
}

const std::string& Application::Version() const {
    return _world->Settings().version;
}
const std::string& Application::ProductName() const {
    return _world->Settings().productName;
}
const std::string& Application::CompanyName() const {
    return _world->Settings().companyName;
}

const std::string& Application::DeviceUniqueIdentifier() {
    if (!_deviceId.empty()) return _deviceId;
    const auto file = PersistentDataPath() / "device-id";
    std::error_code ec;
    // The link itself is examined, not its target. A dangling link therefore counts as existing,
    // and the failing read below throws instead of a new identifier being drawn.
    const auto status = std::filesystem::symlink_status(file, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
        // Not knowing whether the identifier exists is no reason to draw another.
        throw DeviceIdentifierError("the device identifier file " + file.string() + " cannot be reached (" +
                                    ec.message() + "); it is left as it is");
    }
    if (std::filesystem::exists(status)) {
        std::string text;
        std::string error;
        if (!detail::ReadWholeFile(file, text, error)) {
            // The player's account hangs on this file: one that may be whole is never replaced.
            throw DeviceIdentifierError("the device identifier file " + file.string() + " cannot be read (" +
                                        error + "); it is left as it is");
        }
        // The file is written with a closing newline, which must go before the length check.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
            text.pop_back();
        if (IsDeviceId(text)) {
            _deviceId = text;
            return _deviceId;
        }
        // The corrupt file is renamed, which keeps its content and frees the name for the write
        // below. If the rename fails, the throw comes before anything is overwritten.
        const auto aside = detail::FreeSiblingName(file, "corrupt");
        std::filesystem::rename(file, aside, ec);
        if (ec) {
            throw DeviceIdentifierError("the device identifier file " + file.string() +
                                        " is corrupt and could not be moved aside (" + ec.message() + ")");
        }
        _world->Log().LogError(
            "Device identifier file " + file.string() + " is corrupt (" +
            (text.empty() ? std::string("it is empty") : std::string("not 32 hex digits")) +
            "); moved it to " + aside.string() + " and drew a new identifier");
    }
    std::string id = RandomDeviceId();
    std::string error;
    if (!detail::WriteFileAtomically(file, id + "\n", error)) {
        // An identifier that is not kept would make the player a new account at the next start.
        throw DeviceIdentifierError("the device identifier could not be stored: " + error);
    }
    // Cached only once stored, so after a failed write the next call starts over from the file.
    _deviceId = std::move(id);
    return _deviceId;
}

void Application::OpenURL(std::string url) {
    _world->Log().Log("OpenURL: " + url);
    _openedUrls.push_back(std::move(url));
}

int Application::TargetFrameRate() const {
    return _world->Loop().TargetFrameRate();
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    _world->Loop().SetTargetFrameRate(framesPerSecond);
}

void Application::SetFocus(bool focused) {
    if (_focused == focused) return;
    // Set before anyone is told, so a handler that calls back with the same value returns at once.
    // Preferences are saved before delivery: what handlers change in them is not part of this
    // save.
    _focused = focused;
    if (!focused) _world->Prefs().Save();
    _world->DeliverFocus(focused);
    FocusChanged.Raise(focused);
}

void Application::SetPaused(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    // Saved when pausing, not when resuming, and again before the handlers run.
    if (paused) _world->Prefs().Save();
    _world->DeliverPause(paused);
    PauseChanged.Raise(paused);
}

void Application::Quit() {
    if (_quitting) return;
    // Set first, so a handler that calls Quit again does not restart the sequence. Unlike for
    // focus and pause, the save follows the handlers and so includes what they wrote; the loop is
    // told to stop last.
    _quitting = true;
    _world->DeliverQuit();
    Quitting.Raise();
    _world->Prefs().Save();
    _world->Loop().Quit();
}

}  // namespace platform::engine
