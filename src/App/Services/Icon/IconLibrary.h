#pragma once

// The icon library: the ordered references of every icon asset, keyed after loading by the string
// hash of each asset's name (the icon id).
//
// Use: the icon repository's preload runs co_await LoadAssetsAsync(assets) then CreateMapper();
// GetIcon(id) then answers the icon picture, null when the asset under the id is not an icon (or
// was released), and raises KeyNotFoundException for an id that no asset carries. Loop thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "App/Services/Icon/IconObject.h"
#include "App/SystemUtilities/LoadedAssetTable.h"
#include "platform/async/Task.h"
#include "platform/engine/AssetReference.h"
#include "platform/engine/AssetSystem.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Icon {

class IconLibrary {
public:
    static constexpr const char* MenuName = "Corvel/Icon/Library";
    static constexpr const char* FileName = "Icon-IconLibrary";
    static constexpr const char* AssetTypeName = "IconLibrary";

    // Registers the icon and library asset types with the asset system (once).
    static void RegisterAssetTypes(platform::engine::AssetSystem& assets);

    std::vector<platform::engine::AssetReference> IconAddresses() const;

    platform::async::Task<> LoadAssetsAsync(platform::engine::AssetSystem& assets);
    void CreateMapper();
    std::shared_ptr<const Shared::IconImage> GetIcon(std::string_view id) const;

    std::vector<std::string> _iconAddresses;  // authored, in order

private:
    SystemUtilities::LoadedAssetTable _iconAddressesDictionary;
};

}  // namespace Corvel::App::Services::Icon

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Icon::IconLibrary>() {
    using L = Corvel::App::Services::Icon::IconLibrary;
    return platform::json::Record("IconLibrary", platform::json::Field("_iconAddresses", &L::_iconAddresses));
}
