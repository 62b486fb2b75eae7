/*
 * Tests set plain public fields to steer these fakes, let the code under test call them through
 * the domain interfaces, then read the recorded calls back from public vectors and counters. Tasks
 * are mostly handed back already completed, so the fakes add no loop time of their own; a held
 * weapon grant is the exception and waits until the test completes it. Where a call can be told to
 * fail, the flag must be set before the call is made. The level fake goes further than recording:
 * its current level, difficulty and progress map form shared state that a save advances and later
 * queries read.
 */
#pragma once

// Stand-ins for the neighbours of the progression screens, each recording what it is asked and
// able to fail on demand: the reward service, analytics, notifications, icons, audio and the
// window service's neighbours.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "App/Services/Debug/DebugService.h"
#include "App/Services/EventDispatcher/EventDispatcher.h"
#include "Domain/DataAccess/IIconDataAccess.h"
#include "Domain/Services/Reward/IRewardService.h"
#include "Domain/Services/WindowService/WindowService.h"
#include "Domain/UseCases/Analytics/IAnalyticsService.h"
#include "Domain/UseCases/PushNotifications/INotificationService.h"
#include "Shared/Exceptions.h"
#include "common/SilentAudio.h"
#include "platform/async/TaskCompletionSource.h"

namespace corvel::testing {

// A window service with its real rules over silent neighbours.
struct Windows {
    Corvel::App::Services::EventDispatcher::EventDispatcher signals;
    SilentAudio audio;
    Corvel::App::Services::Debug::DebugService debug;
    // Built from references to the three members above it, so it has to stay declared after them:
    // they then exist before it is constructed and outlive it on destruction.
    Corvel::Domain::Services::WindowService::WindowService service{signals, audio, debug};
};

// Grants are logged on arrival, before any failure or wait, so a test can tell a refused or
// unfinished grant from one that was never asked for.
class RewardServiceDouble final : public Corvel::Domain::Services::Reward::IRewardService {
public:
    // This is a coroutine, so the refusal is thrown inside its body and goes to the promise of the
    // returned task. When both flags are set, failWeapon wins because it is tested first.
    platform::async::Task<> RewardWeapon(std::vector<std::string> weaponId) override {
        weapons.push_back(weaponId);
        if (failWeapon) throw std::runtime_error("the weapon grant was refused");
        if (holdWeapon) {
            // With holdWeapon set, the grant stays suspended here until the test completes
            // pending, which lets a test look at the state while a grant is in flight.
            platform::async::Task<> held = pending.Task();
            co_await held;
        }
    }
    // The pairs of every call are appended to one flat list, so two calls with one pair each look
    // the same as one call with two. The weapon list keeps one entry per call instead.
    platform::async::Task<> RewardCurrency(
        std::vector<std::pair<Corvel::Shared::CurrencyName, int>> currencyId) override {
        for (const auto& pair : currencyId)
            currencies.push_back(pair);
        // Nothing is awaited here; the statement is what makes the body a coroutine that can
        // return a task.
        co_return;
    }
    std::vector<std::vector<std::string>> weapons;
    std::vector<std::pair<Corvel::Shared::CurrencyName, int>> currencies;
    bool failWeapon = false;
    bool holdWeapon = false;
    platform::async::TaskCompletionSource<> pending;
};

// Both SendEvent overloads and the level completed event go through Record; the other sends finish
// without leaving a trace and are not affected by the fail flag.
class AnalyticsDouble final : public Corvel::Domain::UseCases::Analytics::IAnalyticsService {
public:
    // One shape for the different events: a and b hold the text arguments in call order, and value
    // holds the number.
    struct Event {
        std::string name;
        std::string a;
        std::string b;
        int value = 0;
    };
    // The cast drops the fraction, so 2.9 is recorded as 2. A test that cares about fractions
    // cannot see them here.
    platform::async::Task<> SendEvent(std::string e, std::string p, float v) override {
        return Record({e, p, "", static_cast<int>(v)});
    }
    platform::async::Task<> SendEvent(std::string e, std::string p, int v) override {
        return Record({e, p, "", v});
    }
    platform::async::Task<> SendAdRewardedVideoEvent(std::string, std::string, std::string) override {
        return Done();
    }
    platform::async::Task<> SendAdInterstitialEvent(std::string, std::string, std::string) override {
        return Done();
    }
    platform::async::Task<> SendAdBannerEvent(std::string, std::string, std::string) override {
        return Done();
    }
    platform::async::Task<> SendLevelStartedEvent(std::string, std::string,
                                                  Corvel::Shared::SolvaneLevelDifficulty) override {
        return Done();
    }
    // The name is fixed to LevelCompleted and the difficulty is not kept, so a test can check
    // area, level and score but not the difficulty that was sent.
    platform::async::Task<> SendLevelCompletedEvent(std::string area, std::string level,
                                                    Corvel::Shared::SolvaneLevelDifficulty,
                                                    int score) override {
        return Record({"LevelCompleted", area, level, score});
    }
    platform::async::Task<> SendLevelFailedEvent(std::string, std::string,
                                                 Corvel::Shared::SolvaneLevelDifficulty) override {
        return Done();
    }
    platform::async::Task<> SendInAppPurchaseEvent(std::string, float, std::string, std::string, std::string,
                                                   std::string) override {
        return Done();
    }
    void Init(Corvel::Entities::Analytics::AnalyticsConfiguration) override {}

