/*
 * Loads a library's assets and maps them by name in two steps: Load fills two parallel lists, and
 * CreateMapper matches addresses against them to build the id table and _mapped, which the table's
 * indexes point into. Load must have finished first.
 */
#include "App/SystemUtilities/LoadedAssetTable.h"

#include <stdexcept>

namespace Corvel::SystemUtilities {

platform::async::Task<> LoadedAssetTable::Load(platform::engine::AssetSystem& assets,
                                               std::vector<std::string> addresses) {
    auto loaded = co_await assets.LoadAssetsAsync<platform::engine::Asset>(addresses);
    // The members change only after the await, so a failed load leaves the previous lists in
    // place. Entry i of both must describe the same asset.
    _loadedAddresses = std::move(addresses);
    _loaded = std::move(loaded);
}

void LoadedAssetTable::CreateMapper(const std::vector<std::string>& addresses) {
    std::vector<std::string> names;
    std::vector<std::shared_ptr<platform::engine::Asset>> mapped;
    names.reserve(addresses.size());
    mapped.reserve(addresses.size());
    for (const auto& address : addresses) {
        std::shared_ptr<platform::engine::Asset> asset;
        for (std::size_t i = 0; i < _loadedAddresses.size(); ++i) {
            if (_loadedAddresses[i] == address) {
                asset = _loaded[i];
                break;
            }
        }
        if (!asset) {
            throw std::runtime_error("The asset reference \"" + address +
                                     "\" is not loaded, so it has no name to map");
        }
        names.push_back(asset->Name());
        mapped.push_back(std::move(asset));
    }
    // Build comes first because a name clash throws here, and _mapped then stays as it was. With
    // names A and B, finding B gives index 1, which picks _mapped[1].
    _table.Build(names);
    _mapped = std::move(mapped);
}

std::shared_ptr<platform::engine::Asset> LoadedAssetTable::At(std::size_t index) const {
    const auto& asset = _mapped.at(index);
    return asset && asset->IsAlive() ? asset : nullptr;
}

}  // namespace Corvel::SystemUtilities
