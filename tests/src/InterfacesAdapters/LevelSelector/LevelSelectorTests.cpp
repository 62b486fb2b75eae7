// The level selector: the difficulty bands, the start order and preselection, points and mission
// text, play, home and the unlock-all advertisement; and the scene itself, loaded by both of its
// names, building its list and snapping once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/Services/Debug/DebugService.h"
#include "Installers/GameRegistration.h"
#include "InterfacesAdapters/LevelSelector/LevelSelectSolvaneController.h"
#include "InterfacesAdapters/LevelSelector/LevelSelectorSolvanePresenter.h"
#include "Shared/InjectionReferences.h"
#include "View/UI/LevelSelector/LevelComponent.h"
#include "View/UI/LevelSelector/LevelSelectSolvaneView.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "src/InterfacesAdapters/ProgressionDoubles.h"

using namespace Corvel;
using namespace Corvel::InterfacesAdapters::LevelSelector;

namespace corvel::testing::progression {
namespace {

using Difficulty = Shared::SolvaneLevelDifficulty;

// Runs the selector without a scene, on doubles that record what reaches the level data, the
// loader, the ads and the analytics. The doubles are declared before the model, controller and
// presenter built on them and so are destroyed after them. Tests set up the doubles first and then
// call Start, since the preselection is made from what they hold at that time.
struct Selector {
    corvel::testing::LevelProgressDouble levels;
    corvel::testing::SceneLoaderDouble scenes;
    corvel::testing::AdsDouble ads;
    corvel::testing::AnalyticsDouble analytics;
    App::Services::Debug::DebugService debug;
    std::unique_ptr<LevelSelectSolvaneModel> model;
    std::unique_ptr<LevelSelectSolvaneController> controller;
    std::unique_ptr<LevelSelectorSolvanePresenter> presenter;
    // The level index with a flag that tells whether the level is open: a new player gets (0,
    // true) and then (1, false).
    std::vector<std::pair<int, bool>> created;
    std::vector<std::string> worlds;
    std::vector<platform::reactive::Disposable> view;