    std::vector<Event> events;
    bool fail = false;

private:
    static platform::async::Task<> Done() { return platform::async::Task<>::CompletedTask(); }
    // The event is stored before the failure is considered, so a failed send still shows up in
    // events. The error travels inside the returned task rather than being thrown at the call, and
    // a caller meets it when it awaits the task.
    platform::async::Task<> Record(Event e) {
        events.push_back(std::move(e));
        if (fail)
            return platform::async::Task<>::FromException(
                std::make_exception_ptr(std::runtime_error("the analytics event could not be sent")));
        return Done();
    }
};

class NotificationDouble final : public Corvel::Domain::UseCases::PushNotifications::INotificationService {
public:
    void Init(Corvel::Entities::PushNotifications::NotificationConfiguration) override {}
    // Calls are counted without marking which notification was meant, since the interface passes
    // no argument.
    void CreateNotification() override { ++created; }
    int created = 0;
};

// Every id is an icon of that name, except those listed as missing.
class IconsDouble final : public Corvel::Domain::DataAccess::IIconDataAccess {
public:
    // The missing list is searched on each call, so a test may change it between calls. An id
    // found there throws KeyNotFoundException carrying that id; with an empty list every id yields
    // a new 64 by 64 image.
    std::shared_ptr<const Corvel::Shared::IconImage> GetIcon(std::string_view id) const override {
        for (const auto& m : missing)
            if (m == id) throw Corvel::Shared::KeyNotFoundException(std::string(id));
        return std::make_shared<const Corvel::Shared::IconImage>(std::string(id), 64, 64);
    }
    std::vector<std::string> missing;
};

}  // namespace corvel::testing

#include <map>

#include "Domain/DataAccess/ILevelDataAccess.h"
#include "Domain/UseCases/Ads/IAdService.h"
#include "Domain/UseCases/Leaderboards/ILeaderboardService.h"
#include "Domain/UseCases/SceneLoader/ISceneLoader.h"

namespace corvel::testing {

// The level catalogue and progress as the level data access keeps them: worlds of level counts,
// progress entries with points per difficulty and a lock flag, the current level and difficulty,
// and SaveCurrentLevel's rules (best points kept, the next level made current and unlocked).
class LevelProgressDouble final : public Corvel::Domain::DataAccess::ILevelDataAccess {
public:
    using Difficulty = Corvel::Shared::SolvaneLevelDifficulty;
    // A new entry is unlocked with no points, because locked starts as false. Creating an entry
    // through the map's index operator therefore also unlocks that level.
    struct Progress {
        std::map<Difficulty, int> points;
        bool locked = false;
    };

    // Levels are numbered from 0 straight through the worlds, so with these counts World A holds 0
    // to 11, World B 12 to 23 and World C 24 to 35.
    std::vector<std::pair<std::string, int>> worlds{{"World A", 12}, {"World B", 12}, {"World C", 12}};
    // Level 0 starts unlocked and without points; a level with no entry counts as locked.
    std::map<int, Progress> progress{{0, {}}};
    int levelDivision = 12;
    bool magicUnlock = true;
    bool unlockAll = false;
    int current = 0;
    Difficulty difficulty = Difficulty::Easy;
    // Holds every accepted save, including those that did not beat the best points, under the
    // level that was current before the save moved on.
    std::vector<std::pair<int, int>> saves;  // (level, points)
    int unlockAllCalls = 0;
    bool failSave = false;

