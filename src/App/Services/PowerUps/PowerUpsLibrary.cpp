/*
 * Loads the power-up assets named by a list of authored addresses and hands out their data by name
 * or by number. Loading and building the mapper both take _modifierAddresses, so the list has to
 * stay the same between the two. Lookups then go through the table that these steps prepare.
 */
#include "App/Services/PowerUps/PowerUpsLibrary.h"

#include "App/SystemUtilities/DataAsset.h"

namespace Corvel::App::Services::PowerUps {

using SystemUtilities::DataAsset;

void PowerUpsLibrary::RegisterAssetTypes(platform::engine::AssetSystem& assets) {
    SystemUtilities::RegisterDataAsset<PowerUp>(assets, PowerUp::AssetTypeName);
    SystemUtilities::RegisterDataAsset<PowerUpsLibrary>(assets, AssetTypeName);
}

std::vector<platform::engine::AssetReference> PowerUpsLibrary::ModifierAddresses() const {
    std::vector<platform::engine::AssetReference> references;
    for (const auto& address : _modifierAddresses)
        references.push_back({address});
    return references;
}

platform::async::Task<> PowerUpsLibrary::LoadAssetsAsync(platform::engine::AssetSystem& assets) {
    co_await _modifierAddressesDictionary.Load(assets, _modifierAddresses);
}

void PowerUpsLibrary::CreateMapper() {
    _modifierAddressesDictionary.CreateMapper(_modifierAddresses);
}

std::shared_ptr<const PowerUp> PowerUpsLibrary::GetPowerUps(std::string_view id) const {
    // The cast gives null when the asset found is of another type, and DataOf receives that null
    // in place of a wrapper.
    return SystemUtilities::DataOf(
        std::dynamic_pointer_cast<DataAsset<PowerUp>>(_modifierAddressesDictionary.Get(id)));
}

std::shared_ptr<const PowerUp> PowerUpsLibrary::GetPowerUps(std::int32_t id) const {
    return SystemUtilities::DataOf(
        std::dynamic_pointer_cast<DataAsset<PowerUp>>(_modifierAddressesDictionary.GetById(id)));
}

std::vector<std::int32_t> PowerUpsLibrary::GetAllPowerUpsIds() const {
    return _modifierAddressesDictionary.Ids();
}

}  // namespace Corvel::App::Services::PowerUps
