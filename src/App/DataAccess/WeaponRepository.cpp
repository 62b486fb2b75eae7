/*
 * Loads weapon modifiers, the weapon catalogue and the player's inventory at start-up, then serves
 * lookups, grants, revokes and updates from memory. PreLoadData fixes the order, because owned
 * weapons are built by joining inventory items with catalogue entries. The catalogue comes from a
 * local cache file or the backend, as the version checks decide. Later changes go to the backend
 * first, and the owned list follows once the answer is in. Owned weapons are shared objects, so a
 * change made through one holder is seen by the others.
 */
#include "App/DataAccess/WeaponRepository.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "App/DataAccess/KeyValueDataFile.h"
#include "App/Services/Server/Gateway/ItemMapper.h"
#include "Domain/DataAccess/BackendNoAnswer.h"
#include "Shared/Exceptions.h"
#include "Shared/GameDefault.h"
#include "Shared/Helpers.h"
#include "platform/engine/Asset.h"
#include "platform/json/JsonError.h"

namespace Corvel::App::DataAccess {

namespace be = platform::backend;
namespace gw = Services::Server::Gateway;
using Domain::DataAccess::WeaponToAdd;
using Entities::UserWeapon;
using Entities::WeaponItem;
using platform::async::Task;
using Shared::Helpers;

// Sends the same text to both logs, coloured for the debug service and plain for the engine log.
void WeaponRepository::Report(const std::string& text) {
    _debugService.LogError(Helpers::Red(text));
    _engineLog.LogError(text);
}

const std::vector<std::string>& WeaponRepository::GetStoreWeaponsId() const {
    return Shared::GameDefault::GetStoreWeapons();
}

bool WeaponRepository::UserWeaponContains(std::string_view weaponId) const {
    return std::any_of(_userWeapons.begin(), _userWeapons.end(),
                       [&](const auto& weapon) { return weapon->WeaponId() == weaponId; });
}

// The pointer leads into _weapons and dangles once LoadCatalogue replaces that list, so use it at
// once or copy the item, as the callers here do.
const WeaponItem* WeaponRepository::FindWeapon(std::string_view id) const {
    const auto found =
        std::find_if(_weapons.begin(), _weapons.end(), [&](const WeaponItem& w) { return w.Id == id; });
    return found == _weapons.end() ? nullptr : &*found;
}

std::shared_ptr<UserWeapon> WeaponRepository::ToUserWeapon(const gw::InventoryItem& item) const {
    if (const WeaponItem* weapon = FindWeapon(item.ItemId))
        return gw::ItemMapper::InventoryItemToUserWeapon(*weapon, item);
    // A stale cache can lack a weapon granted since: it is shown under its id until the cache is rebuilt.
    const WeaponItem unknown(item.ItemId, item.ItemId, Shared::ItemAttributes{});
    return gw::ItemMapper::InventoryItemToUserWeapon(unknown, item);
}

Task<> WeaponRepository::PreLoadData() {
    Task<> modifiers = LoadModifiers();
    co_await std::move(modifiers);
    // The catalogue must be in place before the inventory is read, since ToUserWeapon looks up
    // each item in it; otherwise owned weapons would get their id as name and default attributes.
    const bool storeVersion = LoadCatalogue();
    Task<> owned = LoadUserWeapons();
    co_await std::move(owned);
    // The version is stored last. If the inventory read fails, the await above rethrows and this
    // line is not reached, so the device's version stays as it was. It also runs when the versions
    // already match and the cache was simply read.
    if (storeVersion) _versionCheckUseCase.UpdateDataVersion();
}

Task<> WeaponRepository::LoadModifiers() {
    Task<> load = _weaponModifierLibrary.LoadAssetsAsync(_assets);
    co_await std::move(load);
    // The mapper is built after the load has finished, and the addresses are read after that.
    _weaponModifierLibrary.CreateMapper();
    // The modifier ids are the assets' names; the loads above hold them, so these answer at once.
    std::vector<std::string> addresses;
    for (const auto& reference : _weaponModifierLibrary.ModifierAddresses())
        addresses.push_back(reference.address);
    Task<std::vector<std::shared_ptr<platform::engine::Asset>>> named =
        _assets.LoadAssetsAsync<platform::engine::Asset>(std::move(addresses));
    const auto assets = co_await std::move(named);
    // Clearing after the await keeps the former ids in place if loading fails, and stops a second
    // run from appending them twice.
    _modifierIds.clear();
    // An asset that came back null yields an empty id instead of being skipped, so positions still
    // match the loaded assets.
    for (const auto& asset : assets)
        _modifierIds.push_back(asset ? asset->Name() : std::string());
}

bool WeaponRepository::LoadCatalogue() {
    KeyValueDataFile cache(_application.PersistentDataPath() / CacheFolder, CacheFileName,
                           CacheFileExtension);
    // An error on opening is reported but does not stop the load; the text read next decides
    // whether there is a usable cache.
    if (!cache.Error().empty()) Report("Weapon cache file: " + cache.Error());
    const std::string cached = cache.GetString(CacheKey, "");

    const bool versionIsNewer = _versionCheckUseCase.DoesDataVersionNeedsUpdate();
    const bool mayTakeServerData = _versionCheckUseCase.IsBvcCompatible();
    // The device's data version names the catalogue it holds. A newer version that this build may
    // not take leaves the older catalogue in place, so the version must stay too: the next start
    // that is allowed to take it then rebuilds.
    const bool storeVersion = !(versionIsNewer && !mayTakeServerData);

    // With a newer version that is allowed, this is true and the cache is rebuilt. With a newer
    // version that is refused, it is false: the old cache is read and storeVersion is false too.
    // With an equal version and an empty cache, it is true only if the build may take the data.
    const bool refresh = (versionIsNewer || cached.empty()) && mayTakeServerData;
    if (!refresh) {
        _debugService.Log(Helpers::Yellow("Weapons are up to date"));
        _debugService.Log(Helpers::Yellow("Weapons loaded from file"));
        if (cached.empty()) {
            Report(
                "No weapon catalogue: the cache is empty and this build may not take the title's catalogue");
            // Nothing usable remains in this case, so the list is emptied; lookups by id then find
            // nothing, and GetWeapon falls back to its built-in attributes.
            _weapons.clear();
            return storeVersion;
        }
        try {
            _weapons = _serializerService.Deserialize<std::vector<WeaponItem>>(cached);
            return storeVersion;
        } catch (const platform::json::JsonError& error) {
            // Only a parse error is handled here. If the build may take server data, control
            // leaves the catch block and runs into the rebuild below; otherwise the method ends
            // with an empty catalogue.
            if (!mayTakeServerData) {
                Report(std::string("No weapon catalogue: the cache does not parse and this build may not "
                                   "take the title's catalogue: ") +
                       error.what());
                _weapons.clear();
                return storeVersion;
            }
            Report(std::string("The weapon cache does not parse; it is rebuilt from the catalogue: ") +
                   error.what());
        }
    }

    _debugService.Log(Helpers::Yellow("Weapons need to be updated"));
    const auto& items = _catalogGateway.GetItems(CatalogId);
    _debugService.Log("Weapons loaded from server");
    _debugService.Log("Weapons count: " + std::to_string(items.size()));
    // The new list is built aside and moved in when complete, so an exception while parsing an
    // item leaves the current catalogue untouched.
    std::vector<WeaponItem> weapons;
    weapons.reserve(items.size());
    for (const auto& item : items)
        weapons.push_back(gw::ItemMapper::ParseWeapons(item));
    _weapons = std::move(weapons);
    // The cache stores the parsed list, not the backend's raw items. A change to how WeaponItem is
    // serialized therefore affects what the next start reads from an existing file.
    if (!cache.SetString(CacheKey, _serializerService.Serialize(_weapons))) {
        // The catalogue is in memory for this run; the stored version stays so the next start
        // builds the cache again.
        Report("The weapon cache could not be written: " + cache.Error());
        return false;
    }
    // This point is reached only when the build may take server data, either through refresh or
    // after a failed parse, so storeVersion would be true here as well.
    return true;
}

Task<> WeaponRepository::LoadUserWeapons() {
    Task<std::vector<gw::InventoryItem>> read =
        _inventoryGateway.GetUserInventory(_userDataAccess.GetUserId());
    const std::vector<gw::InventoryItem> items = co_await std::move(read);
    _debugService.Log(Helpers::Red("User has " + std::to_string(items.size()) + " weapons in inventory"));
    UserWeaponList owned;
    owned.reserve(items.size());
    for (const auto& item : items)
        owned.push_back(ToUserWeapon(item));
    // The list is replaced in one step after the read and the conversion have succeeded. It holds
    // one entry per inventory instance, so the same weapon id can appear more than once.
    _userWeapons = std::move(owned);
}

Task<WeaponRepository::UserWeaponList> WeaponRepository::AddWeaponsToUser(std::vector<WeaponToAdd> weapons) {
    // Shares the whole grant path with the variant below and passes an empty request id.
    return AddWeaponsToUserOnce(std::move(weapons), {});
}

Task<WeaponRepository::UserWeaponList> WeaponRepository::AddWeaponsToUserOnce(
    std::vector<WeaponToAdd> weapons, std::string requestId) {
    const std::string playerId = _userDataAccess.GetUserId();
    std::vector<be::ItemGrant> entries;
    entries.reserve(weapons.size());
    for (const auto& weapon : weapons) {
        // Each requested weapon becomes one grant entry, with its state flattened to a dictionary
        // for the backend. Asking for the same id twice sends two entries.
        entries.push_back(be::ItemGrant{playerId, weapon.Id, weapon.Annotation,
                                        gw::ItemMapper::ParseFieldsToDictionary(weapon.weaponState)});
    }
    _debugService.Log(Helpers::Green("Items to grant: " + std::to_string(entries.size())));
    Task<std::vector<gw::InventoryItem>> grant =
        _inventoryGateway.GrantWeaponsToUser(CatalogId, std::move(entries), std::move(requestId));
    const std::vector<gw::InventoryItem> granted = co_await std::move(grant);
    // The check is needed because front() on an empty list is undefined. Only the first granted
    // item's state is logged, as a sample.
    if (!granted.empty())
        _debugService.Log(granted.front().GetCustomData<Entities::WeaponState>().ToString());
    for (const auto& item : granted) {
        // A repeated grant answers the instances of its first time, which a later read may hold.
        const bool held = std::any_of(_userWeapons.begin(), _userWeapons.end(), [&](const auto& owned) {
            return owned->InstanceId == item.InstanceId;
        });
        // The test runs against the growing list, so an instance repeated within one answer is
        // also added once: holding A and receiving A, B, B adds a single B.
        if (!held) _userWeapons.push_back(ToUserWeapon(item));
    }
    for (const auto& weapon : _userWeapons)
        _debugService.Log(Helpers::Green(weapon->WeaponId()));
    // The caller gets the full owned list, not just the new weapons. The list is a copy, but its
    // entries point to the same weapon objects.
    co_return _userWeapons;
}

// The list is taken by value on purpose of the erase below: a caller may pass the owned list
// itself, and a reference to it would be read while it is being altered. Entries must not be null.
Task<> WeaponRepository::RemoveWeaponsToUser(UserWeaponList weapons) {
    const std::string playerId = _userDataAccess.GetUserId();
    std::vector<be::RevokeItem> entries;
    entries.reserve(weapons.size());
    for (const auto& weapon : weapons)
        entries.push_back(be::RevokeItem{playerId, weapon->InstanceId});
    Task<> revoke = _inventoryGateway.RevokeUserItem(std::move(entries));
    co_await std::move(revoke);
    // This runs after the backend has accepted the revoke. Matching is by instance id, so another
    // instance of the same weapon stays owned.
    std::erase_if(_userWeapons, [&](const std::shared_ptr<UserWeapon>& owned) {
        return std::any_of(weapons.begin(), weapons.end(),
                           [&](const auto& removed) { return removed->InstanceId == owned->InstanceId; });
    });
}

std::shared_ptr<UserWeapon> WeaponRepository::GetUserWeapon(std::string_view id) {
    _debugService.Log("GetUserWeapon " + std::string(id));
    // With several instances of one weapon, the first in list order is returned. It is the shared
    // object itself, so changes to it show in the owned list.
    for (const auto& weapon : _userWeapons)
        if (weapon->WeaponId() == id) return weapon;
    throw Shared::KeyNotFoundException(std::string(id));
}

// Builds a new object that is not part of the owned list, so changing it does not touch the
// player's weapons. Unlike GetUserWeapon, an unknown id does not throw: it gets the fixed
// attributes below, with the id also used as the name.
std::shared_ptr<UserWeapon> WeaponRepository::GetWeapon(std::string_view id) {
    const WeaponItem* found = FindWeapon(id);
    const WeaponItem weapon =
        found != nullptr
            ? *found
            : WeaponItem(std::string(id), std::string(id),
                         Shared::ItemAttributes(2000, 0.33f, 40, 0.315f, 0, 2.45f, 1, 1, 1, 1, 1, 1, 0));
    return std::make_shared<UserWeapon>(weapon, std::string(id),
                                        Entities::WeaponState(1, Shared::WeaponModifier{}),
                                        Shared::WeaponModifier{});
}

// Turns a missing backend answer into false, so false can mean either that or a negative answer
// from the gateway. Other exceptions, such as the one for a weapon that is not owned, still pass
// through the task. The weapon is taken by reference and must outlive the task.
Task<bool> WeaponRepository::UpdateWeapon(const UserWeapon& userWeapon) {
    Task<bool> update = UpdateWeaponOnce(userWeapon, {});
    try {
        co_return co_await std::move(update);
    } catch (const Domain::DataAccess::BackendNoAnswer&) {
    }
    co_return false;
}

Task<bool> WeaponRepository::UpdateWeaponOnce(const UserWeapon& userWeapon, std::string requestId) {
    // The shared pointer keeps the weapon alive during the await, even if it is removed from the
    // owned list meanwhile.
    std::shared_ptr<UserWeapon> owned;
    for (const auto& weapon : _userWeapons) {
        // The argument serves only to find the owned weapon by its id. The state sent is that of
        // the owned object, so changes made on a separate copy would not reach the backend.
        if (weapon->WeaponId() == userWeapon.WeaponId()) {
            owned = weapon;
            break;
        }
    }
    if (!owned) throw Shared::KeyNotFoundException(userWeapon.WeaponId());
    // The owned object carries the new state (the store changes it in place before calling).
    Task<bool> update =
        _inventoryGateway.UpdateItem(_userDataAccess.GetUserId(), *owned, std::move(requestId));
    co_return co_await std::move(update);
}

Entities::WeaponProcessor::WeaponModifierHolder WeaponRepository::GetWeaponModifier(
    std::string_view id) const {
    // The lookup relies on the mapper built in LoadModifiers, so PreLoadData has to come first.
    const auto modifier = _weaponModifierLibrary.GetModifier(id);
    if (!modifier) throw Shared::KeyNotFoundException(std::string(id));
    // The values are passed by position: damage, fire rate, range. Reordering the holder's members
    // would swap them without a compile error if their types match.
    return {modifier->DamageMultiplier, modifier->FireRateMultiplier, modifier->RangeMultiplier};
}

}  // namespace Corvel::App::DataAccess
