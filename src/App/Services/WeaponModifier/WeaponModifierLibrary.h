#pragma once

// The weapon-modifier library: the ordered references of every weapon-modifier asset, keyed after
// loading by the string hash of each asset's name (its modifier id).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "App/Services/WeaponModifier/WeaponModifier.h"
#include "App/SystemUtilities/LoadedAssetTable.h"
#include "platform/async/Task.h"
#include "platform/engine/AssetReference.h"
#include "platform/engine/AssetSystem.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::WeaponModifier {

// The weapon repository's preload runs co_await LoadAssetsAsync(assets) then CreateMapper(). Loop
// thread only.
class WeaponModifierLibrary {
public:
    static constexpr const char* AssetTypeName = "WeaponModifierLibrary";

    // Registers the modifier and library asset types with the asset system (once).
    static void RegisterAssetTypes(platform::engine::AssetSystem& assets);

    std::vector<platform::engine::AssetReference> ModifierAddresses() const;

    platform::async::Task<> LoadAssetsAsync(platform::engine::AssetSystem& assets);
    // Two assets whose names hash alike fail it with an ArgumentException.
    void CreateMapper();
    // The modifier asset of a bought-modifier id, null when the asset under the id is not a weapon
    // modifier or was released; raises KeyNotFoundException for an id that no asset carries.
    std::shared_ptr<const WeaponModifier> GetModifier(std::string_view id) const;

    std::vector<std::string> _modifierAddresses;  // authored, in order

private:
    SystemUtilities::LoadedAssetTable _modifierAddressesDictionary;
};

}  // namespace Corvel::App::Services::WeaponModifier

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::WeaponModifier::WeaponModifierLibrary>() {
    using L = Corvel::App::Services::WeaponModifier::WeaponModifierLibrary;
    return platform::json::Record("WeaponModifierLibrary",
                                  platform::json::Field("_modifierAddresses", &L::_modifierAddresses));
}
