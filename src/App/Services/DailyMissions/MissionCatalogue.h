#pragma once

// The catalogue behind the daily-mission and achievement data services: one record per asset,
// made by the family's mapper, keyed by the asset's id and kept in asset order. Records stay the
// same objects until the next load (a load makes new ones). A repeated id raises
// ArgumentException while loading; a missing id raises KeyNotFoundException. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Domain/Services/Debug/IDebugService.h"
#include "Entities/LevelSelector/RewardData.h"
#include "Shared/Exceptions.h"

namespace Corvel::App::Services::DailyMissions {

template <class Properties, class Record, class Mapper>
class MissionCatalogue {
public:
    MissionCatalogue(std::vector<std::shared_ptr<const Properties>> assets,
                     Domain::Services::Debug::IDebugService& debug)
        : _assets(std::move(assets)), _debug(debug) {
        Load();
    }

    void Load() {
        _records.clear();
        _order.clear();
        // Both families log this same text.
        _debug.Log("Loading achievements " + std::to_string(_assets.size()));
        for (const auto& asset : _assets) {
            if (!asset) continue;
            if (!_records.emplace(asset->_id, Mapper::ParseAchievement(*asset)).second)
                throw Shared::ArgumentException::DuplicateKey(std::to_string(asset->_id));
            _order.push_back(asset->_id);
        }
    }
    int Count() const { return static_cast<int>(_records.size()); }
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (int i = 0; i < Count(); ++i)
            ids.push_back(Get(i)._id);
        return ids;
    }
    Record& Get(int id) {
        const auto found = _records.find(id);
        if (found == _records.end()) throw Shared::KeyNotFoundException(std::to_string(id));
        return found->second;
    }
    std::vector<Record*> All() {
        std::vector<Record*> all;
        for (const int id : _order)
            all.push_back(&_records.at(id));
        return all;
    }
    std::vector<Entities::RewardData> Rewards(int id) {
        if (id < 1) return {};
        return Get(id)._rewards;
    }

private:
    std::vector<std::shared_ptr<const Properties>> _assets;
    Domain::Services::Debug::IDebugService& _debug;
    std::map<int, Record> _records;
    std::vector<int> _order;
};

}  // namespace Corvel::App::Services::DailyMissions
