// The two authored levels, played start to finish by a scripted player: the kill-all level and the
// mission level that runs every mission kind, up to the hand-over to the reward screen.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Domain/Services/MissionSystem/ChangeWeather.h"
#include "Domain/Services/MissionSystem/KillEnemy.h"
#include "Domain/Services/MissionSystem/MissionStep.h"
#include "Installers/Registration/RegisterLevelComponents.h"
#include "Root/Missions/MissionHandler.h"
#include "Root/Player/Core/EnemyType.h"
#include "Root/Player/Level/LevelManager.h"
#include "Root/Player/Missions/DoorMissionDispatcher.h"
#include "Root/Player/Missions/MissionObjectsManager.h"
#include "Root/Player/Pickups/CollectiblePickup.h"
#include "Shared/GameDefault.h"
#include "Shared/InjectionReferences.h"
#include "Shared/ProcessWideState.h"
#include "common/LevelDoubles.h"
#include "engine_testkit/TestWorld.h"
#include "platform/audio/RegisterAudioComponents.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "platform/localization/LocalizationSystem.h"
#include "platform/physics/Registration.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/UiComponents.h"

using namespace ZQ::Scripts::Root::Player;

namespace corvel::testing::level {
namespace {

namespace ms = Corvel::Domain::Services::MissionSystem;
using corvel::testing::level::LevelServices;
using Refs = Corvel::Shared::InjectionReferences;
using ::testing::Contains;
using ::testing::ElementsAre;

// Runs the authored scenes in a test world whose outside services are doubles, while the level's
// own components do the work. A test loads a scene, stands in for the player and the enemies by
// calling the hub, gate and pickups directly, and reads the result from the hub, the recorded
// mission texts and the doubles. The signal bus is shared by test and level: kills go in through
// it and mission steps come out. Each test runs at two step sizes, and process-wide state is
// cleared before and after because the tests change it.
class LevelScenes : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override { Corvel::Shared::ResetProcessWideState(); }
    void TearDown() override { Corvel::Shared::ResetProcessWideState(); }

    // Declared before the world because the world's installer binds these instances while it is
    // being built. Members are destroyed in reverse order, so the services and the recorded steps
    // also outlive the world.
    LevelServices s;
    std::vector<std::string> steps;
    platform::engine::testing::TestWorld w{{
        .contentRoot = CORVEL_CONTENT_DIR,
        .dt = GetParam(),
        .setup =
            [](platform::engine::World& world) {
                // The component types must be registered before a scene is loaded, since the scene
                // files are turned into objects through this registry.
                platform::ui::RegisterUiComponents(world.Registry());
                platform::audio::RegisterAudioComponents(world.Registry());
                platform::physics::RegisterPhysicsComponents(world.Registry());
                Corvel::Root::Installers::RegisterLevelComponents(world.Registry());
                world.Scenes().RegisterScene("KillAllLevel", "scenes/levels/KillAllLevel.json");
                world.Scenes().RegisterScene("MissionLevel", "scenes/levels/MissionLevel.json");
            },
        .appInstaller =
            [this](platform::di::Container& c) {
                using namespace Corvel::Domain;
                c.Bind<Services::Audio::IAudioService>().WithId(Refs::AudioService).FromInstance(s.audio);
                c.Bind<DataAccess::ILevelDataAccess>()
                    .WithId(Refs::LevelDataService)
                    .FromInstance(s.levelData);
                c.Bind<Services::Debug::IDebugService>().FromInstance(s.debug);
                // The very bus the tests subscribe to and dispatch on, so a signal sent by a test
                // reaches the level's listeners and the other way round.
                c.Bind<Services::EventDispatcher::IEventDispatcherService>().FromInstance(s.bus);
                c.Bind<DataAccess::IInventoryDataAccess>().FromInstance(s.inventory);
                c.Bind<UseCases::RewardScreen::IRewardScreenServices>().FromInstance(s.rewardScreen);
                c.Bind<Services::Reward::IRewardService>().FromInstance(s.rewards);
                c.Bind<DataAccess::IUserDataAccess>().FromInstance(s.userData);
            },
    }};

