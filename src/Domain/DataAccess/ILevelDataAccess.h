#pragma once

// The campaign's shape (worlds and levels of the level catalogue asset) and the player's progress
// through it (one progress record per reached level, in the backend's per-player data).

#include <optional>
#include <string>
#include <vector>

#include "Entities/LevelSelector/LevelDataEntity.h"
#include "Shared/Mission.h"
#include "Shared/SolvaneLevelDifficulty.h"
#include "Shared/WeatherType.h"

namespace Corvel::Domain::DataAccess {

// Level numbers count the levels of all worlds in campaign order from 0. The difficulties Easy,
// Normal and Hard read the columns Normal, Hard and Insane of the records and assets. Also the level
// and difficulty being played (memory only, level 0 and Easy at start) and, for them, the mission
// text, missions, multipliers and weather. Bound under InjectionReferences::LevelDataService (24).
// Main thread only.
class ILevelDataAccess {
public:
    virtual ~ILevelDataAccess() = default;

    virtual int GetLevelDivision() const = 0;
    virtual bool GetMagicUnlock() const = 0;
    // The world that holds the level; 0 when none does.
    virtual int GetWorldFromLevel(int level) const = 0;
    virtual int GetCurrentLevel() const = 0;
    // The title data's level order at the current level: the level's scene name.
    virtual std::string GetCurrentLevelName() const = 0;
    virtual Shared::SolvaneLevelDifficulty GetCurrentLevelDifficulty() const = 0;
    virtual int GetHighestUnlockedLevel() const = 0;
    virtual void SetCurrentLevel(int level) = 0;
    virtual void SetCurrentLevelDifficulty(Shared::SolvaneLevelDifficulty difficulty) = 0;
    virtual int GetHighestLevel() const = 0;
    virtual int GetHighestUnlockedLevelHard() const = 0;
    virtual bool IsLevelUnlocked(int level) const = 0;
    // Keeps the best points and the latest stars of the current level at the current difficulty,
    // moves on to the next level and unlocks it, and uploads the progress in the background.
    virtual void SaveCurrentLevel(const Entities::LevelDataEntity& levelDataEntity) = 0;
    virtual int GetWorldsCount() const = 0;
    virtual void UnlockAllLevels() = 0;
    virtual int GetLevelsCount(int world) const = 0;
    virtual std::string GetWorldName(int world) const = 0;
    virtual int GetCurrentLevelPoints() const = 0;
    virtual int GetLevelPoints(int level) const = 0;
    virtual int GetLevelPoints(int level, Shared::SolvaneLevelDifficulty difficulty) const = 0;
    virtual std::string GetMissionTextCurrentLevel() const = 0;
    virtual float GetHPModifier() const = 0;
    virtual float GetDamageModifier() const = 0;
    // Drawn at random from the current difficulty's weather list (each call draws again).
    virtual Shared::WeatherType GetWeatherType() const = 0;
    virtual std::optional<std::vector<Shared::Mission>> GetCurrentLevelMission() const = 0;
};

}  // namespace Corvel::Domain::DataAccess
