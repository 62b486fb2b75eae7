/*
 * Runs the data layer against an embedded backend inside one process, on a loop the test steps by
 * hand. The constructor brings up the backend first and the application second, because the client
 * sends through the backend's transport and the settings take their title id from the running
 * service. Teardown goes the other way: pending work is settled, then the container goes before
 * the objects it borrows. The recording helpers guard their lists with a mutex, so a test can read
 * them while a worker is adding to them.
 */
#include "DataAccessWorld.h"

#include <gtest/gtest.h>

#include <fstream>

#include "App/Services/ContentAssetTypes.h"
#include "App/SystemUtilities/DataAsset.h"
#include "Domain/DataAccess/IAuthenticateService.h"
#include "platform/async/Worker.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/Preferences.h"

namespace corvel::testing::dataaccess {

namespace be = platform::backend;
namespace fs = std::filesystem;
using Corvel::SystemUtilities::DataAsset;

// ---- RecordingDebugService

void RecordingDebugService::Keep(const std::any& message) {
    std::string text;
    // The pointer form of any_cast answers null on a type mismatch instead of throwing, so each
    // type can be tried in turn.
    if (const auto* s = std::any_cast<std::string>(&message)) {
        text = *s;
    } else if (const auto* c = std::any_cast<const char*>(&message)) {
        text = *c;
    } else {
        return;
    }
    std::lock_guard lock(_mutex);
    _lines.push_back(std::move(text));
}

// Searches one message at a time, so a fragment that spans two messages is not found here, though
// it may appear in Text().
bool RecordingDebugService::Contains(const std::string& fragment) const {
    std::lock_guard lock(_mutex);
    for (const auto& line : _lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

std::string RecordingDebugService::Text() const {
    std::lock_guard lock(_mutex);
    std::string text;
    for (const auto& line : _lines)
        text += line + "\n";
    return text;
}

// ---- CountingTransport

be::WireResponse CountingTransport::Send(const be::WireRequest& request) {
    Fault fault = Fault::None;
    {
        // The operation is recorded before the fault is chosen, so dropped requests count too. The
        // rule runs with the mutex held: it must not call Count, SetFault or Reset on this
        // transport, as the mutex is not recursive. The lock ends before the request is passed on,
        // so readers don't wait for the backend.
        std::lock_guard lock(_mutex);
        _operations.push_back(request.Operation);
        if (_fault) fault = _fault(request);
    }
    // Both faults give this same response, so the caller can't tell from it whether the backend
    // handled the request.
    const auto lost = [] {
        const be::ErrorCode code = be::ErrorCode::ServiceUnreachable;
        const nlohmann::json body{{"error",
                                   {{"code", static_cast<int>(code)},
                                    {"name", std::string(be::ErrorName(code))},
                                    {"message", "the connection to the backend was lost"}}}};
        return be::WireResponse{be::HttpStatusFor(code), body.dump()};
    };
    if (fault == Fault::Drop) return lost();
    be::WireResponse response = _inner.Send(request);
    // The backend has already handled the request here, so whatever it changed stays changed
    // although the caller sees ServiceUnreachable.
    if (fault == Fault::LoseAnswer) return lost();
    return response;
}

void CountingTransport::SetFault(FaultRule rule) {
    std::lock_guard lock(_mutex);
    _fault = std::move(rule);
}

int CountingTransport::Count(const std::string& operation) const {
    std::lock_guard lock(_mutex);
    if (operation.empty()) return static_cast<int>(_operations.size());
    // Compares whole names: "GetCatalog" does not count "Client/GetCatalog".
    return static_cast<int>(std::count(_operations.begin(), _operations.end(), operation));
}

// Forgets the recorded operations only; a fault rule stays in force until SetFault replaces it.
void CountingTransport::Reset() {
    std::lock_guard lock(_mutex);
    _operations.clear();
}

// ---- FixedAuthCodeVerifier

std::optional<std::string> FixedAuthCodeVerifier::Verify(const std::string& titleId,
                                                         const std::string& serverAuthCode) {
    (void)titleId;
    std::lock_guard lock(_mutex);
    // Recorded before the check, so Seen() lists refused codes as well.
    _seen.push_back(serverAuthCode);
    if (serverAuthCode != _code) return std::nullopt;
    return _account;
}

std::vector<std::string> FixedAuthCodeVerifier::Seen() const {
    std::lock_guard lock(_mutex);
    return _seen;
}

// ---- DataAccessWorld

DataAccessWorld::DataAccessWorld(WorldOptions options) : _options(std::move(options)) {
    // An empty acceptedAuthCode falls back to the code the sign-in hands out, so login codes match
    // by default; setting a different one makes Verify refuse. The verifier is shared with each
    // new backend, so Seen() keeps growing across StartNewBackend.
    _verifier = std::make_shared<FixedAuthCodeVerifier>(
        _options.acceptedAuthCode.empty() ? _options.serverAuthCode : _options.acceptedAuthCode,
        "google-account-1");
    _backendLog = std::make_shared<std::string>();
    StartNewBackend(_options.content);
    StartApplication();
}

DataAccessWorld::~DataAccessWorld() {
    StopApplication();
    _transport.reset();
    _backend.reset();
}

fs::path DataAccessWorld::PrepareContent(const BackendContent& content) {
    const fs::path source = fs::path(CORVEL_CONTENT_DIR) / "backend";
    // Works on a copy, so edits never reach the repository's seed files. The generation is raised
    // before this call: the first backend reads "backend-content-1", the next "backend-content-2".
    fs::path target = dir.Path() / ("backend-content-" + std::to_string(_backendGeneration));
    fs::create_directories(target);
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    auto edit = [](const fs::path& file, const auto& editor) {
        // Without an editor the copied file is left as it is, neither parsed nor rewritten.
        if (!editor) return;
        std::ifstream in(file);
        nlohmann::json document = nlohmann::json::parse(in);
        in.close();
        editor(document);
        std::ofstream(file) << document.dump(2);
    };
    edit(target / "title-data.json", content.editTitleData);
    edit(target / "catalogs" / "GUNS.json", content.editCatalog);
    return target;
}

void DataAccessWorld::StartNewBackend(const BackendContent& content) {
    // Must be read before StopApplication clears the container. It is false during construction
    // and after an explicit stop, and then the application is not started at the end.
    const bool running = _container != nullptr;
    if (running) StopApplication();
    // The transport holds a reference into the backend, so it goes first.
    _transport.reset();
    _backend.reset();
    ++_backendGeneration;
    be::EmbeddedBackendOptions backendOptions;
    backendOptions.DataFolder = dir.Path() / ("backend-" + std::to_string(_backendGeneration));
    backendOptions.ContentFolder = PrepareContent(content);
    backendOptions.AuthCodeVerifier = _verifier;
    // The closure shares ownership of the text, and lines from successive backends add up in the
    // same log.
    backendOptions.Log = [log = _backendLog](be::LogLevel, const std::string& line) { *log += line + "\n"; };
    _backend = std::make_unique<be::EmbeddedBackend>(std::move(backendOptions));
    _transport = std::make_unique<CountingTransport>(_backend->Transport());
    if (running) StartApplication();
}

const std::string& DataAccessWorld::BackendLog() const {
    return *_backendLog;
}

platform::engine::Preferences& DataAccessWorld::Prefs() {
    return _world->Prefs();
}

void DataAccessWorld::StartApplication() {
    platform::engine::WorldSettings settings;
    settings.contentRoot = CORVEL_CONTENT_DIR;
    settings.persistentDataPath = PersistentDataPath();
    settings.loadCatalog = false;
    settings.logEcho = platform::engine::EngineLog::Level::None;
    _world = std::make_unique<platform::engine::World>(loop, settings);
    auto& assets = _world->Assets();
    Corvel::App::Services::RegisterContentAssetTypes(assets);

    // T appears only in the body and can't be deduced, hence the explicit operator() calls below.
    // The loop is pumped until the load ends, so the libraries are there before the container is
    // filled.
    auto load = [&]<class T>(const char* address) {
        auto task = assets.LoadAssetAsync<DataAsset<T>>(address);
        EXPECT_TRUE(Pump(task)) << address;
        return Corvel::SystemUtilities::DataOf(std::move(task).Result());
    };
    _iconLibrary =
        load.template operator()<Corvel::App::Services::Icon::IconLibrary>("Libraries/IconLibrary");
    _powerUpsLibrary = load.template operator()<Corvel::App::Services::PowerUps::PowerUpsLibrary>(
        "Libraries/PowerUpsLibrary");
    _weaponModifierLibrary =
        load.template operator()<Corvel::App::Services::WeaponModifier::WeaponModifierLibrary>(
            "Libraries/WeaponModifierLibrary");
    _levelSelector = load.template operator()<LevelSelectorScriptable>("Levels/LevelSelector");

    _client = std::make_unique<be::BackendClient>(*_transport, loop);
    Corvel::App::Services::Server::Playfab::LocalGameServicesSettings signIn;
    signIn.SignInSucceeds = _options.gameServicesSignInSucceeds;
    signIn.ServerAuthCode = _options.serverAuthCode;
    _gameServices =
        std::make_unique<Corvel::App::Services::Server::Playfab::LocalGameServicesSignIn>(signIn, loop);
    // Read again on each start, so an application started after StartNewBackend uses the new
    // service's title id.
    _settings.TitleId = _backend->GetService().TitleId();

    DataAccessInstances instances;
    instances.preferences = &_world->Prefs();
    instances.application = &_world->App();
    instances.assets = &assets;
    instances.engineLog = &_world->Log();
    instances.client = _client.get();
    instances.clock = &clock;
    instances.loop = &loop;
    instances.debugService = &_debug;
    instances.gameServices = _gameServices.get();
    instances.settings = &_settings;
    instances.iconLibrary = _iconLibrary.get();
    instances.powerUpsLibrary = _powerUpsLibrary.get();
    instances.weaponModifierLibrary = _weaponModifierLibrary.get();
    instances.levelSelector = _levelSelector.get();
    instances.adConfiguration = &_adConfiguration;
    instances.analyticConfiguration = &_analyticConfiguration;
    instances.iapConfiguration = &_iapConfiguration;
    instances.notificationConfiguration = &_notificationConfiguration;
    instances.offerwallConfiguration = &_offerwallConfiguration;

    _container = std::make_unique<platform::di::Container>(loop);
    DataAccessTestInstaller(instances).InstallBindings(*_container);
    // The test's own bindings must go in before Build.
    if (_options.moreBindings) _options.moreBindings(*_container);
    _container->Build();
}

void DataAccessWorld::StopApplication() {
    // The world doubles as the running flag, so a second stop, such as the destructor's after an
    // explicit one, does nothing.
    if (!_world) return;
    Settle();
    // Goes first, since its bindings hold raw pointers to the objects released below.
    _container.reset();
    _client.reset();
    _gameServices.reset();
    _iconLibrary.reset();
    _powerUpsLibrary.reset();
    _weaponModifierLibrary.reset();
    _levelSelector.reset();
    _world.reset();  // saves the preferences, as the engine does at shutdown
}

void DataAccessWorld::RestartApplication() {
    StopApplication();
    StartApplication();
}

void DataAccessWorld::WaitForWorkers() {
    // The client is absent while the application is starting and still loading its libraries.
    if (_client) _client->Drain();
    platform::async::WaitForWorkersIdle();
}

void DataAccessWorld::Settle() {
    // A finished request may resume code on the loop that starts another, so waiting and stepping
    // alternate. The number of rounds is fixed: for a longer chain, await its task instead.
    for (int i = 0; i < 8; ++i) {
        WaitForWorkers();
        loop.Step(platform::loop::MainLoop::DefaultStep);
    }
}

void DataAccessWorld::RunFrames(int frames) {
    loop.RunFrames(frames);
}

bool DataAccessWorld::Login() {
    return Await(Resolve<Corvel::Domain::DataAccess::IAuthenticateService>().Authenticate());
}

// Borrows the container and the asset system, so the application must not be stopped before the
// task has ended.
platform::async::Task<> DataAccessWorld::PreloadTask() {
    return DataAccessTestInstaller::PreLoad(*_container, _world->Assets());
}

void DataAccessWorld::Preload() {
    Await(PreloadTask());
}

}  // namespace corvel::testing::dataaccess
