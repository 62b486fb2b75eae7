#pragma once

// Turns weapon ids into one grant (note "Purchase cube Weapons", level 1, no modifiers) and currency
// amounts into additions on the wallet, awaited one at a time. Keeps no state. An empty id list
// grants nothing and makes no backend call.

#include "Domain/DataAccess/ICurrencyDataAccess.h"
#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Domain/Services/Reward/IRewardService.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::Services::Reward {

class RewardService final : public IRewardService {
public:
    RewardService(DataAccess::ICurrencyDataAccess& currencyDataAccess, DataAccess::IWeaponDataAccess& weaponDataAccess)
        : _currencyDataAccess(currencyDataAccess), _weaponDataAccess(weaponDataAccess) {}

    platform::async::Task<> RewardWeapon(std::vector<std::string> weaponId) override;
    platform::async::Task<> RewardCurrency(std::vector<std::pair<Shared::CurrencyName, int>> currencyId) override;

private:
    platform::async::Task<> AddInOrder(std::vector<std::pair<Shared::CurrencyName, int>> currencyId);

    DataAccess::ICurrencyDataAccess& _currencyDataAccess;
    DataAccess::IWeaponDataAccess& _weaponDataAccess;
};

}  // namespace Corvel::Domain::Services::Reward

template <>
struct platform::di::Inject<Corvel::Domain::Services::Reward::RewardService> {
    using Refs = Corvel::Shared::InjectionReferences;
    using Args = platform::di::Args<platform::di::Id<Corvel::Domain::DataAccess::ICurrencyDataAccess, Refs::Currency>,
                                    platform::di::Id<Corvel::Domain::DataAccess::IWeaponDataAccess, Refs::Weapon>>;
};
