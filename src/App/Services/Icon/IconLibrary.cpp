/*
 * Turns an ordered list of icon addresses into a table that answers pictures by id. Loading fills
 * the table and CreateMapper then keys it, both from the same address list, so the list must not
 * change between the two calls.
 */
#include "App/Services/Icon/IconLibrary.h"

#include "App/SystemUtilities/DataAsset.h"

namespace Corvel::App::Services::Icon {

using SystemUtilities::DataAsset;

void IconLibrary::RegisterAssetTypes(platform::engine::AssetSystem& assets) {
    SystemUtilities::RegisterDataAsset<IconObject>(assets, IconObject::AssetTypeName);
    SystemUtilities::RegisterDataAsset<IconLibrary>(assets, AssetTypeName);
}

std::vector<platform::engine::AssetReference> IconLibrary::IconAddresses() const {
    std::vector<platform::engine::AssetReference> references;
    for (const auto& address : _iconAddresses)
        references.push_back({address});
    return references;
}

platform::async::Task<> IconLibrary::LoadAssetsAsync(platform::engine::AssetSystem& assets) {
    co_await _iconAddressesDictionary.Load(assets, _iconAddresses);
}

void IconLibrary::CreateMapper() {
    _iconAddressesDictionary.CreateMapper(_iconAddresses);
}

std::shared_ptr<const Shared::IconImage> IconLibrary::GetIcon(std::string_view id) const {
    // The cast gives null for an asset of another type, and the caller then gets null instead of a
    // picture.
    const auto asset = std::dynamic_pointer_cast<DataAsset<IconObject>>(_iconAddressesDictionary.Get(id));
    return asset ? asset->Data().Icon : nullptr;
}

}  // namespace Corvel::App::Services::Icon
