#pragma once

// A test world for the data layer: the engine world (persistent data folder in a temporary folder,
// the repository's content for the asset libraries), the real embedded backend service seeded from
// content/backend (optionally edited), the backend client over an in-process transport that counts
// the operations it carries, and the container with the data layer's bindings
// (DataAccessTestInstaller). Everything steps on virtual time: Await steps the loop (and lets the
// client's worker and the asset workers finish what they were given) until the task is done.
//
// The application and the backend restart independently: RestartApplication saves the preferences
// as the engine does when the application quits, then builds the world, client and container again
// on the same folders; StartNewBackend replaces the service by a freshly seeded one (another title
// configuration), keeping the application's folders.

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "App/Services/Server/Playfab/LocalGameServicesSignIn.h"
#include "DataAccessTestInstaller.h"
#include "Domain/Services/PreLoader/IPreLoaderService.h"
#include "common/TempDir.h"
#include "platform/backend/AuthCodeVerifier.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/Service.h"
#include "platform/backend/Transport.h"
#include "platform/di/Container.h"
#include "platform/engine/World.h"
#include "platform/loop/CalendarClock.h"
#include "platform/loop/MainLoop.h"

namespace corvel::testing::dataaccess {

// Keeps every message it is given (texts only), so tests can look for what must never be logged.
class RecordingDebugService final : public Corvel::Domain::Services::Debug::IDebugService {
public:
    void Log(const std::any& message) override { Keep(message); }
    void LogError(const std::any& message) override { Keep(message); }
    bool Contains(const std::string& fragment) const;
    std::string Text() const;

private:
    void Keep(const std::any& message);
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

// The in-process transport, counting the operations it carries (called on the client's worker).
// A fault, when set, makes a request go undelivered (Drop) or delivered with its answer lost
// (LoseAnswer); either answers as a transport that lost the connection does.
class CountingTransport final : public platform::backend::ITransport {
public:
    enum class Fault { None, Drop, LoseAnswer };
    using FaultRule = std::function<Fault(const platform::backend::WireRequest&)>;

    explicit CountingTransport(platform::backend::ITransport& inner) : _inner(inner) {}
    platform::backend::WireResponse Send(const platform::backend::WireRequest& request) override;
    // Asked for every request before it is sent; empty: no faults.
    void SetFault(FaultRule rule);
    // How many requests of the operation were sent ("Client/GetCatalog", ...); all of them for "".
    int Count(const std::string& operation = {}) const;
    void Reset();

private:
    platform::backend::ITransport& _inner;
    mutable std::mutex _mutex;
    std::vector<std::string> _operations;
    FaultRule _fault;
};

// Accepts one auth code, for one game-services account.
class FixedAuthCodeVerifier final : public platform::backend::IAuthCodeVerifier {
public:
    FixedAuthCodeVerifier(std::string code, std::string account)
        : _code(std::move(code)), _account(std::move(account)) {}
    std::optional<std::string> Verify(const std::string& titleId, const std::string& serverAuthCode) override;
    std::vector<std::string> Seen() const;

private:
    std::string _code;
    std::string _account;
    mutable std::mutex _mutex;
    std::vector<std::string> _seen;
};

struct BackendContent {
    // Edits of the seed files before the service's first start.
    std::function<void(nlohmann::json& titleData)> editTitleData;
    std::function<void(nlohmann::json& gunsCatalog)> editCatalog;
};

struct WorldOptions {
    BackendContent content;
    bool gameServicesSignInSucceeds = true;
    std::string serverAuthCode = "game-services-code-7f3a";  // what the sign-in hands out
    std::string acceptedAuthCode;                            // what the backend accepts; empty: the same
    // Further bindings of a test, added after the data layer's on every start of the application.
    std::function<void(platform::di::Container&)> moreBindings;
};

class DataAccessWorld {
public:
    explicit DataAccessWorld(WorldOptions options = {});
    ~DataAccessWorld();
    DataAccessWorld(const DataAccessWorld&) = delete;
    DataAccessWorld& operator=(const DataAccessWorld&) = delete;

