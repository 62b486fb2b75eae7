#pragma once

// One weapon modifier asset: its multipliers (1.5 each unless the asset says otherwise). Its asset
// name is its modifier id, the entry a weapon's bought-modifier list holds.

#include "platform/json/Describe.h"

namespace Corvel::App::Services::WeaponModifier {

class WeaponModifier {
public:
    static constexpr const char* MenuName = "Corvel/Weapon/Modifier";
    static constexpr const char* FileName = "Modifier-New Modifier";
    static constexpr const char* AssetTypeName = "WeaponModifier";

    float DamageMultiplier = 1.5f;
    float FireRateMultiplier = 1.5f;
    float RangeMultiplier = 1.5f;
};

}  // namespace Corvel::App::Services::WeaponModifier

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::WeaponModifier::WeaponModifier>() {
    using M = Corvel::App::Services::WeaponModifier::WeaponModifier;
    return platform::json::Record("WeaponModifier",
                                  platform::json::Field("DamageMultiplier", &M::DamageMultiplier),
                                  platform::json::Field("FireRateMultiplier", &M::FireRateMultiplier),
                                  platform::json::Field("RangeMultiplier", &M::RangeMultiplier));
}
