#pragma once

// The loaded assets of a content library and their id table.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "SystemUtilities/HashedAssetTable.h"
#include "platform/async/Task.h"
#include "platform/engine/Asset.h"
#include "platform/engine/AssetSystem.h"

namespace Corvel::SystemUtilities {

// A library keeps its ordered array of asset addresses as authored. The assets stay loaded for the
// application's lifetime. Loop thread only.
class LoadedAssetTable {
public:
    // Starts the loads of all of them at once and waits for all.
    platform::async::Task<> Load(platform::engine::AssetSystem& assets, std::vector<std::string> addresses);
    // Keys each loaded asset by the string hash of its name (HashedAssetTable). Before every asset is
    // loaded it fails: an asset that is not loaded has no name.
    void CreateMapper(const std::vector<std::string>& addresses);

    // Lookups by text id or by hash value answer the loaded asset: an id with no entry raises
    // KeyNotFoundException; an asset that was released (no longer alive) answers null; callers test its
    // type.
    std::shared_ptr<platform::engine::Asset> Get(std::string_view id) const { return At(_table.Find(id)); }
    std::shared_ptr<platform::engine::Asset> GetById(std::int32_t id) const { return At(_table.FindId(id)); }
    // The ids in the order of the address array (empty before CreateMapper).
    const std::vector<std::int32_t>& Ids() const { return _table.Ids(); }
    bool IsMapped() const { return _table.IsBuilt(); }

private:
    std::shared_ptr<platform::engine::Asset> At(std::size_t index) const;

    std::vector<std::string> _loadedAddresses;
    std::vector<std::shared_ptr<platform::engine::Asset>> _loaded;
    std::vector<std::shared_ptr<platform::engine::Asset>> _mapped;
    HashedAssetTable _table;
};

}  // namespace Corvel::SystemUtilities
