#include "Domain/Services/Reward/RewardService.h"

#include "Domain/DataAccess/WeaponToAdd.h"

namespace Corvel::Domain::Services::Reward {

platform::async::Task<> RewardService::RewardWeapon(std::vector<std::string> weaponId) {
    if (weaponId.empty()) co_return;  // nothing to grant
    std::vector<DataAccess::WeaponToAdd> grants;
    grants.reserve(weaponId.size());
    for (std::string& id : weaponId)
        grants.emplace_back(std::move(id), DataAccess::WeaponToAdd::InitialExtraPurchase,
                            Entities::WeaponState(1, Shared::WeaponModifier()));
    co_await _weaponDataAccess.AddWeaponsToUser(std::move(grants));
}

void RewardService::RewardCurrency(std::vector<std::pair<Shared::CurrencyName, int>> currencyId) {
    if (currencyId.empty()) return;
    // Nobody awaits it: a failed addition ends the run and goes to the loop's error report.
    AddInOrder(std::move(currencyId)).Forget();
}

platform::async::Task<> RewardService::AddInOrder(std::vector<std::pair<Shared::CurrencyName, int>> currencyId) {
    for (const auto& [name, amount] : currencyId)
        co_await _currencyDataAccess.AddCurrency(name, amount);
}

}  // namespace Corvel::Domain::Services::Reward
