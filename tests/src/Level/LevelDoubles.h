/*
 * Lets level code run in memory while a test steers the answers and reads back the requests.
 * Answers come from public fields set beforehand, and requests are added to public lists and
 * counters in the order they arrive. The asynchronous methods do their work without waiting for
 * anything. One struct holds a double of each service beside the real event dispatcher, so signals
 * travel as they do in a running level. The doubles do not clear their logs, so a test with
 * several phases has to compare with earlier counts or clear them itself.
 */
#pragma once

// Doubles of the services a running level talks to, each recording what it was asked, and a
// small world that wires a level hub and a mission runner to a real signal bus.

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "App/Services/EventDispatcher/EventDispatcher.h"
#include "Domain/DataAccess/ILevelDataAccess.h"
#include "Domain/DataAccess/IUserDataAccess.h"
#include "Domain/Services/Audio/IAudioService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/Reward/IRewardService.h"
#include "Domain/UseCases/RewardScreen/IRewardScreenServices.h"
#include "Entities/User.h"
#include "Shared/MissionProgressData/MissionProgressData.h"
#include "src/Doubles/InventoryDouble.h"

namespace corvel::testing::level {

// Keeps the ids by kind of call, so starting and stopping a loop can be checked apart. Muting is
// ignored, and the status methods leave the caller's bool as it was, so the caller must initialise
// it.
class AudioLog final : public Corvel::Domain::Services::Audio::IAudioService {
public:
    std::vector<std::string> sfx, loops, stoppedLoops, music;
    bool failSfx = false;  // every sound effect fails, as an unknown key does
    void PlayMusic(const std::string& id) override { music.push_back(id); }
    void PlaySFX(const std::string& id) override {
        // Recorded before the throw, so a failed sound still counts as asked for.
        sfx.push_back(id);
        if (failSfx) throw std::out_of_range("no sound " + id);
    }
    void PlaySFXLoop(const std::string& id) override { loops.push_back(id); }
    void StopSFXLoop(const std::string& id) override { stoppedLoops.push_back(id); }
    void MuteSFX(bool) override {}
    void MuteMusic(bool) override {}
    void GetSFXStatus(bool&) override {}
    void GetMusicStatus(bool&) override {}
    void SetDefaults() override {}
};

// Keeps logs and errors in separate lists. Has compares whole lines and looks only at the logs, so
// an error has to be looked up in errors.
class DebugLog final : public Corvel::Domain::Services::Debug::IDebugService {
public:
    std::vector<std::string> lines, errors;
    void Log(const std::any& message) override { lines.push_back(Text(message)); }
    void LogError(const std::any& message) override { errors.push_back(Text(message)); }
    bool Has(const std::string& line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }

private:
    // The pointer form of any_cast gives null on a different type instead of throwing, so each
    // type can be tried in turn. A string literal is held as const char*. Anything else, such as
    // an int, becomes an empty text, so the number of entries still matches the number of calls.
    static std::string Text(const std::any& message) {
        if (const auto* s = std::any_cast<std::string>(&message)) return *s;
        if (const auto* c = std::any_cast<const char*>(&message)) return *c;
        return {};
    }
};

// Level choices are not kept: the setters do nothing and the current level stays 0. Only the
// public fields change what is answered.
class LevelDataDouble final : public Corvel::Domain::DataAccess::ILevelDataAccess {
public:
    // The two multipliers differ from 1 and from each other, so a skipped or swapped one shows:
    // 100 becomes 125 with this one and 150 with the other.
    float damageModifier = 1.25f;
    float hpModifier = 1.5f;
    Corvel::Shared::WeatherType weather = Corvel::Shared::WeatherType::Day;
    // Without a value by default, meaning the level has no mission list; that is not the same as a
    // list with no entries.
    std::optional<std::vector<Corvel::Shared::Mission>> missions;

    int GetLevelDivision() const override { return 0; }
    bool GetMagicUnlock() const override { return false; }
    int GetWorldFromLevel(int) const override { return 0; }
    int GetCurrentLevel() const override { return 0; }
    std::string GetCurrentLevelName() const override { return "Level01"; }
    Corvel::Shared::SolvaneLevelDifficulty GetCurrentLevelDifficulty() const override { return {}; }
    int GetHighestUnlockedLevel() const override { return 0; }
    void SetCurrentLevel(int) override {}
    void SetCurrentLevelDifficulty(Corvel::Shared::SolvaneLevelDifficulty) override {}
    int GetHighestLevel() const override { return 0; }
    int GetHighestUnlockedLevelHard() const override { return 0; }
    bool IsLevelUnlocked(int) const override { return true; }
    void SaveCurrentLevel(const Corvel::Entities::LevelDataEntity&) override {}
    int GetWorldsCount() const override { return 1; }
    void UnlockAllLevels() override {}
    int GetLevelsCount(int) const override { return 1; }
    std::string GetWorldName(int) const override { return "World 1"; }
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

// The player record's quest lines, in memory.
class UserDataDouble final : public Corvel::Domain::DataAccess::IUserDataAccess {
public:
    bool questInitialized = true;
    // Holds the current state by mission id, while saved keeps the whole history: saving mission 2
    // twice leaves one entry here and two there.
    std::map<int, Corvel::Shared::MissionProgressData> lines;
    std::vector<Corvel::Shared::MissionProgressData> saved;
    std::vector<int> removed;