    // The scene's start order: model, controller, presenter, then the view's Initialize.
    void Start() {
        model = std::make_unique<LevelSelectSolvaneModel>();
        controller =
            std::make_unique<LevelSelectSolvaneController>(*model, levels, scenes, debug, ads, analytics);
        presenter = std::make_unique<LevelSelectorSolvanePresenter>(*model, levels, debug);
        // Takes the view's place. Both subscriptions must exist before Initialize runs, or the
        // levels and worlds announced during it would be missed.
        view.push_back(
            model->CreateLevel->Subscribe([this](const std::pair<int, bool>& l) { created.push_back(l); }));
        view.push_back(model->CreateWorld->Subscribe([this](const std::string& w) { worlds.push_back(w); }));
        model->Initialize->Execute();
    }
};

// One level pick: the difficulty chosen beforehand and the one expected after it. The earlier one
// matters because a position between the bands keeps it.
struct BandCase {
    int level;
    int division;
    Difficulty before;
    Difficulty expected;
};

class DifficultyBands : public ::testing::TestWithParam<BandCase> {};

// With n = level + 1 and d = division, the cases fit Easy up to n = d, Normal between d and 2d,
// and Hard above 2d. For d = 12, index 11 gives n = 12 and Easy, index 12 gives 13 and Normal,
// index 24 gives 25 and Hard. A division of zero or less leaves no room for the lower bands: index
// 1 with d = 0 gives n = 2, which is above 0 and so Hard.
TEST_P(DifficultyBands, FollowTheLevelsPosition) {
    const BandCase& c = GetParam();
    Selector s;
    s.levels.levelDivision = c.division;
    s.Start();
    // Set after Start, whose preselection would overwrite it, and before the level, whose band has
    // to win. Outside the two cases for index 23 it differs from the expected value, so a band
    // that does nothing is noticed.
    s.model->SelectDifficulty->SetValue(c.before);  // the player's own pick first
    s.model->SelectLevel->SetValue(c.level);
    EXPECT_EQ(s.levels.current, c.level);
    EXPECT_EQ(s.model->SelectDifficulty->Value(), c.expected);
    // The band's result has to reach the level data as well as the model.
    EXPECT_EQ(s.levels.difficulty, c.expected);
}

// The algorithm decides where the examples disagree: index 23 with division 12 is n = 2d, which
// meets no band and keeps the difficulty it had.
INSTANTIATE_TEST_SUITE_P(Bands, DifficultyBands,
                         ::testing::Values(BandCase{11, 12, Difficulty::Hard, Difficulty::Easy},
                                           BandCase{12, 12, Difficulty::Easy, Difficulty::Normal},
                                           BandCase{22, 12, Difficulty::Easy, Difficulty::Normal},
                                           BandCase{23, 12, Difficulty::Easy, Difficulty::Easy},
                                           BandCase{23, 12, Difficulty::Hard, Difficulty::Hard},
                                           BandCase{24, 12, Difficulty::Easy, Difficulty::Hard},
                                           BandCase{1, 0, Difficulty::Easy, Difficulty::Hard},
                                           BandCase{5, -3, Difficulty::Normal, Difficulty::Hard},
                                           BandCase{1, 2, Difficulty::Hard, Difficulty::Easy}));

TEST(LevelSelectorStart, ANewPlayerGetsLevelZeroAtEasyAndTheListOfEveryWorld) {
    Selector s;
    s.Start();
    EXPECT_EQ(s.worlds, (std::vector<std::string>{"World A", "World B", "World C"}));
    // The doubles start with three worlds of 36 levels in all, with indexes 0 to 35.
    ASSERT_EQ(s.created.size(), 36u);
    EXPECT_EQ(s.created[0], std::make_pair(0, true));
    EXPECT_EQ(s.created[1], std::make_pair(1, false));
    EXPECT_EQ(s.created[35], std::make_pair(35, false));
    EXPECT_EQ(s.model->SelectLevel->Value(), 0);
    EXPECT_EQ(s.model->SelectDifficulty->Value(), Difficulty::Easy);
    EXPECT_EQ(s.model->Points->Value(), 0);
    // The text carries the level index and the number of the difficulty: 0 for Easy here, 1 for
    // Normal and 2 for Hard in the tests below.
    EXPECT_EQ(s.model->MissionText->Value(), "Mission 0 0");
    EXPECT_TRUE(s.model->ShowAdButton->Value());
}

TEST(LevelSelectorStart, PreselectsTheHighestUnlockedLevelWithItsBand) {
    Selector s;
    // Gives every level its own points, so that 114 can only come from level 14.
    for (int i = 0; i <= 14; ++i)
        s.levels.progress[i].points[Difficulty::Normal] = 100 + i;
    s.Start();
    EXPECT_EQ(s.model->SelectLevel->Value(), 14);
    EXPECT_EQ(s.model->SelectDifficulty->Value(), Difficulty::Normal);
    EXPECT_EQ(s.model->Points->Value(), 114);
    EXPECT_EQ(s.model->MissionText->Value(), "Mission 14 1");
}

TEST(LevelSelectorStart, WithoutTheMagicUnlockTheBestFinishedCampaignGoesHard) {
    Selector s;
    s.levels.magicUnlock = false;
    for (int i = 0; i <= 5; ++i)
        s.levels.progress[i].points[Difficulty::Normal] = 100;
    // Level 3 is the only one with points on Hard, so it is preferred to level 5, the highest one
    // reached.
    s.levels.progress[3].points[Difficulty::Hard] = 40;
    s.Start();
    EXPECT_EQ(s.model->SelectLevel->Value(), 3);
    EXPECT_EQ(s.model->SelectDifficulty->Value(), Difficulty::Hard);  // over the band's Easy
    EXPECT_EQ(s.levels.difficulty, Difficulty::Hard);
    // The points follow the chosen difficulty: 40 from Hard, not the 100 the same level has on
    // Normal.
    EXPECT_EQ(s.model->Points->Value(), 40);
}

TEST(LevelSelectorStart, AHigherLockedEntryKeepsTheUsualPreselection) {
    Selector s;
    s.levels.magicUnlock = false;
    for (int i = 0; i <= 5; ++i)
        s.levels.progress[i].points[Difficulty::Normal] = 100;
    s.levels.progress[6].locked = true;  // reached but locked: h < H
    s.Start();
    EXPECT_EQ(s.model->SelectLevel->Value(), 5);
    // Level 5 has points only on Normal, yet Easy is selected: the band of the level decides, not
    // the difficulty it was played on.
    EXPECT_EQ(s.model->SelectDifficulty->Value(), Difficulty::Easy);
}

TEST(LevelSelectorStart, TheAdButtonStaysOnceEverythingIsUnlocked) {
    Selector s;
    // Replaces the default worlds with a single small one, so that three entries are enough to
    // open everything.
    s.levels.worlds = {{"Only", 3}};
    for (int i = 0; i < 3; ++i)
        s.levels.progress[i] = {};
    s.Start();
    EXPECT_TRUE(s.model->ShowAdButton->Value());  // 3 levels > highest index 2
}

TEST(LevelSelectorActions, PickingADifficultyShowsItsPointsAndPlayHomeLoadTheirScenes) {
    Selector s;
    s.levels.progress[0].points[Difficulty::Hard] = 77;
    s.Start();
    // Changes only the difficulty. Points and mission text must follow without a new level being
    // picked.
    s.model->SelectDifficulty->SetValue(Difficulty::Hard);
    EXPECT_EQ(s.model->Points->Value(), 77);
    EXPECT_EQ(s.model->MissionText->Value(), "Mission 0 2");
    s.model->Play->Execute();
    s.model->Home->Execute();
    ASSERT_EQ(s.scenes.loads.size(), 2u);
    EXPECT_EQ(s.scenes.loads[0].scene, "Level1");
    // Play leaves the loading screen up for the level scene to deal with, whereas Home lets it
    // hide by itself.
    EXPECT_FALSE(s.scenes.loads[0].autoHide);
    EXPECT_EQ(s.scenes.loads[1].scene, "Main");
    EXPECT_TRUE(s.scenes.loads[1].autoHide);
}

TEST(LevelSelectorActions, TheUnlockAdvertisementUnlocksAndReloadsOnlyOnOk) {
    for (const auto status :
         {Shared::RewardedAdStatus::Cancel, Shared::RewardedAdStatus::Error, Shared::RewardedAdStatus::Ok}) {
        // Built anew for each status, so that the recorded events, ads and reloads start from
        // nothing.
        Selector s;
        s.ads.status = status;
        s.Start();
        s.model->ShowAd->Execute();
        // The event and the advertisement are expected for all three outcomes; only the unlocking
        // and the reload below depend on the status.
        ASSERT_EQ(s.analytics.events.size(), 1u);
        EXPECT_EQ(s.analytics.events[0].name, "ShowAdToUnlockLevel");
        EXPECT_EQ(s.analytics.events[0].a, "UnlockLevels");
        EXPECT_EQ(s.ads.rewarded, (std::vector<Shared::AdRewardType>{Shared::AdRewardType::UnlockLevel}));
        const bool ok = status == Shared::RewardedAdStatus::Ok;
        EXPECT_EQ(s.levels.unlockAllCalls, ok ? 1 : 0);
        // Ok gives exactly one reload with both flags false, the other two outcomes an empty list.
        // Comparing whole lists also catches a reload too many.
        const std::vector<std::pair<bool, bool>> reloads =
            ok ? std::vector<std::pair<bool, bool>>{{false, false}} : std::vector<std::pair<bool, bool>>{};
        EXPECT_EQ(s.scenes.reloads, reloads);
    }
}

TEST(LevelSelectorActions, DisposingEndsEverySubscription) {
    Selector s;
    s.Start();
    s.controller->Dispose();
    s.presenter->Dispose();
    // The model still takes the new value, but with both disposed nothing passes it on, and the
    // level data keeps the preselected 0.
    s.model->SelectLevel->SetValue(30);
    EXPECT_EQ(s.levels.current, 0);
    EXPECT_EQ(s.model->Points->Value(), 0);
}

// The scene as the game loads it, with the level data, loader, ads and analytics behind it.
class LevelSelectorScene : public ::testing::Test {
protected:
    // Static and handed the fixture, because it runs in the initialiser of the world member while
    // the fixture is still being built. The bindings refer to the fixture's own doubles, which
    // therefore have to exist by then.
    static platform::engine::testing::TestWorld::Options Options(LevelSelectorScene* self) {
        platform::engine::testing::TestWorld::Options o;
        o.contentRoot = CORVEL_CONTENT_DIR;
        o.setup = [](platform::engine::World& w) { Root::Installers::RegisterGameTypes(w); };
        o.appInstaller = [self](platform::di::Container& c) {
            // The only binding here made under an id, so it answers only requests that name that
            // id.
            c.Bind<Domain::DataAccess::ILevelDataAccess>()
                .WithId(Shared::InjectionReferences::LevelDataService)
                .FromInstance(self->levels);
            c.Bind<Domain::UseCases::SceneLoader::ISceneLoader>().FromInstance(self->scenes);
            c.Bind<Domain::UseCases::Ads::IAdService>().FromInstance(self->ads);
            c.Bind<Domain::UseCases::Analytics::IAnalyticsService>().FromInstance(self->analytics);
            c.Bind<Domain::Services::Debug::IDebugService>().FromInstance(self->debug);
        };
        return o;
    }
    // Returns void because the ASSERT macros leave the function with a plain return. A failure
    // therefore ends this helper, not the test that called it.
    void Load(const std::string& name) {
        auto op = world->Scenes().LoadSceneAsync(name);
        ASSERT_TRUE(world.RunUntil([&] { return op->IsDone(); }, 5.0));
        ASSERT_FALSE(op->IsFaulted());
        // The load being done is not the end: two more steps let the scene's objects start and
        // build the list before a test looks at them.
        world.Step(2);
    }
    // Tests call this after each Load instead of keeping the pointer, since loading a scene brings
    // a new view.
    View::UI::LevelSelector::LevelSelectSolvaneView* Screen() {
        return world->FindObjectOfType<View::UI::LevelSelector::LevelSelectSolvaneView>();
    }

