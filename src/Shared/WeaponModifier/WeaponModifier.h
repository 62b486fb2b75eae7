#pragma once

// The modifiers bought for one weapon: each entry is a weapon-modifier id, the name of a modifier
// asset of the weapon-modifier library. It travels as the `modifierID` member of a weapon's stored
// state, so its text form is its public-fields JSON: {"Modifiers":["a","b"]}. Every weapon grant
// starts with an empty list. A plain class: no value equality.

#include <string>
#include <vector>

#include "platform/json/Describe.h"

namespace Corvel::Shared {

class WeaponModifier {
public:
    std::vector<std::string> Modifiers;

    // The public-fields JSON text (AssetReferenceExtension::Serialize).
    std::string ToString() const;
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::Describe<Corvel::Shared::WeaponModifier>() {
    return platform::json::Record(
        "WeaponModifier", platform::json::Field("Modifiers", &Corvel::Shared::WeaponModifier::Modifiers));
}
