/*
 * Gives debug tooling direct calls into the reward service, the weapon data, the stored
 * preferences and the running level. Each cheat stands alone and needs no other to run first. The
 * constructor and destructor maintain the static Instance pointer.
 */
#include "Root/CheatCode.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Root/Player/Level/LevelManager.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/World.h"

CheatCode::CheatCode(Corvel::Domain::Services::Reward::IRewardService& rewardService,
                     Corvel::Domain::DataAccess::IWeaponDataAccess& weaponDataAccess,
                     platform::engine::World& world)
    : _rewardService(rewardService), _weaponDataAccess(weaponDataAccess), _world(world) {
    Instance = this;
}

CheatCode::~CheatCode() {
    // Only the registered object clears the pointer, so destroying an older instance leaves a
    // newer one reachable.
    if (Instance == this) Instance = nullptr;
}

void CheatCode::ClearPreferences() {
    _world.Log().Log("Cheat: clearing every stored preference");
    _world.Prefs().DeleteAll();
}

void CheatCode::AddRewardCubes1000() {
    _rewardService.RewardCurrency({{Corvel::Shared::CurrencyName::Cube, 1000}}).Forget();
}

void CheatCode::RewardWeaponAll() {
    const auto& owned = _weaponDataAccess.GetAllUserWeapons();
    std::vector<std::string> missing;
    for (const auto& weapon : _weaponDataAccess.GetAllWeapons()) {
        // Ownership is matched by weapon id: with catalogue A, B, C and B owned, missing becomes
        // A, C.
        const bool has = std::any_of(owned.begin(), owned.end(), [&](const auto& userWeapon) {
            return userWeapon->WeaponId() == weapon.Id;
        });
        if (!has) missing.push_back(weapon.Id);
    }
    // The call is made even when nothing is missing, with an empty list.
    _rewardService.RewardWeapon(std::move(missing)).Forget();
}

void CheatCode::KillAllEnemies() {
    // Does nothing when the world has no LevelManager.
    if (auto* level = _world.FindObjectOfType<ZQ::Scripts::Root::Player::LevelManager>())
        level->KillAllEnemiesOnLevel();
}
