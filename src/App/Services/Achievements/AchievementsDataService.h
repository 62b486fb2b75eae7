/*
 * Serves achievement data by passing each request on to one mission catalogue, which is set up for
 * achievement types through its template arguments. The service holds no other state, so what
 * callers read and what the load calls affect is that catalogue alone. The assets come in through
 * a wrapper struct, which gives the injector a distinct type to bind.
 */
#pragma once

// IAchievementsDataService over the achievement assets (the catalogue is loaded at construction). Main thread
// only.

#include <memory>
#include <vector>

#include "App/DataAccess/AchievementDataMapper.h"
#include "App/Services/Achievements/AchievementsProperties.h"
#include "App/Services/DailyMissions/MissionCatalogue.h"
#include "Domain/Services/Achievements/IAchievementsDataService.h"
#include "platform/di/Inject.h"

namespace Corvel::App::Services::Achievements {

// The authored achievement assets, in order (bound by the context that hosts the windows).
struct AchievementsPropertiesList {
    // Shared and const: the assets can have several holders, and none can alter them through this
    // list.
    std::vector<std::shared_ptr<const AchievementsProperties>> assets;
};

class AchievementsDataService final : public Domain::Services::Achievements::IAchievementsDataService {
public:
    AchievementsDataService(const AchievementsPropertiesList& assets,
                            Domain::Services::Debug::IDebugService& debugService)
        : _catalogue(assets.assets, debugService) {}

    int GetAchievementsCount() override { return _catalogue.Count(); }
    std::vector<int> GetAchievementsIds() override { return _catalogue.Ids(); }
    // Passes on the catalogue's own reference, not a copy, so changes made by the caller reach the
    // object the catalogue returned.
    Entities::Achievements::AchievementsData& GetAchievement(int id) override { return _catalogue.Get(id); }
    std::vector<Entities::Achievements::AchievementsData*> GetAllAchievements() override {
        return _catalogue.All();
    }
    std::vector<Entities::RewardData> GetReward(int id) override { return _catalogue.Rewards(id); }
    // This and PreLoadData run the same catalogue load, so either call has the same effect.
    void LoadAllAchievements() override { _catalogue.Load(); }
    void PreLoadData() override { _catalogue.Load(); }

private:
    DailyMissions::MissionCatalogue<AchievementsProperties, Entities::Achievements::AchievementsData,
                                    DataAccess::AchievementDataMapper>
        _catalogue;
};

}  // namespace Corvel::App::Services::Achievements

// The argument types stand in the order of the constructor's parameters: asset list first, then
// debug service.
template <>
struct platform::di::Inject<Corvel::App::Services::Achievements::AchievementsDataService> {
    using Args = platform::di::Args<Corvel::App::Services::Achievements::AchievementsPropertiesList,
                                    Corvel::Domain::Services::Debug::IDebugService>;
};
