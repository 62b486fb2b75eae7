#include "App/DataAccess/InventoryRepository.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Shared/EnumTraits.h"
#include "Shared/GameDefault.h"
#include "Shared/Helpers.h"

namespace Corvel::App::DataAccess {

using Shared::AmmoType;
using Shared::GameDefault;
using Shared::Helpers;

void InventoryRepository::InitAmmo() {
    for (const AmmoType type : {AmmoType::Gun, AmmoType::Special, AmmoType::Rifle, AmmoType::Sniper})
        _temporaryAmmo.emplace(type, _localDataAccess.GetAmmo(type));
}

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
    if (_currentEquipment.size() > SlotCount) _currentEquipment.resize(SlotCount);
    for (const auto& slot : _currentEquipment)
        _debugService.Log(Helpers::Magenta("weapon on inventory : " + slot));
}

int InventoryRepository::GetAmmo(AmmoType ammoType) const {
    const auto found = _temporaryAmmo.find(ammoType);
    return found == _temporaryAmmo.end() ? 0 : found->second;
}

int InventoryRepository::AddAmmo(AmmoType ammoType, int amount) {
    const auto found = _temporaryAmmo.find(ammoType);
    if (found == _temporaryAmmo.end()) {
        _debugService.Log("AddAmmo ignored: " + Shared::EnumToText(ammoType) + " has no ammunition count");
        return 0;
    }
    found->second += std::abs(amount);
    return found->second;
}

int InventoryRepository::SubtractAmmo(AmmoType ammoType, int amount) {
    const auto found = _temporaryAmmo.find(ammoType);
    if (found == _temporaryAmmo.end()) {
        _debugService.Log("SubtractAmmo ignored: " + Shared::EnumToText(ammoType) +
                          " has no ammunition count");
        return 0;
    }
    found->second -= std::abs(amount);
    return found->second;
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
    if (index > SlotCount - 1) return;
    if (index >= 0 && static_cast<std::size_t>(index) < _currentEquipment.size()) {
        auto& current = _currentEquipment[static_cast<std::size_t>(index)];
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

int InventoryRepository::GetSlotFromWeaponId(std::string_view id) const {
    const auto found = std::find(_currentEquipment.begin(), _currentEquipment.end(), id);
    return found == _currentEquipment.end() ? -1 : static_cast<int>(found - _currentEquipment.begin());
}

void InventoryRepository::SaveAmmo() {
    const std::map<AmmoType, int> floors{{AmmoType::Gun, GameDefault::DefaultGunAmmo},
                                         {AmmoType::Rifle, GameDefault::DefaultRifleAmmo},
                                         {AmmoType::Sniper, GameDefault::DefaultSniperAmmo},
                                         {AmmoType::Special, GameDefault::DefaultSpecialAmmo}};
    for (const auto& [type, floor] : floors) {
        int& count = _temporaryAmmo[type];
        count = std::max(count, floor);
    }
    _localDataAccess.SetAmmo(_temporaryAmmo);
}

void InventoryRepository::ResetAmmo() {
    _temporaryAmmo.clear();
    InitAmmo();
}

}  // namespace Corvel::App::DataAccess