    void StartApplication();
    void StopApplication();
    void RestartApplication();
    void StartNewBackend(const BackendContent& content);

    template <class T>
    T Await(platform::async::Task<T> task) {
        Pump(task);
        return std::move(task).Result();
    }
    void Await(platform::async::Task<> task) {
        Pump(task);
        task.Result();
    }
    // Steps the loop until the task has ended (also when it failed); answers whether it ended.
    template <class T>
    bool Pump(const platform::async::Task<T>& task, double limitSeconds = 120.0) {
        return loop.RunUntil(
            [&] {
                if (task.IsCompleted()) return true;
                WaitForWorkers();
                return task.IsCompleted();
            },
            limitSeconds);
    }
    // Lets the backend client and the asset workers finish what they were given, then runs frames
    // until nothing more arrives.
    void Settle();
    // Waits (without stepping the loop) until the client's worker and the asset workers are idle.
    void WaitForWorkers();
    void RunFrames(int frames);

    bool Login();
    void Preload();
    platform::async::Task<> PreloadTask();

    platform::di::Container& Container() { return *_container; }
    template <class T>
    T& Resolve() {
        return _container->Resolve<T>();
    }
    template <class T>
    T& Resolve(int id) {
        return _container->Resolve<T>(id);
    }

    platform::engine::World& World() { return *_world; }
    platform::engine::Preferences& Prefs();
    std::filesystem::path PersistentDataPath() const { return dir.Path() / "app"; }
    std::filesystem::path WeaponCacheFile() const {
        return PersistentDataPath() / "Data" / "weaponsFile.SolAsset";
    }
    CountingTransport& Transport() { return *_transport; }
    platform::backend::BackendClient& Client() { return *_client; }
    platform::backend::EmbeddedBackend& Backend() { return *_backend; }
    RecordingDebugService& Debug() { return _debug; }
    FixedAuthCodeVerifier& Verifier() { return *_verifier; }
    Corvel::App::Services::Server::Playfab::LocalGameServicesSignIn& GameServices() { return *_gameServices; }
    const std::string& BackendLog() const;

    platform::loop::MainLoop loop;
    corvel::testing::TempDir dir{"corvel-data"};
    platform::loop::ManualCalendarClock clock{platform::loop::DateTime(2024, 5, 1, 12, 0, 0)};

private:
    std::filesystem::path PrepareContent(const BackendContent& content);

    WorldOptions _options;
    int _backendGeneration = 0;
    std::shared_ptr<FixedAuthCodeVerifier> _verifier;
    std::shared_ptr<std::string> _backendLog;
    std::unique_ptr<platform::backend::EmbeddedBackend> _backend;
    std::unique_ptr<CountingTransport> _transport;
    RecordingDebugService _debug;

    // The application: rebuilt by RestartApplication.
    std::unique_ptr<platform::engine::World> _world;
    std::unique_ptr<platform::backend::BackendClient> _client;
    std::unique_ptr<Corvel::App::Services::Server::Playfab::LocalGameServicesSignIn> _gameServices;
    Corvel::App::Services::Server::Playfab::PlayFabSettings _settings;
    std::shared_ptr<Corvel::App::Services::Icon::IconLibrary> _iconLibrary;
    std::shared_ptr<Corvel::App::Services::PowerUps::PowerUpsLibrary> _powerUpsLibrary;
    std::shared_ptr<Corvel::App::Services::WeaponModifier::WeaponModifierLibrary> _weaponModifierLibrary;
    std::shared_ptr<LevelSelectorScriptable> _levelSelector;
    Corvel::App::Services::Ads::AdConfigurationObject _adConfiguration;
    Corvel::App::Services::Analytic::AnalyticConfigurationObject _analyticConfiguration;
    Corvel::App::Services::IAP::IAPConfigurationObject _iapConfiguration;
    Corvel::App::Services::PushNotifications::NotificationConfigurationObject _notificationConfiguration;
    Corvel::App::Services::Offerwalls::OfferwallConfigurationObject _offerwallConfiguration;
    std::unique_ptr<platform::di::Container> _container;
};

}  // namespace corvel::testing::dataaccess
