/*
 * Joins two sources: the level catalogue, which gives worlds, texts and multipliers, and the
 * player's list of progress records, looked up by LevelID. Levels are numbered from 0 straight
 * through all worlds, and Locate turns such a number into a world and a position. PreLoadData has
 * to run first, since it fills the records and the level count that SaveCurrentLevel and
 * UnlockAllLevels depend on. The current level and difficulty then choose which record, and which
 * of its fields, the other methods use.
 */
#include "App/DataAccess/LevelRepository.h"

#include <algorithm>
#include <string>

#include "App/Services/Server/Gateway/Records/LevelProgressHolder.h"
#include "Shared/Exceptions.h"

namespace Corvel::App::DataAccess {

namespace gw = Services::Server::Gateway;
using Shared::SolvaneLevelDifficulty;

namespace {

// Reached when the difficulty is none of the three enum values, for example after a cast from a
// stray integer. Being noreturn, it lets the switches' functions end without a return value.
[[noreturn]] void BadDifficulty(SolvaneLevelDifficulty difficulty) {
    throw Shared::ArgumentOutOfRangeException("difficulty", std::to_string(static_cast<int>(difficulty)));
}

// The field names are one step off the difficulty names: Normal uses PointsHard and Hard uses
// PointsInsane. SetResult follows the same mapping, and the two must stay in step.
int PointsOf(const gw::LevelProgressData& record, SolvaneLevelDifficulty difficulty) {
    switch (difficulty) {
        case SolvaneLevelDifficulty::Easy:
            return record.Points;
        case SolvaneLevelDifficulty::Normal:
            return record.PointsHard;
        case SolvaneLevelDifficulty::Hard:
            return record.PointsInsane;
    }
    BadDifficulty(difficulty);
}

// Writes both numbers as given; keeping the better points is left to the caller.
void SetResult(gw::LevelProgressData& record, SolvaneLevelDifficulty difficulty, int points, int stars) {
    switch (difficulty) {
        case SolvaneLevelDifficulty::Easy:
            record.SetPoints(points);
            record.SetStarsLevelNormal(stars);
            return;
        case SolvaneLevelDifficulty::Normal:
            record.SetPointsHard(points);
            record.SetStarsLevelHard(stars);
            return;
        case SolvaneLevelDifficulty::Hard:
            record.SetPointsInsane(points);
            record.SetStarsLevelInsane(stars);
            return;
    }
    BadDifficulty(difficulty);
}

}  // namespace

platform::async::Task<> LevelRepository::PreLoadData() {
    if (_userGateway.Contains<gw::LevelProgressHolder>()) {
        _levelProgressData = _userGateway.Get<gw::LevelProgressHolder>().LevelProgressDatas;
    } else {
        _levelProgressData.emplace_back(0, 0, 0, 0, 0, 0, 0, false, false);
        // Stored at once: a holder left waiting would make the first finished level's save find its
        // key still dirty ("This key LevelProgressHolder is already dirty") for a returning player,
        // whose set-up saves nothing else in between.
        Store();
    }
    // Counts the levels of all worlds: worlds of 3 and 2 levels give 5, so the last level number
    // is 4. While it is 0, SaveCurrentLevel never moves on to a next level.
    _maxLevel = 0;
    for (const auto& world : _levelSelectorData.LevelSelectorData)
        _maxLevel += static_cast<int>(world.levels.size());
    return platform::async::Task<>::CompletedTask();
}

void LevelRepository::Store() {
    _userGateway.Set(gw::LevelProgressHolder(_levelProgressData));
    _userGateway.Save().Forget();
}

// With worlds of 3 and 2 levels, level 4 is not below 3, so first becomes 3; it is below 5, which
// gives (1, 1). A world without levels is passed over. Level -1 or 5 gives (0, 0), the same answer
// as level 0, so callers cannot tell them apart.
std::pair<int, int> LevelRepository::Locate(int level) const {
    if (level < 0) return {0, 0};
    int first = 0;
    const auto& worlds = _levelSelectorData.LevelSelectorData;
    for (std::size_t w = 0; w < worlds.size(); ++w) {
        const int count = static_cast<int>(worlds[w].levels.size());
        if (level < first + count) return {static_cast<int>(w), level - first};
        first += count;
    }
    return {0, 0};
}

// A current level outside the catalogue comes back from Locate as (0, 0) and so gets the first
// world's first level. Null is left for a catalogue with no worlds or with an empty first world.
const Services::Levels::LevelProperties* LevelRepository::CurrentLevelProperties() const {
    const auto& worlds = _levelSelectorData.LevelSelectorData;
    if (worlds.empty()) return nullptr;
    const auto [world, position] = Locate(_currentLevel);
    const auto& levels = worlds[static_cast<std::size_t>(world)].levels;
    if (position < 0 || static_cast<std::size_t>(position) >= levels.size()) return nullptr;
    return &levels[static_cast<std::size_t>(position)];
}

// The pointer goes into the vector, so adding a record can leave it dangling; look the record up
// again after that.
const gw::LevelProgressData* LevelRepository::Find(int level) const {
    const auto found = std::find_if(_levelProgressData.begin(), _levelProgressData.end(),
                                    [level](const Progress& p) { return p.LevelID == level; });
    return found == _levelProgressData.end() ? nullptr : &*found;
}

// The cast only takes back the const added for the shared search; the object itself is not const
// here.
gw::LevelProgressData* LevelRepository::Find(int level) {
    return const_cast<Progress*>(static_cast<const LevelRepository*>(this)->Find(level));
}

// The name comes from the title data's order, not the catalogue; at() throws std::out_of_range
// when that list is too short for the current level.
std::string LevelRepository::GetCurrentLevelName() const {
    return _titleDataAccess.GetLevelOrder().at(static_cast<std::size_t>(_currentLevel));
}

// The flag tells "nothing unlocked", which answers 1, from "only level 0 unlocked", which answers
// 0.
int LevelRepository::GetHighestUnlockedLevel() const {
    bool any = false;
    int highest = 0;
    for (const auto& record : _levelProgressData) {
        if (record.Locked) continue;
        highest = any ? std::max(highest, record.LevelID) : record.LevelID;
        any = true;
    }
    return any ? highest : 1;
}

// Locked records count too, unlike in GetHighestUnlockedLevel.
int LevelRepository::GetHighestLevel() const {
    if (_levelProgressData.empty()) return 1;
    int highest = _levelProgressData.front().LevelID;
    for (const auto& record : _levelProgressData)
        highest = std::max(highest, record.LevelID);
    return highest;
}

// PointsInsane is the Hard difficulty's score, so a level counts once it is unlocked and has a
// Hard score other than 0. The answer 0 means either none or level 0.
int LevelRepository::GetHighestUnlockedLevelHard() const {
    bool any = false;
    int highest = 0;
    for (const auto& record : _levelProgressData) {
        if (record.Locked || record.PointsInsane == 0) continue;
        highest = any ? std::max(highest, record.LevelID) : record.LevelID;
        any = true;
    }
    return any ? highest : 0;
}

// The asset's switch overrides the records; without it, a level that has no record counts as
// locked.
bool LevelRepository::IsLevelUnlocked(int level) const {
    if (_levelSelectorData.UnlockAllLevels) return true;
    const Progress* record = Find(level);
    return record != nullptr && !record->Locked;
}

// Also moves the current level on, so getters called afterwards describe the next level. With 5
// levels, saving level 3 makes 4 current and unlocked; saving level 4 stays there, as 4 < 4 is
// false.
void LevelRepository::SaveCurrentLevel(const Entities::LevelDataEntity& levelDataEntity) {
    _engineLog.Log("current level: " + std::to_string(_currentLevel) +
                   " max level: " + std::to_string(_maxLevel));
    if (Progress* record = Find(_currentLevel)) {
        // A weaker replay does not lower the points: 300 stored and 200 earned keeps 300.
        const int best = std::max(PointsOf(*record, _currentLevelDifficulty), levelDataEntity.Points);
        SetResult(*record, _currentLevelDifficulty, best, levelDataEntity.Stars);
    } else {
        Progress added(_currentLevel, 0, 0, 0, 0, 0, 0, true, false);
        SetResult(added, _currentLevelDifficulty, levelDataEntity.Points, levelDataEntity.Stars);
        _levelProgressData.push_back(added);
    }
    if (_currentLevel < _maxLevel - 1) {
        ++_currentLevel;
        // Searched only now, because the push_back above may have moved the records.
        if (Progress* next = Find(_currentLevel)) {
            if (next->Locked) next->SetLocked(false);
        } else {
            _levelProgressData.emplace_back(_currentLevel, 0, 0, 0, 0, 0, 0, false, false);
        }
    }
    // One call after both changes, so the result and the next level's unlocking go into the same
    // save.
    Store();
}

// Replays SaveCurrentLevel with zero points for each level; points already earned stay, since the
// larger number is kept. The current level is set on every pass because SaveCurrentLevel moves it,
// and put back at the end. Each pass starts its own save.
void LevelRepository::UnlockAllLevels() {
    const int remembered = _currentLevel;
    for (int level = 0; level < _maxLevel; ++level) {
        _currentLevel = level;
        SaveCurrentLevel(Entities::LevelDataEntity(0, 0));
    }
    _currentLevel = remembered;
}

int LevelRepository::GetLevelsCount(int world) const {
    return static_cast<int>(
        _levelSelectorData.LevelSelectorData.at(static_cast<std::size_t>(world)).levels.size());
}

std::string LevelRepository::GetWorldName(int world) const {
    return _levelSelectorData.LevelSelectorData.at(static_cast<std::size_t>(world))._worldName;
}

// A level without a record answers 0 before the difficulty is looked at, so even an invalid one
// does not throw then.
int LevelRepository::GetLevelPoints(int level, SolvaneLevelDifficulty difficulty) const {
    const Progress* record = Find(level);
    return record == nullptr ? 0 : PointsOf(*record, difficulty);
}

// The texts are named one step off as well: Easy shows _missionNormal. The multiplier and weather
// fields below carry the difficulty's own name.
std::string LevelRepository::GetMissionTextCurrentLevel() const {
    const auto* level = CurrentLevelProperties();
    if (level == nullptr) return "Cant Retrieve Mission Text";
    switch (_currentLevelDifficulty) {
        case SolvaneLevelDifficulty::Easy:
            return level->_missionNormal;
        case SolvaneLevelDifficulty::Normal:
            return level->_missionHard;
        case SolvaneLevelDifficulty::Hard:
            return level->_missionInsane;
    }
    BadDifficulty(_currentLevelDifficulty);
}

// Without difficulty data the multiplier is 1, which leaves the value it is applied to unchanged.
float LevelRepository::GetHPModifier() const {
    const auto* level = CurrentLevelProperties();
    if (level == nullptr || !level->levelDifficultyData) return 1.0f;
    const auto& data = *level->levelDifficultyData;
    switch (_currentLevelDifficulty) {
        case SolvaneLevelDifficulty::Easy:
            return data.EasyHPMultiplier;
        case SolvaneLevelDifficulty::Normal:
            return data.NormalHPMultiplier;
        case SolvaneLevelDifficulty::Hard:
            return data.HardHPMultiplier;
    }
    BadDifficulty(_currentLevelDifficulty);
}

float LevelRepository::GetDamageModifier() const {
    const auto* level = CurrentLevelProperties();
    if (level == nullptr || !level->levelDifficultyData) return 1.0f;
    const auto& data = *level->levelDifficultyData;
    switch (_currentLevelDifficulty) {
        case SolvaneLevelDifficulty::Easy:
            return data.EasyDamageMultiplier;
        case SolvaneLevelDifficulty::Normal:
            return data.NormalDamageMultiplier;
        case SolvaneLevelDifficulty::Hard:
            return data.HardDamageMultiplier;
    }
    BadDifficulty(_currentLevelDifficulty);
}

Shared::WeatherType LevelRepository::GetWeatherType() const {
    const auto* level = CurrentLevelProperties();
    if (level == nullptr || !level->levelDifficultyData) return Shared::WeatherType::Day;
    const auto& data = *level->levelDifficultyData;
    switch (_currentLevelDifficulty) {
        case SolvaneLevelDifficulty::Easy:
            return Services::Levels::LevelDifficultyData::GetWeather(data.EasyWeatherType);
        case SolvaneLevelDifficulty::Normal:
            return Services::Levels::LevelDifficultyData::GetWeather(data.NormalWeatherType);
        case SolvaneLevelDifficulty::Hard:
            return Services::Levels::LevelDifficultyData::GetWeather(data.HardWeatherType);
    }
    BadDifficulty(_currentLevelDifficulty);
}

// The missions do not depend on the difficulty; nullopt means that the level has no mission
// object, which differs from an empty list.
std::optional<std::vector<Shared::Mission>> LevelRepository::GetCurrentLevelMission() const {
    const auto* level = CurrentLevelProperties();
    if (level == nullptr || !level->_missionObject) return std::nullopt;
    return level->_missionObject->GetMissions();
}

}  // namespace Corvel::App::DataAccess
