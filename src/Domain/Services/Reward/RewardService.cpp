/*
 * Weapon rewards go out as one batched call, while currency rewards become one awaited call per
 * pair, in list order. The constructor that ran decides the currency path: AddInOrder uses the
 * journal when that pointer is set, and otherwise the wallet access together with the error sink.
 */
#include "Domain/Services/Reward/RewardService.h"

#include <exception>

namespace Corvel::Domain::Services::Reward {

std::vector<DataAccess::WeaponToAdd> RewardService::PurchaseGrants(std::vector<std::string> weaponId) {
    std::vector<DataAccess::WeaponToAdd> grants;
    grants.reserve(weaponId.size());
    for (std::string& id : weaponId)
        grants.emplace_back(std::move(id), DataAccess::WeaponToAdd::InitialExtraPurchase,
                            Entities::WeaponState(1, Shared::WeaponModifier()));
    return grants;
}

platform::async::Task<> RewardService::RewardWeapon(std::vector<std::string> weaponId) {
    if (weaponId.empty()) co_return;  // nothing to grant
    co_await _weaponDataAccess.AddWeaponsToUser(PurchaseGrants(std::move(weaponId)));
}

platform::async::Task<> RewardService::RewardWeaponOnce(std::vector<std::string> weaponId,
                                                        std::string requestId) {
    if (weaponId.empty()) co_return;
    co_await _weaponDataAccess.AddWeaponsToUserOnce(PurchaseGrants(std::move(weaponId)),
                                                    std::move(requestId));
}

platform::async::Task<> RewardService::RewardCurrency(
    std::vector<std::pair<Shared::CurrencyName, int>> currencyId) {
    // Not a coroutine itself: it returns AddInOrder's task, whose by-value parameter keeps the
    // list alive while the loop is suspended.
    return AddInOrder(std::move(currencyId));
}

platform::async::Task<> RewardService::AddInOrder(
    std::vector<std::pair<Shared::CurrencyName, int>> currencyId) {
    for (const auto& pair : currencyId) {
        if (_journal != nullptr) {
            // The journal reports a refusal and keeps what got no answer; the next pair goes on.
            co_await _journal->Credit(pair.first, pair.second);
            continue;
        }
        // The exception is reported and not rethrown, so one failed pair does not stop the rest:
        // with three pairs and the second failing, the first and third are still sent.
        std::exception_ptr failure;
        try {
            co_await _currencyDataAccess.AddCurrency(pair.first, pair.second);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) _errorSink->ReportUnhandled(failure, "currency reward");
    }
}

}  // namespace Corvel::Domain::Services::Reward