    int GetLevelDivision() const override { return levelDivision; }
    bool GetMagicUnlock() const override { return magicUnlock; }
    // Walks the worlds while first holds the index of each world's first level. For level 14, 14 <
    // 12 fails, first becomes 12, then 14 < 24 gives world 1. A level past the last world falls
    // back to world 0.
    int GetWorldFromLevel(int level) const override {
        int first = 0;
        for (std::size_t w = 0; w < worlds.size(); ++w) {
            if (level < first + worlds[w].second) return static_cast<int>(w);
            first += worlds[w].second;
        }
        return 0;
    }
    int GetCurrentLevel() const override { return current; }
    // The name counts from 1 while the index counts from 0, so index 14 is named Level15.
    std::string GetCurrentLevelName() const override { return "Level" + std::to_string(current + 1); }
    Difficulty GetCurrentLevelDifficulty() const override { return difficulty; }
    int GetHighestUnlockedLevel() const override {
        // Starting at -1 keeps "nothing unlocked" apart from level 0 being unlocked. The first
        // case returns 1, the second 0.
        int best = -1;
        for (const auto& [id, p] : progress)
            if (!p.locked) best = std::max(best, id);
        return best < 0 ? 1 : best;
    }
    void SetCurrentLevel(int level) override { current = level; }
    void SetCurrentLevelDifficulty(Difficulty d) override { difficulty = d; }
    // The map is sorted by level, so its last entry is the highest. Locked entries count too,
    // unlike in GetHighestUnlockedLevel.
    int GetHighestLevel() const override { return progress.empty() ? 1 : progress.rbegin()->first; }
    // A level counts when it is unlocked and its Hard points are not zero. The result 0 can mean
    // level 0 or no such level.
    int GetHighestUnlockedLevelHard() const override {
        int best = 0;
        for (const auto& [id, p] : progress) {
            const auto hard = p.points.find(Difficulty::Hard);
            if (!p.locked && hard != p.points.end() && hard->second != 0) best = std::max(best, id);
        }
        return best;
    }
    // The unlockAll flag overrides the answer without touching the entries, so clearing it brings
    // the old locks back. UnlockAllLevels changes the entries themselves and leaves the flag
    // alone.
    bool IsLevelUnlocked(int level) const override {
        if (unlockAll) return true;
        const auto found = progress.find(level);
        return found != progress.end() && !found->second.locked;
    }
    // The failure comes before any change, so a refused save leaves saves, points and the current
    // level as they were.
    void SaveCurrentLevel(const Corvel::Entities::LevelDataEntity& entity) override {
        if (failSave) throw std::runtime_error("the level progress could not be saved");
        saves.emplace_back(current, entity.Points);
        // Indexing creates the missing level and difficulty with 0 points, so a first score is
        // compared with 0. The reference must be taken before current moves on, or the points
        // would land on the next level.
        int& best = progress[current].points[difficulty];
        best = std::max(best, entity.Points);
        // On the last level nothing advances: with 36 levels, 35 + 1 < 36 is false and current
        // stays 35. From 14 the save moves to 15 and unlocks it.
        if (current + 1 < TotalLevels()) {
            ++current;
            progress[current].locked = false;
        }
    }
    int GetWorldsCount() const override { return static_cast<int>(worlds.size()); }
    // Indexing adds the levels that have no entry yet; points already earned are kept.
    void UnlockAllLevels() override {
        ++unlockAllCalls;
        for (int i = 0; i < TotalLevels(); ++i)
            progress[i].locked = false;
    }
    // A world index out of range, negative ones included, throws std::out_of_range, because the
    // cast turns a negative index into a huge one that at() rejects.
    int GetLevelsCount(int world) const override { return worlds.at(static_cast<std::size_t>(world)).second; }
    std::string GetWorldName(int world) const override {
        return worlds.at(static_cast<std::size_t>(world)).first;
    }
    int GetCurrentLevelPoints() const override { return GetLevelPoints(current, difficulty); }
    int GetLevelPoints(int level) const override { return GetLevelPoints(level, difficulty); }
    // Lookups go through find so that asking for points never adds an entry, which would unlock
    // the level. A missing level and a missing difficulty both give 0.
    int GetLevelPoints(int level, Difficulty d) const override {
        const auto found = progress.find(level);
        if (found == progress.end()) return 0;
        const auto points = found->second.points.find(d);
        return points == found->second.points.end() ? 0 : points->second;
    }
    // Uses the index from 0, not the counted name: at level 14 the text starts with "Mission 14"
    // although the level is named Level15.
    std::string GetMissionTextCurrentLevel() const override {
        if (current >= TotalLevels()) return "Cant Retrieve Mission Text";
        return "Mission " + std::to_string(current) + " " + std::to_string(static_cast<int>(difficulty));
    }
    float GetHPModifier() const override { return 1; }
    float GetDamageModifier() const override { return 1; }
    Corvel::Shared::WeatherType GetWeatherType() const override { return Corvel::Shared::WeatherType{}; }
    std::optional<std::vector<Corvel::Shared::Mission>> GetCurrentLevelMission() const override {
        return std::nullopt;
    }

