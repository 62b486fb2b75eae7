#include "Installers/GameSession.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>

#include "Installers/GameRegistration.h"
#include "platform/async/Task.h"
#include "platform/backend/ServerSecret.h"
#include "platform/backend/Service.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/FolderLock.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneLoadOperation.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"

namespace Corvel::Root::Installers {

struct GameSession::Pending {
    platform::async::Task<> start;
    std::shared_ptr<platform::engine::SceneLoadOperation> firstScene;
    std::string error;
};

namespace {

platform::async::Task<> Start(platform::engine::World& world,
                              std::shared_ptr<platform::engine::SceneLoadOperation>& firstScene) {
    // The catalogue of assets is read first: the application installer loads its configuration
    // assets at once while the first scene is built.
    platform::async::Task<> assets = world.Assets().InitializeAsync();
    co_await assets;
    firstScene = world.Scenes().LoadSceneAsync(GameSession::FirstScene);
    platform::async::Task<> loaded = firstScene->Completion();
    co_await loaded;
}

std::unique_ptr<platform::core::FolderLock> LockDataFolder(const std::filesystem::path& folder) {
    using platform::core::FolderLockError;
    try {
        return std::make_unique<platform::core::FolderLock>(folder);
    } catch (const FolderLockError& e) {
        if (e.GetReason() == FolderLockError::Reason::InUse)
            throw GameStartError("another game is using the data folder " + folder.string());
        throw GameStartError("the data folder " + folder.string() + " cannot be used: " + e.what());
    }
}

// What the game keeps must be kept: a store it cannot write or read would lose the player's
// progress (or account) without a word, so the start-up ends here instead.
void CheckLocalStorage(platform::engine::World& world, const std::filesystem::path& folder) {
    if (::access(folder.c_str(), W_OK) != 0) {
        const int code = errno;
        throw GameStartError("the data folder " + folder.string() +
                             " cannot be written: " + std::strerror(code));
    }
    const auto& prefs = world.Prefs();
    if (!prefs.StoreProblem().empty()) throw GameStartError(prefs.StoreProblem());
    try {
        world.App().DeviceUniqueIdentifier();
    } catch (const platform::engine::DeviceIdentifierError& e) {
        throw GameStartError(e.what());
    }
}

}  // namespace

GameSession::GameSession(platform::loop::MainLoop& loop, const GameSessionOptions& options)
    : _pending(std::make_unique<Pending>()) {
    platform::engine::WorldSettings settings;
    settings.contentRoot = options.contentRoot;
    settings.persistentDataPath = options.dataFolder;
    settings.version = options.version;
    // Locked before the world opens anything in it (the preferences are read as it is made).
    _lock = LockDataFolder(settings.persistentDataPath.empty()
                               ? platform::engine::Application::DefaultPersistentDataPath(
                                     settings.companyName, settings.productName)
                               : settings.persistentDataPath);
    _world = std::make_unique<platform::engine::World>(loop, settings);
    _dataFolder = _world->App().PersistentDataPath();
    CheckLocalStorage(*_world, _dataFolder);
    // A machine that runs the game headless is taken to be on a local network; the connection
    // probes still decide whether the internet answers.
    _world->App().SetInternetReachability(
        platform::engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    RegisterGameTypes(*_world);
    try {
        _host = std::make_unique<GameHost>(*_world, GameHostOptions{options.contentRoot, _dataFolder,
                                                                    options.backendPort, options.calendar});
    } catch (const platform::backend::ServiceStartError& e) {
        throw GameStartError(e.what());
    } catch (const platform::backend::SecretError& e) {
        throw GameStartError(e.what());
    }
    _pending->start = Start(*_world, _pending->firstScene);
}

GameSession::~GameSession() {
    _pending.reset();
    if (_world != nullptr) {
        // The level goes first, while the backend and the loop are still there: what its objects
        // store on the way out (a quest line's removal, the ammunition) is answered before the
        // world ends, instead of waiting for a callback that would never run.
        try {
            _world->SwapActiveScene(_world->MakeScene("", ""));
            // Frames with no time passing: each runs the answers to the requests of the one before,
            // so a save that chains a second request still lands; a few are plenty.
            for (int i = 0; i < 8; ++i) {
                _host->WaitForWork();
                _world->Loop().Step(0.0);
            }
            _host->WaitForWork();
        } catch (const std::exception& e) {
            _world->Log().LogError(std::string("Ending the run: ") + e.what());
        }
    }
    _world.reset();
    _host.reset();
    _lock.reset();
}

bool GameSession::FirstSceneDone() const {
    return _pending->start.IsCompleted();
}

std::string GameSession::FirstSceneError() const {
    if (!_pending->start.IsFaulted()) return {};
    return platform::core::ExceptionText(_pending->start.Exception(), "the first scene could not be loaded");
}

}  // namespace Corvel::Root::Installers
