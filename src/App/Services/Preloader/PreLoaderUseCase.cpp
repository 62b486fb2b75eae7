/*
 * Brings the game's data in through one coroutine, after discarding preferences saved under
 * another version. The stores pass nothing to each other here; the sequence of awaits alone
 * decides what is available to a later step.
 */
#include "App/Services/Preloader/PreLoaderUseCase.h"

#include <string>

#include "App/Services/Server/Gateway/ItemCustomData.h"
#include "Shared/GameDefault.h"
#include "Shared/Helpers.h"
#include "platform/async/Waits.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/Preferences.h"

namespace Corvel::App::Services::Preloader {

using Shared::GameDefault;

void PreLoaderUseCase::Log(const char* text) {
    _debugService.Log(Shared::Helpers::Yellow(text));
}

void PreLoaderUseCase::CheckLocalSaveVersion() {
    // A missing key counts as a mismatch, so the very first start also goes through the erase.
    if (_preferences.HasKey(GameDefault::VersionKey) &&
        _preferences.GetString(GameDefault::VersionKey) == GameDefault::LocalSaveVersion)
        return;
    _preferences.DeleteAll();
    // Written after DeleteAll, which would remove it too. Without this entry every start would
    // erase the preferences again.
    _preferences.SetString(GameDefault::VersionKey, GameDefault::LocalSaveVersion);
}

platform::async::Task<> PreLoaderUseCase::PreLoad() {
    CheckLocalSaveVersion();
    co_await platform::async::Delay(250);
    Log("PreLoaderUseCase.SettingUpAssetServices");
    // An asset system that is already initialised is not started a second time.
    if (!_assets.IsInitialized()) co_await _assets.InitializeAsync();
    Log("PreLoaderUseCase.StartingPreLoad");
    co_await _audio.PreLoadData();
    Log("PreLoaderUseCase.AudioPreLoaded");
    co_await _localConfig.PreLoadData();
    _versionCheck.BuildDataBase();
    Log("PreLoaderUseCase.LocalConfigPreLoaded");
    co_await _titleData.PreLoadData();
    Log("PreLoaderUseCase.TitleDataPreLoaded");
    co_await _icons.PreLoadData();
    // In the log this line marks the end of the icon load; the version check itself ran at the top
    // of PreLoad.
    Log("PreLoaderUseCase.LocalSaveVersionChecked");
    Log("_catalogPreLoader.PreLoad");
    co_await _catalogPreLoader.PreLoad<Server::Gateway::ItemCustomData>("GUNS");
    Log("_Weapons.PreLoad");
    co_await _weapons.PreLoadData();
    co_await _powerUps.PreLoadData();
    Log("PreLoaderUseCase.PowerUpPreloaded");
    co_await _user.PreLoadData();
    Log("PreLoaderUseCase.UserPreLoaded");
    co_await _currency.PreLoadData();
    co_await _levels.PreLoadData();
    Log("PreLoaderUseCase.PreLoaded");
    Log("PreLoaderUseCase.Setting Services");
    // The online services need no start of their own: the backend session is opened by the login.
}

}  // namespace Corvel::App::Services::Preloader
