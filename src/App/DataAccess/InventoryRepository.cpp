/*
 * Holds the player's ammunition counts and equipped weapon ids in memory, both initialised from
 * local data. Ammunition changes stay in memory until SaveAmmo, while a weapon slot change is
 * saved at once. A weapon's slot is its position in the equipment list, so the order of that list
 * matters.
 */
#include "App/DataAccess/InventoryRepository.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "Shared/EnumTraits.h"
#include "Shared/GameDefault.h"
#include "Shared/Helpers.h"

namespace Corvel::App::DataAccess {

using Shared::AmmoType;
using Shared::GameDefault;
using Shared::Helpers;

// emplace keeps a count that is already there, so a repeated call does not reload it; ResetAmmo
// clears the map first for this reason.
void InventoryRepository::InitAmmo() {
    for (const AmmoType type : {AmmoType::Gun, AmmoType::Special, AmmoType::Rifle, AmmoType::Sniper})
        _temporaryAmmo.emplace(type, _localDataAccess.GetAmmo(type));
}

// Starts from the title's initial weapons and lets stored ones override them by position: initial
// A, B with stored X gives X, B; with stored X, Y, Z it gives X, Y, Z. Expects an empty equipment
// list, since the initial weapons are appended.
void InventoryRepository::InitWeapons() {
    const auto initial = _titleDataAccess.GetInitialWeapons();
    for (std::size_t i = 0; i < initial.size() && i < SlotCount; ++i)
        _currentEquipment.push_back(initial[i]);
    const int stored = _localDataAccess.GetWeaponCount();
    for (int i = 0; i < stored; ++i) {
        std::string id = _localDataAccess.GetWeapon(i);
        if (static_cast<std::size_t>(i) < _currentEquipment.size()) {
            _currentEquipment[static_cast<std::size_t>(i)] = std::move(id);
        } else {
            _currentEquipment.push_back(std::move(id));
        }
    }
    // The loop above takes every stored weapon, so the surplus beyond the slot count is cut here,
    // in memory only.
    if (_currentEquipment.size() > SlotCount) _currentEquipment.resize(SlotCount);
    for (const auto& slot : _currentEquipment)
        _debugService.Log(Helpers::Magenta("weapon on inventory : " + slot));
}

// A type without a count reads as 0, the same as an empty one.
int InventoryRepository::GetAmmo(AmmoType ammoType) const {
    const auto found = _temporaryAmmo.find(ammoType);
    return found == _temporaryAmmo.end() ? 0 : found->second;
}

// The sign of the amount is ignored: adding -5 adds 5. A type without a count is logged and not
// created.
int InventoryRepository::AddAmmo(AmmoType ammoType, int amount) {
    const auto found = _temporaryAmmo.find(ammoType);
    if (found == _temporaryAmmo.end()) {
        _debugService.Log("AddAmmo ignored: " + Shared::EnumToText(ammoType) + " has no ammunition count");
        return 0;
    }
    // The sum is formed in 64 bits, as an int could overflow before Saturate sees it.
    found->second =
        Saturate(static_cast<std::int64_t>(found->second) + Magnitude(amount), "AddAmmo", ammoType);
    return found->second;
}

// Also ignores the sign, and does not stop at zero: 3 minus 5 leaves -2 in memory until SaveAmmo
// raises it to the type's floor.
int InventoryRepository::SubtractAmmo(AmmoType ammoType, int amount) {
    const auto found = _temporaryAmmo.find(ammoType);
    if (found == _temporaryAmmo.end()) {
        _debugService.Log("SubtractAmmo ignored: " + Shared::EnumToText(ammoType) +
                          " has no ammunition count");
        return 0;
    }
    found->second =
        Saturate(static_cast<std::int64_t>(found->second) - Magnitude(amount), "SubtractAmmo", ammoType);
    return found->second;
}

std::int64_t InventoryRepository::Magnitude(int amount) {
    // Widened first: the magnitude of the lowest int does not fit in an int.
    const auto wide = static_cast<std::int64_t>(amount);
    return wide < 0 ? -wide : wide;
}

// Clamps to the int range and logs when it had to: 2147483647 plus 1 arrives as 2147483648 and is
// kept at 2147483647.
int InventoryRepository::Saturate(std::int64_t count, const char* operation, AmmoType ammoType) {
    constexpr auto lowest = static_cast<std::int64_t>(std::numeric_limits<int>::min());
    constexpr auto highest = static_cast<std::int64_t>(std::numeric_limits<int>::max());
    if (count >= lowest && count <= highest) return static_cast<int>(count);
    const std::int64_t kept = count < lowest ? lowest : highest;
    _debugService.LogError(std::string(operation) + ": the " + Shared::EnumToText(ammoType) + " count " +
                           std::to_string(count) + " is out of range and is kept at " + std::to_string(kept));
    return static_cast<int>(kept);
}

void InventoryRepository::LogSlots() {
    for (const auto& slot : _currentEquipment)
        _debugService.Log("weapon on inventory : " + slot);
}

void InventoryRepository::SetUserWeaponNewInventorySlot(const std::string& id) {
    _currentEquipment.push_back(id);
    for (const auto& slot : _currentEquipment)
        _debugService.Log("weapon on inventory : " + slot + " addded " + id);
    _localDataAccess.SaveWeapon(_currentEquipment);
}

void InventoryRepository::SetUserWeaponsInventorySlot(const std::pair<int, std::string>& slot) {
    const auto& [index, id] = slot;
    // Only slots 0 to 5 exist; any other index (above or below) is ignored.
    if (index < 0 || index > SlotCount - 1) return;
    if (static_cast<std::size_t>(index) < _currentEquipment.size()) {
        auto& current = _currentEquipment[static_cast<std::size_t>(index)];
        // The same weapon in the same slot needs neither a log line nor a save.
        if (current == id) return;
        current = id;
    } else {
        _currentEquipment.push_back(id);
    }
    LogSlots();
    _localDataAccess.SaveWeapon(_currentEquipment);
}

bool InventoryRepository::ContainsUserWeapon(std::string_view id) const {
    return std::find(_currentEquipment.begin(), _currentEquipment.end(), id) != _currentEquipment.end();
}

// Returns -1 when the weapon is not equipped, and the lowest slot if the id occurs twice.
int InventoryRepository::GetSlotFromWeaponId(std::string_view id) const {
    const auto found = std::find(_currentEquipment.begin(), _currentEquipment.end(), id);
    return found == _currentEquipment.end() ? -1 : static_cast<int>(found - _currentEquipment.begin());
}

// Raises each count to its default minimum before storing: with a floor of 30, a count of 12
// becomes 30 and 45 stays 45. The raised counts also remain in memory, so GetAmmo returns them
// afterwards.
void InventoryRepository::SaveAmmo() {
    const std::map<AmmoType, int> floors{{AmmoType::Gun, GameDefault::DefaultGunAmmo},
                                         {AmmoType::Rifle, GameDefault::DefaultRifleAmmo},
                                         {AmmoType::Sniper, GameDefault::DefaultSniperAmmo},
                                         {AmmoType::Special, GameDefault::DefaultSpecialAmmo}};
    for (const auto& [type, floor] : floors) {
        // Creates a missing count as 0, which the next line lifts to at least the floor, so all
        // four types are stored.
        int& count = _temporaryAmmo[type];
        count = std::max(count, floor);
    }
    _localDataAccess.SetAmmo(_temporaryAmmo);
}

// Discards changes made since the last SaveAmmo by reading the local data again.
void InventoryRepository::ResetAmmo() {
    _temporaryAmmo.clear();
    InitAmmo();
}

}  // namespace Corvel::App::DataAccess
