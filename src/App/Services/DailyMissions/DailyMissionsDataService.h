/*
 * Answers daily mission queries by forwarding them to a MissionCatalogue, which builds its records
 * from the authored assets. References and pointers handed out lead into the catalogue's own
 * records, and both load methods rebuild those, so nothing obtained earlier may be used after a
 * load.
 */
#pragma once

// IDailyMissionsDataService over the daily mission assets (the catalogue is loaded at construction). Main
// thread only.

#include <memory>
#include <vector>

#include "App/DataAccess/DailyMissionDataMapper.h"
#include "App/Services/DailyMissions/DailyMissionsProperties.h"
#include "App/Services/DailyMissions/MissionCatalogue.h"
#include "Domain/Services/DailyMissions/IDailyMissionsDataService.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::DailyMissions {

// The authored daily mission assets, in order (bound by the context that hosts the windows).
struct DailyMissionsPropertiesList {
    // Null entries are skipped while loading, so the mission count can be lower than the length of
    // this list.
    std::vector<std::shared_ptr<const DailyMissionsProperties>> assets;
};

class DailyMissionsDataService final : public Domain::Services::DailyMissions::IDailyMissionsDataService {
public:
    // The catalogue gets its own copy of the pointer list: it shares ownership of the assets, and
    // a later change to the list is not seen even by a reload. Two assets with one id make
    // construction throw.
    DailyMissionsDataService(const DailyMissionsPropertiesList& assets,
                             Domain::Services::Debug::IDebugService& debugService)
        : _catalogue(assets.assets, debugService) {}

    int GetDailyMissionsCount() override { return _catalogue.Count(); }
    std::vector<int> GetDailyMissionsIds() override { return _catalogue.Ids(); }
    Entities::DailyMissions::DailyMissionsData& GetDailyMission(int id) override {
        return _catalogue.Get(id);
    }
    std::vector<Entities::DailyMissions::DailyMissionsData*> GetAllDailyMissions() override {
        return _catalogue.All();
    }
    // An id below 1 gives an empty list, whereas a higher id without a record throws
    // KeyNotFoundException. The rewards are returned as a copy.
    std::vector<Entities::RewardData> GetReward(int id) override { return _catalogue.Rewards(id); }
    void LoadAllDailyMissions() override { _catalogue.Load(); }
    void PreLoadData() override { _catalogue.Load(); }

private:
    DailyMissions::MissionCatalogue<DailyMissionsProperties, Entities::DailyMissions::DailyMissionsData,
                                    DataAccess::DailyMissionDataMapper>
        _catalogue;
};

}  // namespace Corvel::App::Services::DailyMissions

template <>
struct platform::di::Inject<Corvel::App::Services::DailyMissions::DailyMissionsDataService> {
    using Args = platform::di::Args<Corvel::App::Services::DailyMissions::DailyMissionsPropertiesList,
                                    Corvel::Domain::Services::Debug::IDebugService>;
};
