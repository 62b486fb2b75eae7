/*
 * Turns a paid product id into a grant: Fulfill looks for a cube pack first, then for a weapon
 * through WeaponOf, and awaits the currency or reward service accordingly. A product matching
 * neither, or a weapon already owned, is answered true without any grant.
 */
#include "Domain/UseCases/IAP/PurchaseFulfillment.h"

#include <exception>
#include <vector>

#include "Shared/Helpers.h"

namespace Corvel::Domain::UseCases::IAP {

// Fulfill compares iterators obtained from separate calls, which is valid only because every call
// returns this one static map.
const std::map<std::string, int>& PurchaseFulfillment::CubePacks() {
    static const std::map<std::string, int> packs{{"iap_life", 7000},
                                                  {"iap_ammo", 5000},
                                                  {"iap_all", 10000},
                                                  {"iap_cubes3k", 3000},
                                                  {"iap_cubes7k", 10000}};
    return packs;
}

std::string PurchaseFulfillment::WeaponOf(const std::string& productId) const {
    const std::string prefix = WeaponProductPrefix;
    if (productId.rfind(prefix, 0) != 0) return {};
    const std::string id = productId.substr(prefix.size());
    // Only the catalogue id is lowered, so the product id must already be lower case after the
    // prefix: "iap_rifle" finds "Rifle", "iap_Rifle" finds nothing.
    for (const auto& weapon : _weaponDataAccess.GetAllWeapons())
        if (Shared::Helpers::ToLower(weapon.Id) == id) return weapon.Id;
    return {};
}

platform::async::Task<bool> PurchaseFulfillment::Fulfill(std::string productId) {
    const auto pack = CubePacks().find(productId);
    // Packs go first because their ids carry the weapon prefix too: "iap_life" pays 7000 cubes and
    // never reaches the catalogue.
    const std::string weapon = pack == CubePacks().end() ? WeaponOf(productId) : std::string();
    if (pack == CubePacks().end() && weapon.empty()) {
        _debugService.Log(std::string("The product ") + productId + " carries no goods");
        co_return true;
    }
    // A weapon is bought once: a restore hands owned ones over again, and they are already there.
    if (!weapon.empty() && _weaponDataAccess.UserWeaponContains(weapon)) co_return true;
    std::string failure;
    try {
        if (pack != CubePacks().end()) {
            co_await _currencyDataAccess.AddCurrency(Shared::CurrencyName::Cube, pack->second);
        } else {
            std::vector<std::string> ids;
            ids.push_back(weapon);
            co_await _rewardService.RewardWeapon(std::move(ids));
        }
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (failure.empty()) co_return true;
    _debugService.LogError(std::string("The goods of ") + productId + " could not be granted: " + failure);
    co_return false;
}

}  // namespace Corvel::Domain::UseCases::IAP
