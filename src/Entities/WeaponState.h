#pragma once

// The persisted state of one owned weapon: its upgrade level (1 for a newly granted weapon) and
// the modifiers bought for it. Its two public fields are the backend inventory item's custom data
// ("level" and "modifierID", ParserHelper::ParseFieldsToDictionary) and its engine-JSON form
// {"level":1,"modifierID":{"Modifiers":[]}}. Mutable: the weapon store raises the level in place.

#include <string>
#include <utility>

#include "Shared/WeaponModifier/WeaponModifier.h"
#include "platform/json/Describe.h"

namespace Corvel::Entities {

class WeaponState {
public:
    int level = 0;
    Shared::WeaponModifier modifierID;

    WeaponState() = default;
    WeaponState(int level, Shared::WeaponModifier modifierID)
        : level(level), modifierID(std::move(modifierID)) {}

    int Level() const { return level; }
    const Shared::WeaponModifier& ModifierID() const { return modifierID; }
    void SetLevel(int newLevel) { level = newLevel; }
    void SetModifier(Shared::WeaponModifier modifier) { modifierID = std::move(modifier); }

    // "Level: 3, ModifierID: {"Modifiers":["a"]}"
    std::string ToString() const {
        return "Level: " + std::to_string(level) + ", ModifierID: " + modifierID.ToString();
    }
};

}  // namespace Corvel::Entities

template <>
constexpr auto platform::json::Describe<Corvel::Entities::WeaponState>() {
    return platform::json::Record(
        "WeaponState", platform::json::Field("level", &Corvel::Entities::WeaponState::level),
        platform::json::Field("modifierID", &Corvel::Entities::WeaponState::modifierID));
}
