/*
 * Turns the authored address list into modifiers that can be looked up by id, leaving loading and
 * hashing to the asset table. Both steps read the same list, and the load must finish before the
 * mapper is built.
 */
#include "App/Services/WeaponModifier/WeaponModifierLibrary.h"

#include "App/SystemUtilities/DataAsset.h"

namespace Corvel::App::Services::WeaponModifier {

using SystemUtilities::DataAsset;

void WeaponModifierLibrary::RegisterAssetTypes(platform::engine::AssetSystem& assets) {
    SystemUtilities::RegisterDataAsset<WeaponModifier>(assets, WeaponModifier::AssetTypeName);
    SystemUtilities::RegisterDataAsset<WeaponModifierLibrary>(assets, AssetTypeName);
}

std::vector<platform::engine::AssetReference> WeaponModifierLibrary::ModifierAddresses() const {
    std::vector<platform::engine::AssetReference> references;
    for (const auto& address : _modifierAddresses)
        references.push_back({address});
    return references;
}

platform::async::Task<> WeaponModifierLibrary::LoadAssetsAsync(platform::engine::AssetSystem& assets) {
    co_await _modifierAddressesDictionary.Load(assets, _modifierAddresses);
}

void WeaponModifierLibrary::CreateMapper() {
    _modifierAddressesDictionary.CreateMapper(_modifierAddresses);
}

std::shared_ptr<const WeaponModifier> WeaponModifierLibrary::GetModifier(std::string_view id) const {
    // The cast gives null for an asset of another type, and DataOf passes null through. Otherwise
    // the returned pointer shares ownership of the whole asset, so the data stays valid while a
    // caller holds it.
    return SystemUtilities::DataOf(
        std::dynamic_pointer_cast<DataAsset<WeaponModifier>>(_modifierAddressesDictionary.Get(id)));
}

}  // namespace Corvel::App::Services::WeaponModifier
