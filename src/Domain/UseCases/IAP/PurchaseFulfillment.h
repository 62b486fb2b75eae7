#pragma once

// The goods of every store product: the cube packs, and a weapon for "iap_" followed by the
// weapon's id in lower case (granted under the id as the catalogue spells it; a weapon the player
// owns already is not granted again, as when a restore hands it over). A product outside both
// carries nothing.

#include <map>
#include <string>

#include "Domain/DataAccess/ICurrencyDataAccess.h"
#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/Reward/IRewardService.h"
#include "Domain/UseCases/IAP/IPurchaseFulfillment.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"

namespace Corvel::Domain::UseCases::IAP {

class PurchaseFulfillment final : public IPurchaseFulfillment {
public:
    static constexpr const char* WeaponProductPrefix = "iap_";

    PurchaseFulfillment(DataAccess::ICurrencyDataAccess& currencyDataAccess,
                        DataAccess::IWeaponDataAccess& weaponDataAccess,
                        Services::Reward::IRewardService& rewardService,
                        Services::Debug::IDebugService& debugService)
        : _currencyDataAccess(currencyDataAccess),
          _weaponDataAccess(weaponDataAccess),
          _rewardService(rewardService),
          _debugService(debugService) {}

    // Cubes paid by each cube pack.
    static const std::map<std::string, int>& CubePacks();

    platform::async::Task<bool> Fulfill(std::string productId) override;

private:
    // The catalogue id of the weapon a product sells, or empty.
    std::string WeaponOf(const std::string& productId) const;

    DataAccess::ICurrencyDataAccess& _currencyDataAccess;
    DataAccess::IWeaponDataAccess& _weaponDataAccess;
    Services::Reward::IRewardService& _rewardService;
    Services::Debug::IDebugService& _debugService;
};

}  // namespace Corvel::Domain::UseCases::IAP

template <>
struct platform::di::Inject<Corvel::Domain::UseCases::IAP::PurchaseFulfillment> {
    using Args = platform::di::Args<platform::di::Id<Corvel::Domain::DataAccess::ICurrencyDataAccess,
                                                     Corvel::Shared::InjectionReferences::Currency>,
                                    platform::di::Id<Corvel::Domain::DataAccess::IWeaponDataAccess,
                                                     Corvel::Shared::InjectionReferences::Weapon>,
                                    Corvel::Domain::Services::Reward::IRewardService,
                                    Corvel::Domain::Services::Debug::IDebugService>;
};
