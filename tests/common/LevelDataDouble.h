#pragma once

// The level data as a level scene reads it: the level being played (number, scene name, world and
// difficulty), its multipliers, weather and missions, each a field a test may set; the catalogue
// and progress answer fixed values (one world of one level, every level open, nothing stored).
// A fixture that wants other starting answers passes a LevelAnswers at construction.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Domain/DataAccess/ILevelDataAccess.h"

namespace corvel::testing {

struct LevelAnswers {
    float damageModifier = 1.0f;
    float hpModifier = 1.0f;
    Corvel::Shared::WeatherType weather{};
    std::optional<std::vector<Corvel::Shared::Mission>> missions;
    int currentLevel = 0;
    int world = 0;
    std::string levelName = "PlayerTestLevel";
    Corvel::Shared::SolvaneLevelDifficulty difficulty{};
    int levelDivision = 1;
    std::string worldName = "World0";
};

class LevelDataDouble final : public Corvel::Domain::DataAccess::ILevelDataAccess, public LevelAnswers {
public:
    explicit LevelDataDouble(LevelAnswers answers = {}) : LevelAnswers(std::move(answers)) {}

    int GetLevelDivision() const override { return levelDivision; }
    bool GetMagicUnlock() const override { return false; }
    int GetWorldFromLevel(int) const override { return world; }
    int GetCurrentLevel() const override { return currentLevel; }
    std::string GetCurrentLevelName() const override { return levelName; }
    Corvel::Shared::SolvaneLevelDifficulty GetCurrentLevelDifficulty() const override { return difficulty; }
    int GetHighestUnlockedLevel() const override { return 0; }
    void SetCurrentLevel(int level) override { currentLevel = level; }
    void SetCurrentLevelDifficulty(Corvel::Shared::SolvaneLevelDifficulty d) override { difficulty = d; }
    int GetHighestLevel() const override { return 0; }
    int GetHighestUnlockedLevelHard() const override { return 0; }
    bool IsLevelUnlocked(int) const override { return true; }
    void SaveCurrentLevel(const Corvel::Entities::LevelDataEntity&) override {}
    int GetWorldsCount() const override { return 1; }
    void UnlockAllLevels() override {}
    int GetLevelsCount(int) const override { return 1; }
    std::string GetWorldName(int) const override { return worldName; }
    int GetCurrentLevelPoints() const override { return 0; }
    int GetLevelPoints(int) const override { return 0; }
    int GetLevelPoints(int, Corvel::Shared::SolvaneLevelDifficulty) const override { return 0; }
    std::string GetMissionTextCurrentLevel() const override { return {}; }
    float GetHPModifier() const override { return hpModifier; }
    float GetDamageModifier() const override { return damageModifier; }
    Corvel::Shared::WeatherType GetWeatherType() const override { return weather; }
    std::optional<std::vector<Corvel::Shared::Mission>> GetCurrentLevelMission() const override {
        return missions;
    }
};

}  // namespace corvel::testing
