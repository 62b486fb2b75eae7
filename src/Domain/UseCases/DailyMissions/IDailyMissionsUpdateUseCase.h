#pragma once

// Advances the daily mission counters of the counted game events (see MissionGoals). Main thread only.

#include <string>

namespace Corvel::Domain::UseCases::DailyMissions {

class IDailyMissionsUpdateUseCase {
public:
    virtual ~IDailyMissionsUpdateUseCase() = default;

    virtual void addEnemyKills(int kills) = 0;
    virtual void addStorePurchases() = 0;
    virtual void addRevive(int revives) = 0;
    virtual void addCubes(int cubes) = 0;
    virtual void addUnlockedWeapon(const std::string& type) = 0;
    virtual void addOpenGifs(int gifts) = 0;
    virtual void addLevelFinish(const std::string& difficulty) = 0;
    virtual void addUpgradeWeapon() = 0;
    virtual void addUseSimpTickets(int tickets) = 0;
    virtual void addHeadshot(int amount) = 0;
    virtual void addColledtedStars(int stars) = 0;
};

}  // namespace Corvel::Domain::UseCases::DailyMissions