    // Looks the hub up on each call, so it needs a loaded scene that holds a level manager.
    LevelManager& Hub() { return *w->FindObjectOfType<LevelManager>(); }
    // What the enemy side does when one of its enemies dies.
    void EnemyDies(int initHealth, bool headshot, Corvel::Shared::EnemyIDs kind, bool missionLevel) {
        // The order matters: the kill is on record, and the mission has heard of it, before the
        // hub counts the enemy down. The last count can end the level, and the result is worked
        // out from these records.
        Hub().enemiesDefeatedData.push_back({headshot, initHealth});
        if (missionLevel) s.bus.Dispatch(ms::KillEnemy(kind));
        Hub().OneEnemyDown();
    }
};

// A fine and a coarse step: 5.1 seconds is about 306 frames at the first and 102 at the second,
// and the outcome must be the same.
INSTANTIATE_TEST_SUITE_P(StepSizes, LevelScenes, ::testing::Values(1.0f / 60.0f, 0.05f));

TEST_P(LevelScenes, AScriptedPlayerFinishesTheKillAllLevel) {
    w.LoadScene("KillAllLevel");
    w.Step(2);
    auto& hub = Hub();
    // The single collectible may be counted in either of the two places, so the check is on their
    // sum.
    EXPECT_EQ(hub.aliveEnemies, 3);
    EXPECT_EQ(hub.totalCollectiblesOnLevel + hub.collectiblesOnLevel[LevelManager::CollectibleType::TypeB],
              1);
    ASSERT_NE(hub.GetIndicatorHelper(&w->Find("Raider1")->GetTransform()), nullptr);

    // Stands in for the player walking over the pickup; it supplies the 1 of 1 collectibles in the
    // result below.
    w->FindObjectOfType<CollectiblePickup>()->SetType();
    // The three starting healths, 200 + 200 + 100, make up the 500 HP in the expected result. The
    // head shot is scored apart, which leaves two ordinary kills at 66 each.
    EnemyDies(200, true, Corvel::Shared::EnemyIDs::Melee, false);
    EnemyDies(200, false, Corvel::Shared::EnemyIDs::Melee, false);
    // Set before the last kill, because that one ends the level. One death lowers the no-death
    // share from 50 to 30.
    hub.playerDeathCount = 1;  // came back once
    EnemyDies(100, false, Corvel::Shared::EnemyIDs::Melee, false);
    w.RunFor(5.1);
    // Exactly one hand-over, and fatal if not, since the next check reads the first element.
    ASSERT_EQ(s.rewardScreen.handOvers.size(), 1u);
    // HP 500, x = 100: head shot 100, kills 2 x 66, no death 50 - 20, every collectible 100.
    EXPECT_EQ(s.rewardScreen.handOvers[0].xp,
              Corvel::Shared::LevelManagerXPData(2, 132, 1, 100, 1, 30, 100, 1, 1, 500));
    EXPECT_EQ(w.Loop().TimeScale(), 0.0f);
}

TEST_P(LevelScenes, AScriptedPlayerFinishesTheMissionLevelThroughEveryMissionKind) {
    s.userData.questInitialized = false;
    // Subscribed before the load so that the first mission text is not missed; the checks below
    // compare the list from its first entry.
    s.bus.Subscribe<ms::MissionStep>(Corvel::Domain::Services::EventDispatcher::SignalDelegate(
        std::function<void(const Corvel::Domain::Services::EventDispatcher::ISignal&)>(
            [this](const Corvel::Domain::Services::EventDispatcher::ISignal& signal) {
                // A cast to a reference throws if another kind of signal arrives, so a wrong
                // delivery cannot pass unnoticed.
                steps.push_back(dynamic_cast<const ms::MissionStep&>(signal).Description);
            })));
    w.LoadScene("MissionLevel");
    Corvel::Shared::GameDefault::GameStatus = 1;
    w.RunFor(1.5);  // the runner's start-up, the table, the spawn manager's second
    auto& hub = Hub();
    auto& gate = *w->FindObjectOfType<DoorMissionDispatcher>();
    // Counts enemy objects under the root, dead or alive, because EnemyDies reports a death
    // without removing the object. That is why it reaches 3 near the end while the hub has 1
    // alive.
    auto enemiesPlaced = [&] {
        return hub.enemiesRoot->GetGameObject().GetComponentsInChildren<EnemyType>().size();
    };
    ASSERT_THAT(steps, ElementsAre("Take down the raiders"));
    EXPECT_EQ(enemiesPlaced(), 2u);
    EXPECT_EQ(hub.aliveEnemies, 2);

    EnemyDies(100, true, Corvel::Shared::EnemyIDs::Melee, true);
    EnemyDies(100, false, Corvel::Shared::EnemyIDs::Melee, true);
    // No frame runs between the second kill and this check, so the chain has to advance inside the
    // dispatch. The weather and key steps announce no text, as the full list further down shows.
    EXPECT_EQ(steps.back(), "Open the yard gate") << "kill, weather and key steps ran in one dispatch";
    EXPECT_TRUE(w->Module<platform::render::RenderSettings>().fog) << "the rain's fog";

    gate.SetManualAction();  // the player walks into the gate with the key
    w.Step(2);
    // True means open. The same call on the gate later closes it, because what it asks for depends
    // on this state.
    EXPECT_TRUE(gate.currentStatus);
    EXPECT_EQ(steps.back(), "Collect the generator parts");
    EXPECT_THAT(s.rewards.paid, ElementsAre(std::pair{Corvel::Shared::CurrencyName::Cube, 100}));

    w.RunFor(1.2);  // the hub recounts the collectibles a second after the command
    auto parts = hub.collectiblesRoot->GetGameObject().GetComponentsInChildren<CollectiblePickup>();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(hub.collectiblesOnLevel[LevelManager::CollectibleType::TypeB], 2);
    auto* manager = w->FindObjectOfType<MissionObjectsManager>();
    for (auto* part : parts)
        part->SetType();
    // Collecting both parts must switch on object 20 and leave 21 alone; checking the second shows
    // that the command reaches just its target.
    EXPECT_TRUE(
        manager->GetObject(20)->GetGameObject().GetTransform().GetChild(0).GetGameObject().ActiveSelf());
    EXPECT_FALSE(
        manager->GetObject(21)->GetGameObject().GetTransform().GetChild(0).GetGameObject().ActiveSelf());
    EXPECT_EQ(steps.back(), "Close the yard gate behind you");

    gate.SetManualAction();  // the gate is open: a close request with the second key
    w.Step(2);
    EXPECT_FALSE(gate.currentStatus);
    // The whole history in order, so a step that is skipped, repeated or announced early fails
    // here even if the latest text is right.
    EXPECT_THAT(steps, ElementsAre("Take down the raiders", "Open the yard gate",
                                   "Collect the generator parts", "Close the yard gate behind you",
                                   "Defeat the Warden", "Mission Completed: you get the yard"))
        << "the first object hands over to the second and finishes";
    // Two fallen raiders plus the newly placed Warden.
    EXPECT_EQ(enemiesPlaced(), 3u);
    EXPECT_EQ(hub.aliveEnemies, 1);

    // The 300 health brings the total to 100 + 100 + 300 = 500, the HP in the expected result.
    EnemyDies(300, false, Corvel::Shared::EnemyIDs::Boss, true);
    // Asks that the text was announced, without fixing its place among the closing signals.
    EXPECT_THAT(steps, Contains("Mission Completed: you get the Warden's rifle"));
    EXPECT_THAT(s.userData.removed, Contains(1)) << "the completion's reset removes the saved line";
    w.RunFor(5.1);
    ASSERT_EQ(s.rewardScreen.handOvers.size(), 1u);
    // HP 500, x = 100: one head shot 100, kills 2 x 66, no death 50, both parts 100.
    EXPECT_EQ(s.rewardScreen.handOvers[0].xp,
              Corvel::Shared::LevelManagerXPData(2, 132, 1, 100, 0, 50, 100, 2, 2, 500));
    // The gate's payment seen earlier plus one more by the end of the level.
    EXPECT_EQ(s.rewards.paid.size(), 2u);
}

TEST_P(LevelScenes, TheMissionTextsFollowTheStoredLocale) {
    // The locale and user data are set before the load, so the start-up already finds them.
    w->Prefs().SetInt("locale", 3);
    s.userData.questInitialized = false;
    s.bus.Subscribe<ms::MissionStep>(Corvel::Domain::Services::EventDispatcher::SignalDelegate(
        std::function<void(const Corvel::Domain::Services::EventDispatcher::ISignal&)>(
            [this](const Corvel::Domain::Services::EventDispatcher::ISignal& signal) {
                steps.push_back(dynamic_cast<const ms::MissionStep&>(signal).Description);
            })));
    w.LoadScene("MissionLevel");
    w.RunFor(0.5);  // the locale is chosen before the start-up lets the runner load its table
    // Held back until the locale is chosen; the runner announces its first step after this.
    Corvel::Shared::GameDefault::GameStatus = 1;
    w.RunFor(0.5);
    // The first step's text in Russian, and nothing else: the English one must not have been
    // announced beforehand.
    EXPECT_THAT(steps, ElementsAre("Уничтожьте мародёров"));
}

}  // namespace
}  // namespace corvel::testing::level
