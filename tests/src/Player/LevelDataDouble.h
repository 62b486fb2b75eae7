/*
 * Answers level queries from a few public fields, which a test sets directly or through the
 * interface. The two setters write the fields that the matching getters read, so a level chosen by
 * the code under test is reported back to it. The fields are independent: changing the level does
 * not change the world or the name.
 */
#pragma once

// The level data as a level scene reads it: the current level, its world and difficulty and its
// damage multiplier; everything else answers a fixed value.

#include <optional>
#include <string>
#include <vector>

#include "Domain/DataAccess/ILevelDataAccess.h"

namespace corvel::testing::player {

class LevelDataDouble final : public Corvel::Domain::DataAccess::ILevelDataAccess {
public:
    // At 1.0 damage stays as it is until a test sets another value; the health multiplier is fixed
    // at 1.
    float damageModifier = 1.0f;
    int currentLevel = 0;
    // Returned for whichever level is asked about. GetWorldName does not follow it and keeps
    // answering World0.
    int world = 0;
    std::string levelName = "PlayerTestLevel";
    Corvel::Shared::SolvaneLevelDifficulty difficulty{};

    int GetLevelDivision() const override { return 1; }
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
    std::string GetWorldName(int) const override { return "World0"; }
    int GetCurrentLevelPoints() const override { return 0; }
    int GetLevelPoints(int) const override { return 0; }
    int GetLevelPoints(int, Corvel::Shared::SolvaneLevelDifficulty) const override { return 0; }
    std::string GetMissionTextCurrentLevel() const override { return {}; }
    float GetHPModifier() const override { return 1.0f; }
    float GetDamageModifier() const override { return damageModifier; }
    Corvel::Shared::WeatherType GetWeatherType() const override { return {}; }
    // No mission list at all, rather than an empty one.
    std::optional<std::vector<Corvel::Shared::Mission>> GetCurrentLevelMission() const override {
        return std::nullopt;
    }
};

}  // namespace corvel::testing::player
