/*
 * Lets level tests run against in-memory services and read afterwards what was asked of them.
 * Calls from the code under test land in public vectors and counters, and a test steers the
 * answers by setting public fields beforehand. Quest lines are state that feeds back: a line saved
 * or removed through UserDataDouble changes what the next lookup returns. LevelServices bundles
 * the doubles with a real event dispatcher, so one object owns everything a level needs.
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
#include "Domain/DataAccess/IUserDataAccess.h"
#include "Domain/Services/Reward/IRewardService.h"
#include "Domain/UseCases/RewardScreen/IRewardScreenServices.h"
#include "Entities/User.h"
#include "Shared/MissionProgressData/MissionProgressData.h"
#include "common/DebugLog.h"
#include "common/InventoryDouble.h"
#include "common/LevelDataDouble.h"
#include "common/SilentAudio.h"

namespace corvel::testing::level {

// The player record's quest lines, in memory.
class UserDataDouble final : public Corvel::Domain::DataAccess::IUserDataAccess {
public:
    // Set to false to act out a player whose quests are not set up yet; CreateQuestList and
    // LoadQuest leave it as it is.
    bool questInitialized = true;
    // Current line per mission ID. A test may seed it directly, which leaves no trace in `saved`.
    std::map<int, Corvel::Shared::MissionProgressData> lines;
    // Every save in call order: saving mission 3 twice gives two entries here but one, the later,
    // in `lines`.
    std::vector<Corvel::Shared::MissionProgressData> saved;
    std::vector<int> removed;

    bool IsNewUser() override { return false; }
    bool QuestInitialized() override { return questInitialized; }
    std::string GetUserId() const override { return "player"; }
    const Corvel::Entities::User& GetUser() const override { return _user; }
    platform::async::Task<> CreateUser() override { co_return; }
    platform::async::Task<> LoadUser() override { co_return; }
    platform::async::Task<> LoadQuest() override { co_return; }
    platform::async::Task<> CreateQuestList() override { co_return; }
    // The coroutine holds only a reference to `progress`, so the caller's object must live until
    // the body has run.
    platform::async::Task<> SaveMissionProgress(
        const Corvel::Shared::MissionProgressData& progress) override {
        saved.push_back(progress);
        lines[progress.MissionID] = progress;
        co_return;
    }
    platform::async::Task<> RemoveQuestLine(const Corvel::Shared::MissionProgressData& progress) override {
        // The ID is logged even when no such line exists; the erase below then does nothing.
        removed.push_back(progress.MissionID);
        lines.erase(progress.MissionID);
        co_return;
    }
    std::optional<Corvel::Shared::MissionProgressData> GetQuestLine(int id) override {
        // Uses find because operator[] would insert an empty line for an unknown mission and make
        // it look as if it existed.
        const auto it = lines.find(id);
        if (it == lines.end()) return std::nullopt;
        return it->second;
    }
    void SetUserWalletAccount(const std::string&) override {}
    std::string GetUserWalletAccount() const override { return {}; }

    // The line every new player starts with.
    static Corvel::Shared::MissionProgressData DefaultLine(int missionId = 0, int lastMission = 0) {
        // Each call allocates a new vector holding a single 0, so the four arguments below do not
        // share storage and changing one leaves the others alone.
        auto one = [] { return std::make_shared<std::vector<int>>(1, 0); };
        return Corvel::Shared::MissionProgressData(
            missionId, lastMission, std::make_shared<std::map<int, int>>(std::map<int, int>{{0, 0}}),
            std::make_shared<std::vector<Corvel::Shared::Key>>(std::vector<Corvel::Shared::Key>{{0, 0}}),
            one(), one(), one(), one());
    }

private:
    // GetUser returns a reference to this member, so that reference is valid only as long as the
    // double.
    Corvel::Entities::User _user{};
};

// Logs currency payments only; weapon rewards complete without leaving a record.
class RewardLog final : public Corvel::Domain::Services::Reward::IRewardService {
public:
    std::vector<std::pair<Corvel::Shared::CurrencyName, int>> paid;
    platform::async::Task<> RewardWeapon(std::vector<std::string>) override { co_return; }
    platform::async::Task<> RewardCurrency(
        std::vector<std::pair<Corvel::Shared::CurrencyName, int>> currencyId) override {
        // Batches are flattened: one call with two pairs and two calls with one pair each leave
        // the same `paid`.
        for (auto& p : currencyId)
            paid.push_back(p);
        co_return;
    }
};

// Counts showings and keeps the finished-level data separately, so the order between the two calls
// cannot be read from it.
class RewardScreenLog final : public Corvel::Domain::UseCases::RewardScreen::IRewardScreenServices {
public:
    int shown = 0;
    // Holds its members by value, so a test can inspect a hand-over after the level that made it
    // is gone.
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
        handOvers.push_back(
            HandOver{levelName, world, std::move(rewards), std::move(weapon), levelManagerXPData});
    }
};

// Counts save requests and leaves the rest of the inventory's behaviour to InventoryDouble.
class AmmoSaves final : public corvel::testing::InventoryDouble {
public:
    int saves = 0;
    void SaveAmmo() override { ++saves; }
};

// The level data a level scene of these tests reads: harder enemies, the first level, daylight.
inline LevelAnswers LevelSceneAnswers() {
    LevelAnswers answers;
    // The two modifiers differ from each other and from 1, so a test notices when one is used for
    // the other or neither is applied.
    answers.damageModifier = 1.25f;
    answers.hpModifier = 1.5f;
    answers.weather = Corvel::Shared::WeatherType::Day;
    answers.levelName = "Level01";
    answers.levelDivision = 0;
    answers.worldName = "World 1";
    return answers;
}

// The services of one level, in one place.
struct LevelServices {
    // Declared first, so it is built before the other services and destroyed after them.
    Corvel::App::Services::EventDispatcher::EventDispatcher bus;
    SilentAudio audio;
    DebugLog debug;
    LevelDataDouble levelData{LevelSceneAnswers()};
    UserDataDouble userData;
    RewardLog rewards;
    RewardScreenLog rewardScreen;
    AmmoSaves inventory;
};

}  // namespace corvel::testing::level
