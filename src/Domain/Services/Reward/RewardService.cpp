#include "Domain/Services/Reward/RewardService.h"

#include "Domain/DataAccess/WeaponToAdd.h"

#include <exception>

#include "platform/loop/MainLoop.h"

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

platform::async::Task<> RewardService::RewardCurrency(std::vector<std::pair<Shared::CurrencyName, int>> currencyId) {
    return AddInOrder(std::move(currencyId));
}

platform::async::Task<> RewardService::AddInOrder(std::vector<std::pair<Shared::CurrencyName, int>> currencyId) {
    for (const auto& pair : currencyId) {
        std::exception_ptr failure;
        try {
            co_await _currencyDataAccess.AddCurrency(pair.first, pair.second);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) platform::loop::MainLoop::Current().ReportUnhandled(failure, "currency reward");
    }
}

}  // namespace Corvel::Domain::Services::Reward
