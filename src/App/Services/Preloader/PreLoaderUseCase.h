#pragma once

// The start-up preload, every step awaited before the next and logged in yellow.

#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/PreLoader/ICatalogPreloadService.h"
#include "Domain/Services/PreLoader/IPreLoaderService.h"
#include "Domain/UseCases/PreLoader/IPreLoader.h"
#include "Domain/UseCases/VersionChecker/VersionCheckUseCase.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace platform::engine {
class AssetSystem;
class Preferences;
}  // namespace platform::engine

namespace Corvel::App::Services::Preloader {

// Besides the stores, it takes the engine's preferences and asset system, which the game reaches
// through the engine rather than the container elsewhere. Main thread only.
class PreLoaderUseCase final : public Domain::UseCases::PreLoader::IPreLoader {
public:
    using IPreLoaderService = Domain::Services::PreLoader::IPreLoaderService;

    PreLoaderUseCase(IPreLoaderService& user, IPreLoaderService& localConfig, IPreLoaderService& audio,
                     IPreLoaderService& currency, IPreLoaderService& weapons, IPreLoaderService& icons,
                     IPreLoaderService& powerUps, IPreLoaderService& titleData, IPreLoaderService& levels,
                     Domain::Services::PreLoader::ICatalogPreloadService& catalogPreLoader,
                     Domain::UseCases::VersionChecker::VersionCheckUseCase& versionCheck,
                     Domain::Services::Debug::IDebugService& debugService,
                     platform::engine::Preferences& preferences, platform::engine::AssetSystem& assets)
        : _user(user),
          _localConfig(localConfig),
          _audio(audio),
          _currency(currency),
          _weapons(weapons),
          _icons(icons),
          _powerUps(powerUps),
          _titleData(titleData),
          _levels(levels),
          _catalogPreLoader(catalogPreLoader),
          _versionCheck(versionCheck),
          _debugService(debugService),
          _preferences(preferences),
          _assets(assets) {}

    // 1. local-save version (CheckLocalSaveVersion); 2. a 250 ms wait (real time); 3. the asset system
    // starts; 4-14. audio, local configuration (then the default configuration is built when the device
    // has none), title data, icons, the "GUNS" catalogue, weapons, power-ups, per-player data,
    // currencies, levels; 15. the online services (nothing to start here: the backend session is the
    // login's). The order is binding: the defaults need the local configuration, weapons read the
    // catalogue, levels read the per-player data and the title data. A failing step faults the task and
    // stops it.
    platform::async::Task<> PreLoad() override;

private:
    // When the preferences have no "versionName", or another value than GameDefault::LocalSaveVersion,
    // every preference is erased and the key written (before any gateway reads the preferences).
    void CheckLocalSaveVersion();
    void Log(const char* text);

    IPreLoaderService& _user;
    IPreLoaderService& _localConfig;
    IPreLoaderService& _audio;
    IPreLoaderService& _currency;
    IPreLoaderService& _weapons;
    IPreLoaderService& _icons;
    IPreLoaderService& _powerUps;
    IPreLoaderService& _titleData;
    IPreLoaderService& _levels;
    Domain::Services::PreLoader::ICatalogPreloadService& _catalogPreLoader;
    Domain::UseCases::VersionChecker::VersionCheckUseCase& _versionCheck;
    Domain::Services::Debug::IDebugService& _debugService;
    platform::engine::Preferences& _preferences;
    platform::engine::AssetSystem& _assets;
};

}  // namespace Corvel::App::Services::Preloader

template <>
struct platform::di::Inject<Corvel::App::Services::Preloader::PreLoaderUseCase> {
    template <int IdV>
    using Store = platform::di::Id<Corvel::Domain::Services::PreLoader::IPreLoaderService, IdV>;
    using Refs = Corvel::Shared::InjectionReferences;
    using Args =
        platform::di::Args<Store<Refs::UserService>, Store<Refs::LocalConfig>, Store<Refs::AudioService>,
                           Store<Refs::Currency>, Store<Refs::Weapon>, Store<Refs::Icon>,
                           Store<Refs::PowerUp>, Store<Refs::TitleData>, Store<Refs::LevelDataService>,
                           Corvel::Domain::Services::PreLoader::ICatalogPreloadService,
                           Corvel::Domain::UseCases::VersionChecker::VersionCheckUseCase,
                           Corvel::Domain::Services::Debug::IDebugService, platform::engine::Preferences,
                           platform::engine::AssetSystem>;
};
