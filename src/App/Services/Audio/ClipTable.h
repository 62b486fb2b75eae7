#pragma once

// The loaded clips of an audio library, keyed by the string hash of each clip's name. Load starts
// every load at once and waits for all; CreateMapper then builds the table (a second clip with the
// same name fails it). Get answers the clip of a key: none when the asset under it is not a clip,
// KeyNotFoundException for a key no clip carries. Loop thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "App/SystemUtilities/LoadedAssetTable.h"
#include "platform/async/Task.h"
#include "platform/engine/Asset.h"
#include "platform/engine/AssetSystem.h"

namespace Corvel::App::Services::Audio {

class ClipTable {
public:
    platform::async::Task<> Load(platform::engine::AssetSystem& assets,
                                 const std::vector<std::string>& addresses) {
        co_await _table.Load(assets, addresses);
    }
    void CreateMapper(const std::vector<std::string>& addresses) { _table.CreateMapper(addresses); }
    std::shared_ptr<platform::engine::AudioClipAsset> Get(std::string_view key) const {
        return std::dynamic_pointer_cast<platform::engine::AudioClipAsset>(_table.Get(key));
    }

private:
    SystemUtilities::LoadedAssetTable _table;
};

}  // namespace Corvel::App::Services::Audio
