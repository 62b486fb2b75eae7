#pragma once

// The power-up library: the ordered references of every power-up asset, keyed after loading by the
// string hash of each asset's name (the power-up's id).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "App/Services/PowerUps/PowerUp.h"
#include "App/SystemUtilities/LoadedAssetTable.h"
#include "platform/async/Task.h"
#include "platform/engine/AssetReference.h"
#include "platform/engine/AssetSystem.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::PowerUps {

// The power-up repository's preload runs co_await LoadAssetsAsync(assets) then CreateMapper(), then
// builds one PowerUpEntity per id of GetAllPowerUpsIds() from GetPowerUps(id). Loop thread only.
class PowerUpsLibrary {
public:
    static constexpr const char* AssetTypeName = "PowerUpsLibrary";

    // Registers the power-up and library asset types with the asset system (once).
    static void RegisterAssetTypes(platform::engine::AssetSystem& assets);

    std::vector<platform::engine::AssetReference> ModifierAddresses() const;

    platform::async::Task<> LoadAssetsAsync(platform::engine::AssetSystem& assets);
    void CreateMapper();
    // Null when the asset is not a power-up or was released; raises KeyNotFoundException for an id that
    // no asset carries.
    std::shared_ptr<const PowerUp> GetPowerUps(std::string_view id) const;
    std::shared_ptr<const PowerUp> GetPowerUps(std::int32_t id) const;
    // A new list of every id, in the order of the reference array.
    std::vector<std::int32_t> GetAllPowerUpsIds() const;

    std::vector<std::string> _modifierAddresses;  // authored, in order

private:
    SystemUtilities::LoadedAssetTable _modifierAddressesDictionary;
};

}  // namespace Corvel::App::Services::PowerUps

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::PowerUps::PowerUpsLibrary>() {
    using L = Corvel::App::Services::PowerUps::PowerUpsLibrary;
    return platform::json::Record("PowerUpsLibrary",
                                  platform::json::Field("_modifierAddresses", &L::_modifierAddresses));
}
