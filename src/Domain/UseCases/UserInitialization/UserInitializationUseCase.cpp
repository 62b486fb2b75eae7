/*
 * Sets up the player by one of two paths, new or returning, which then join for the quest list,
 * audio and the economy journal. GiveInitialLoadout serves both a new player and a returning one
 * on a new device. The steps are awaited one after another, so a later one starts only when the
 * earlier ones have ended.
 */
#include "Domain/UseCases/UserInitialization/UserInitializationUseCase.h"

#include "Domain/DataAccess/WeaponToAdd.h"
#include "Shared/GlobalState.h"
#include "Shared/Helpers.h"

namespace Corvel::Domain::UseCases::UserInitialization {

using Shared::Helpers;

platform::async::Task<> UserInitializationUseCase::GiveInitialLoadout() {
    _initialWeapons = _titleDataAccess.GetInitialWeapons();
    std::vector<DataAccess::WeaponToAdd> grants;
    for (const std::string& id : _initialWeapons) {
        // Keeps a repair from granting an owned weapon again at level 1: with initial weapons A, B
        // and C and B owned, only A and C are granted.
        if (_weaponDataAccess.UserWeaponContains(id)) continue;
        grants.emplace_back(id, DataAccess::WeaponToAdd::InitialUnitsAnnotation,
                            Entities::WeaponState(1, Shared::WeaponModifier()));
    }
    if (!grants.empty()) co_await _weaponDataAccess.AddWeaponsToUser(std::move(grants));
    _localDataAccess.SetDefaultConfig();
    // Takes the whole list, not just the grants, so that weapons already owned get their slots
    // back too.
    _localDataAccess.RestoreDataWeapon(_initialWeapons);
}

platform::async::Task<> UserInitializationUseCase::Initialize() {
    if (_userDataAccess.IsNewUser()) {
        _debugService.Log(Helpers::Blue("New User"));
        Shared::GlobalState::IsNewGame = true;
        co_await GiveInitialLoadout();
        co_await _userDataAccess.CreateUser();
    } else {
        if (_localDataAccess.CheckIfNewDevice() || _localDataAccess.CheckIfNewDeviceEquipped()) {
            _debugService.Log(std::string("Existing User but New Device"));
            co_await GiveInitialLoadout();
        }
        _debugService.Log(Helpers::Blue("Existing User"));
        co_await _userDataAccess.LoadUser();
    }
    _initialWeapons.clear();
    if (_userDataAccess.QuestInitialized())
        co_await _userDataAccess.LoadQuest();
    else
        co_await _userDataAccess.CreateQuestList();
    _audioService.SetDefaults();
    co_await _economyJournal.Recover();
}

}  // namespace Corvel::Domain::UseCases::UserInitialization
