#include "Installers/GameSession.h"

#include <exception>

#include "Installers/GameRegistration.h"
#include "platform/async/Task.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetSystem.h"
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

}  // namespace

GameSession::GameSession(platform::loop::MainLoop& loop, GameSessionOptions options)
    : _pending(std::make_unique<Pending>()) {
    platform::engine::WorldSettings settings;
    settings.contentRoot = options.contentRoot;
    settings.persistentDataPath = options.dataFolder;
    settings.version = options.version;
    _world = std::make_unique<platform::engine::World>(loop, settings);
    _dataFolder = _world->App().PersistentDataPath();
    // A machine that runs the game headless is taken to be on a local network; the connection
    // probes still decide whether the internet answers.
    _world->App().SetInternetReachability(platform::engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    RegisterGameTypes(*_world);
    _host = std::make_unique<GameHost>(*_world, GameHostOptions{options.contentRoot, _dataFolder, options.backendPort, options.calendar});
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
}

bool GameSession::FirstSceneDone() const {
    return _pending->start.IsCompleted();
}

std::string GameSession::FirstSceneError() const {
    if (!_pending->start.IsFaulted()) return {};
    try {
        std::rethrow_exception(_pending->start.Exception());
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "the first scene could not be loaded";
    }
}

}  // namespace Corvel::Root::Installers