    corvel::testing::LevelProgressDouble levels;
    corvel::testing::SceneLoaderDouble scenes;
    corvel::testing::AdsDouble ads;
    corvel::testing::AnalyticsDouble analytics;
    App::Services::Debug::DebugService debug;
    // Must stay the last member: its options bind the doubles above, which have to be built before
    // it and destroyed after it.
    platform::engine::testing::TestWorld world{Options(this)};
};

TEST_F(LevelSelectorScene, BothNamesLoadTheOneSceneWhichBuildsItsListAndPreselects) {
    // Opens indexes 0 to 13. The highest one is preselected and is shown counting from one, as
    // "Level 14".
    for (int i = 0; i <= 13; ++i)
        levels.progress[i] = {};
    for (const std::string name : {"LevelSelector_Tessik", "LevelSelector_TESSIK"}) {
        Load(name);
        auto* screen = Screen();
        ASSERT_NE(screen, nullptr) << name;
        EXPECT_EQ(screen->LevelCount(), 36u);
        EXPECT_FALSE(screen->_allowScroll);  // snapped once, to the preselection
        ASSERT_TRUE(screen->_selectedLevel);
        EXPECT_EQ(screen->_selectedLevel->GetText(), "Level 14");
        EXPECT_EQ(levels.current, 13);
        EXPECT_EQ(levels.difficulty, Difficulty::Normal);
        ASSERT_TRUE(screen->_stars[1] && screen->_stars[2]);
        // Normal is number 1, so star 1 is lit and star 2, which belongs to Hard, stays dark.
        EXPECT_TRUE(screen->_stars[1]->ActiveSelf());
        EXPECT_FALSE(screen->_stars[2]->ActiveSelf());
    }
}

TEST_F(LevelSelectorScene, ExactlyOneLevelButtonIsSelectedAndLockedOnesCannotBeClicked) {
    Load("LevelSelector_Tessik");
    std::vector<View::UI::LevelSelector::LevelComponent*> buttons;
    for (auto* b : world->FindObjectsOfType<View::UI::LevelSelector::LevelComponent>())
        buttons.push_back(b);
    ASSERT_EQ(buttons.size(), 36u);
    int selected = 0;
    for (auto* b : buttons) {
        // A button counts as selected when it wears its selected colour. The second condition
        // leaves out a button whose two colours are the same, since its colour would say nothing
        // about the selection.
        if (b->actionButton->Colors().normalColor == b->_selectedColor &&
            b->_selectedColor != b->_defaultColor)
            ++selected;
        // Without any progress only level 0 is open, so index 5 serves as the example of a locked
        // one: it takes no clicks and shows its lock.
        if (b->LevelIndex() == 5) {
            EXPECT_FALSE(b->actionButton->Interactable());
            EXPECT_TRUE(b->_lockedImage->ActiveSelf());
        }
    }
    EXPECT_EQ(selected, 1);
}

}  // namespace
}  // namespace corvel::testing::progression
