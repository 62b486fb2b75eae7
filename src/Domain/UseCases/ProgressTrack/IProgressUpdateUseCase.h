#pragma once

// Advances the counters of a progress list (achievements or daily missions) for the counted game
// events (see MissionGoals). Each family names its own use case on top of this one
// (IAchievementsUpdateUseCase, IDailyMissionsUpdateUseCase). Main thread only.

#include <string>

namespace Corvel::Domain::UseCases::ProgressTrack {

class IProgressUpdateUseCase {
public:
    virtual ~IProgressUpdateUseCase() = default;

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

}  // namespace Corvel::Domain::UseCases::ProgressTrack
