#pragma once

// Turns weapon ids into one grant (note "Purchase cube Weapons", level 1, no modifiers) and currency
// amounts into additions on the wallet, awaited one at a time.

#include <string>
#include <vector>

#include "Domain/DataAccess/ICurrencyDataAccess.h"
#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Domain/DataAccess/WeaponToAdd.h"
#include "Domain/Services/Host/IUnhandledErrorSink.h"
#include "Domain/Services/Reward/IEconomyJournal.h"
#include "Domain/Services/Reward/IRewardService.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::Services::Reward {

class RewardService final : public IRewardService {
public:
    // Without the economy journal the additions are sent without ids, and a failed one is reported to
    // the error sink.
    RewardService(DataAccess::ICurrencyDataAccess& currencyDataAccess,
                  DataAccess::IWeaponDataAccess& weaponDataAccess, Host::IUnhandledErrorSink& errorSink)
        : _currencyDataAccess(currencyDataAccess),
          _weaponDataAccess(weaponDataAccess),
          _errorSink(&errorSink) {}
    // With the economy journal, every currency reward carries a request id of its own and is recorded
    // before it is sent: one that gets no answer is kept and sent again (same id) at the next start or
    // after the next answered request, so it is added exactly once; one the backend refuses is reported
    // and not sent again.
    RewardService(DataAccess::ICurrencyDataAccess& currencyDataAccess,
                  DataAccess::IWeaponDataAccess& weaponDataAccess, IEconomyJournal& journal)
        : _currencyDataAccess(currencyDataAccess), _weaponDataAccess(weaponDataAccess), _journal(&journal) {}

    // An empty id list grants nothing and makes no backend call.
    platform::async::Task<> RewardWeapon(std::vector<std::string> weaponId) override;
    platform::async::Task<> RewardCurrency(
        std::vector<std::pair<Shared::CurrencyName, int>> currencyId) override;
    platform::async::Task<> RewardWeaponOnce(std::vector<std::string> weaponId,
                                             std::string requestId) override;

    // The grant requests of RewardWeapon, one per id in order.
    static std::vector<DataAccess::WeaponToAdd> PurchaseGrants(std::vector<std::string> weaponId);

private:
    platform::async::Task<> AddInOrder(std::vector<std::pair<Shared::CurrencyName, int>> currencyId);

    DataAccess::ICurrencyDataAccess& _currencyDataAccess;
    DataAccess::IWeaponDataAccess& _weaponDataAccess;
    IEconomyJournal* _journal = nullptr;
    Host::IUnhandledErrorSink* _errorSink = nullptr;  // without the journal
};

}  // namespace Corvel::Domain::Services::Reward

template <>
struct platform::di::Inject<Corvel::Domain::Services::Reward::RewardService> {
    using Refs = Corvel::Shared::InjectionReferences;
    using Args =
        platform::di::Args<platform::di::Id<Corvel::Domain::DataAccess::ICurrencyDataAccess, Refs::Currency>,
                           platform::di::Id<Corvel::Domain::DataAccess::IWeaponDataAccess, Refs::Weapon>,
                           Corvel::Domain::Services::Reward::IEconomyJournal>;
};
