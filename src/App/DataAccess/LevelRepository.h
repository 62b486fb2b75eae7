#pragma once

// ILevelDataAccess: the campaign's shape from the level catalogue asset and the player's progress
// from the per-player record "LevelProgressHolder" (user gateway, UserService 4).

#include <utility>
#include <vector>

#include "App/Services/Levels/LevelSelectorScriptable.h"
#include "App/Services/Server/Gateway/IGateway.h"
#include "App/Services/Server/Gateway/Records/LevelProgressData.h"
#include "Domain/DataAccess/ILevelDataAccess.h"
#include "Domain/DataAccess/ITitleDataAccess.h"
#include "Domain/Services/PreLoader/IPreLoaderService.h"
#include "Shared/InjectionReferences.h"
#include "platform/di/Inject.h"
#include "platform/engine/EngineLog.h"

namespace Corvel::App::DataAccess {

// Also the level and difficulty being played, in memory only. Main thread only.
class LevelRepository final : public Domain::DataAccess::ILevelDataAccess,
                              public Domain::Services::PreLoader::IPreLoaderService {
public:
    LevelRepository(Services::Server::Gateway::IGateway& userGateway,
                    Domain::DataAccess::ITitleDataAccess& titleDataAccess,
                    LevelSelectorScriptable& levelSelectorData, platform::engine::EngineLog& engineLog)
        : _userGateway(userGateway),
          _titleDataAccess(titleDataAccess),
          _levelSelectorData(levelSelectorData),
          _engineLog(engineLog) {}

    int GetLevelDivision() const override { return _levelSelectorData.LevelDivision; }
    bool GetMagicUnlock() const override { return _levelSelectorData.AllowMagicUnlock; }
    int GetWorldFromLevel(int level) const override { return Locate(level).first; }
    int GetCurrentLevel() const override { return _currentLevel; }
    std::string GetCurrentLevelName() const override;
    Shared::SolvaneLevelDifficulty GetCurrentLevelDifficulty() const override {
        return _currentLevelDifficulty;
    }
    int GetHighestUnlockedLevel() const override;
    void SetCurrentLevel(int level) override { _currentLevel = level; }
    void SetCurrentLevelDifficulty(Shared::SolvaneLevelDifficulty difficulty) override {
        _currentLevelDifficulty = difficulty;
    }
    int GetHighestLevel() const override;
    int GetHighestUnlockedLevelHard() const override;
    bool IsLevelUnlocked(int level) const override;
    // Results are uploaded in the background (not awaited); a failed upload keeps the list in memory and
    // the next successful save uploads it whole.
    void SaveCurrentLevel(const Entities::LevelDataEntity& levelDataEntity) override;
    int GetWorldsCount() const override {
        return static_cast<int>(_levelSelectorData.LevelSelectorData.size());
    }
    void UnlockAllLevels() override;
    int GetLevelsCount(int world) const override;
    std::string GetWorldName(int world) const override;
    int GetCurrentLevelPoints() const override {
        return GetLevelPoints(_currentLevel, _currentLevelDifficulty);
    }
    int GetLevelPoints(int level) const override { return GetLevelPoints(level, _currentLevelDifficulty); }
    int GetLevelPoints(int level, Shared::SolvaneLevelDifficulty difficulty) const override;
    std::string GetMissionTextCurrentLevel() const override;
    float GetHPModifier() const override;
    float GetDamageModifier() const override;
    Shared::WeatherType GetWeatherType() const override;
    std::optional<std::vector<Shared::Mission>> GetCurrentLevelMission() const override;

    // The stored progress becomes the working list; a player without one gets a first record for level 0
    // (unlocked), which is stored and uploaded at once, so that a later SaveCurrentLevel of the same
    // record starts a new upload batch instead of finding the key still waiting.
    platform::async::Task<> PreLoadData() override;

private:
    using Progress = Services::Server::Gateway::LevelProgressData;

    // The world holding the level and the level's position in it; (0, 0) when no world holds it.
    std::pair<int, int> Locate(int level) const;
    // The current level's entry of the catalogue, or null when the catalogue has none there.
    const Services::Levels::LevelProperties* CurrentLevelProperties() const;
    const Progress* Find(int level) const;
    Progress* Find(int level);
    void Store();

    Services::Server::Gateway::IGateway& _userGateway;
    Domain::DataAccess::ITitleDataAccess& _titleDataAccess;
    LevelSelectorScriptable& _levelSelectorData;
    platform::engine::EngineLog& _engineLog;
    std::vector<Progress> _levelProgressData;
    int _currentLevel = 0;
    int _maxLevel = 0;
    Shared::SolvaneLevelDifficulty _currentLevelDifficulty = Shared::SolvaneLevelDifficulty::Easy;
};

}  // namespace Corvel::App::DataAccess

template <>
struct platform::di::Inject<Corvel::App::DataAccess::LevelRepository> {
    using Args = platform::di::Args<platform::di::Id<Corvel::App::Services::Server::Gateway::IGateway,
                                                     Corvel::Shared::InjectionReferences::UserService>,
                                    Corvel::Domain::DataAccess::ITitleDataAccess, LevelSelectorScriptable,
                                    platform::engine::EngineLog>;
};