    // Summed afresh on each call, so tests may replace worlds at any time. The default worlds give
    // 36.
    int TotalLevels() const {
        int total = 0;
        for (const auto& w : worlds)
            total += w.second;
        return total;
    }
};

// Nothing is loaded and the tasks are already complete, so code awaiting a load carries on without
// the scene having changed.
class SceneLoaderDouble final : public Corvel::Domain::UseCases::SceneLoader::ISceneLoader {
public:
    struct LoadCall {
        std::string scene;
        bool autoHide = false;
    };
    // Shares the list with the loading screen variant and is stored with autoHide false. An entry
    // with autoHide true can thus only come from LoadLevelWithLoadingScreen.
    platform::async::Task<> Load(std::string sceneName) override {
        loads.push_back({std::move(sceneName), false});
        return platform::async::Task<>::CompletedTask();
    }
    platform::async::Task<> LoadLevelWithLoadingScreen(std::string sceneName, bool autoHide) override {
        loads.push_back({std::move(sceneName), autoHide});
        return platform::async::Task<>::CompletedTask();
    }
    platform::async::Task<> ReloadCurrentScene(bool useLoadingScreen, bool autoHide) override {
        reloads.emplace_back(useLoadingScreen, autoHide);
        return platform::async::Task<>::CompletedTask();
    }
    void ActivateScene() override {}
    std::vector<LoadCall> loads;
    std::vector<std::pair<bool, bool>> reloads;
};

class AdsDouble final : public Corvel::Domain::UseCases::Ads::IAdService {
public:
    // The answer is whatever status holds at the moment of the call, so a test picks the outcome
    // beforehand.
    platform::async::Task<Corvel::Shared::RewardedAdStatus> ShowRewardedAd(
        Corvel::Shared::AdRewardType type) override {
        rewarded.push_back(type);
        return platform::async::Task<Corvel::Shared::RewardedAdStatus>::FromResult(status);
    }
    void ShowInterstitialAd() override { ++interstitials; }
    void LoadRewardedAd() override {}
    void ShowConsent() override {}
    void Init(Corvel::Entities::Ads::AdConfiguration) override {}
    Corvel::Shared::RewardedAdStatus status = Corvel::Shared::RewardedAdStatus::Ok;
    std::vector<Corvel::Shared::AdRewardType> rewarded;
    int interstitials = 0;
};

class LeaderboardDouble final : public Corvel::Domain::UseCases::Leaderboards::ILeaderboardService {
public:
    platform::async::Task<std::vector<Corvel::Shared::LeaderboardData>> GetLeaderboard(std::string,
                                                                                       int) override {
        return platform::async::Task<std::vector<Corvel::Shared::LeaderboardData>>::FromResult(
            std::vector<Corvel::Shared::LeaderboardData>{});
    }
    // Entries are stored score first, then level text, in the order they were posted.
    platform::async::Task<> SetScore(int score, std::string levelNumber) override {
        posts.emplace_back(score, std::move(levelNumber));
        return platform::async::Task<>::CompletedTask();
    }
    std::optional<std::string> GetLeaderboardId(const std::string&) override { return std::nullopt; }
    void Init(Corvel::Entities::LeaderboardsConfiguration) override {}
    std::vector<std::pair<int, std::string>> posts;
};

}  // namespace corvel::testing