    bool IsNewUser() override { return false; }
    bool QuestInitialized() override { return questInitialized; }
    std::string GetUserId() const override { return "player"; }
    // A value-initialised user that stays the same, as CreateUser and LoadUser do nothing.
    const Corvel::Entities::User& GetUser() const override { return _user; }
    platform::async::Task<> CreateUser() override { co_return; }
    platform::async::Task<> LoadUser() override { co_return; }
    platform::async::Task<> LoadQuest() override { co_return; }
    platform::async::Task<> CreateQuestList() override { co_return; }
    // The coroutine holds a reference to progress, so the caller's object must live until the body
    // has run.
    platform::async::Task<> SaveMissionProgress(
        const Corvel::Shared::MissionProgressData& progress) override {
        saved.push_back(progress);
        lines[progress.MissionID] = progress;
        co_return;
    }
    // The id is recorded even when no such line exists; erasing a missing key does nothing.
    platform::async::Task<> RemoveQuestLine(const Corvel::Shared::MissionProgressData& progress) override {
        removed.push_back(progress.MissionID);
        lines.erase(progress.MissionID);
        co_return;
    }
    // Hands out a copy of the record, or nullopt for an unknown id. Using find instead of
    // operator[] keeps a query from adding an empty line.
    std::optional<Corvel::Shared::MissionProgressData> GetQuestLine(int id) override {
        const auto it = lines.find(id);
        if (it == lines.end()) return std::nullopt;
        return it->second;
    }
    void SetUserWalletAccount(const std::string&) override {}
    std::string GetUserWalletAccount() const override { return {}; }

    // The line every new player starts with.
    static Corvel::Shared::MissionProgressData DefaultLine(int missionId = 0, int lastMission = 0) {
        // Makes a new vector holding a single 0 on each call, so the four lists passed below are
        // separate and a change to one does not show in the others.
        auto one = [] { return std::make_shared<std::vector<int>>(1, 0); };
        return Corvel::Shared::MissionProgressData(
            missionId, lastMission, std::make_shared<std::map<int, int>>(std::map<int, int>{{0, 0}}),
            std::make_shared<std::vector<Corvel::Shared::Key>>(std::vector<Corvel::Shared::Key>{{0, 0}}),
            one(), one(), one(), one());
    }

private:
    Corvel::Entities::User _user{};
};

// Only currency is recorded; weapon grants finish without a trace.
class RewardLog final : public Corvel::Domain::Services::Reward::IRewardService {
public:
    std::vector<std::pair<Corvel::Shared::CurrencyName, int>> paid;
    platform::async::Task<> RewardWeapon(std::vector<std::string>) override { co_return; }
    platform::async::Task<> RewardCurrency(
        std::vector<std::pair<Corvel::Shared::CurrencyName, int>> currencyId) override {
        // Pairs from all calls go into one flat list, so two calls with one pair each look the
        // same as one call with two.
        for (auto& p : currencyId)
            paid.push_back(p);
        co_return;
    }
};

class RewardScreenLog final : public Corvel::Domain::UseCases::RewardScreen::IRewardScreenServices {
public:
    int shown = 0;
    // One finished level as it was handed over. The names are stored as own strings, since the
    // call passes them by reference and they may be gone when the test reads them.
    struct HandOver {
        std::string levelName, world;
        Corvel::Shared::RecordList<Corvel::Shared::LevelRewardData> rewards;
        std::optional<Corvel::Shared::WeaponMasterData> weapon;
        Corvel::Shared::LevelManagerXPData xp;
    };
    std::vector<HandOver> handOvers;
    void ShowRewardScreen() override { ++shown; }
    void SetFinishedLevelData(const std::string& levelName, const std::string& world,
                              Corvel::Shared::RecordList<Corvel::Shared::LevelRewardData> rewards,
                              std::optional<Corvel::Shared::WeaponMasterData> weapon,
                              Corvel::Shared::LevelManagerXPData levelManagerXPData) override {
        // Added for each call, so a level handed over twice shows as two entries, while shown
        // counts the screen openings separately.
        handOvers.push_back(
            HandOver{levelName, world, std::move(rewards), std::move(weapon), levelManagerXPData});
    }
};

// Counts the ammo saves and leaves the rest of the inventory to the base double.
class AmmoSaves final : public corvel::testing::InventoryDouble {
public:
    int saves = 0;
    void SaveAmmo() override { ++saves; }
};

// The services of one level, in one place.
struct LevelServices {
    Corvel::App::Services::EventDispatcher::EventDispatcher bus;
    AudioLog audio;
    DebugLog debug;
    LevelDataDouble levelData;
    UserDataDouble userData;
    RewardLog rewards;
    RewardScreenLog rewardScreen;
    AmmoSaves inventory;
};

}  // namespace corvel::testing::level
