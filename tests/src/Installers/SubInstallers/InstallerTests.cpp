// The progression bindings composed as the game composes them: the app-wide daily reward, and a
// level scene's reward screen reached through the interface the level's manager calls.

#include <gtest/gtest.h>

#include "App/Services/Achievements/AchievementsDataService.h"
#include "Domain/UseCases/RewardScreen/IRewardScreenServices.h"
#include "Installers/AchievementsInstaller.h"
#include "Installers/GameRegistration.h"
#include "Installers/SubInstallers/ProgressionInstaller.h"
#include "Installers/SubInstallers/RewardScreenInstaller.h"
#include "InterfacesAdapters/DailyReward/LogRewardPresenter.h"
#include "InterfacesAdapters/RewardScreen/RewardScreenViewModel.h"
#include "Shared/InjectionReferences.h"
#include "common/LocalSettingsDouble.h"
#include "common/TempDir.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/Errors.h"
#include "platform/engine/World.h"
#include "src/InterfacesAdapters/ProgressionDoubles.h"

using namespace Corvel;
using namespace Corvel::Root::Installers;
using namespace Corvel::Root::Installers::SubInstallers;

namespace corvel::testing::progression {
namespace {

// Holds the doubles behind the app-wide services. The test reads its results back from these same
// members after the run, so the struct has to be declared before the world and container that use
// it, and so outlive them.
struct AppParts {
    corvel::testing::Windows windows;
    corvel::testing::LevelProgressDouble levels;
    corvel::testing::RewardServiceDouble rewards;
    corvel::testing::LeaderboardDouble leaderboards;
    corvel::testing::AnalyticsDouble analytics;
    corvel::testing::AdsDouble ads;
    corvel::testing::SceneLoaderDouble scenes;
    corvel::testing::LocalSettingsDouble local;
    corvel::testing::IconsDouble icons;
    corvel::testing::NotificationDouble notifications;
    corvel::testing::TempDir folder;
    // Built from the folder's path, so folder must stay declared above it: members are initialised
    // in declaration order.
    platform::engine::Preferences preferences{folder.Path(), "player"};
    platform::loop::ManualCalendarClock calendar;

    // Registers the doubles under the interfaces the progression bindings ask for. Level data and
    // icons are bound under an id, so those ids have to match the ones used where they are
    // injected.
    void Bind(platform::di::Container& c) {
        using Refs = Shared::InjectionReferences;
        c.Bind<Domain::Services::WindowService::IWindowService>().FromInstance(windows.service);
        c.Bind<Domain::Services::Debug::IDebugService>().FromInstance(windows.debug);
        c.Bind<Domain::DataAccess::ILevelDataAccess>().WithId(Refs::LevelDataService).FromInstance(levels);
        c.Bind<Domain::Services::Reward::IRewardService>().FromInstance(rewards);
        c.Bind<Domain::UseCases::Leaderboards::ILeaderboardService>().FromInstance(leaderboards);
        c.Bind<Domain::UseCases::Analytics::IAnalyticsService>().FromInstance(analytics);
        c.Bind<Domain::UseCases::Ads::IAdService>().FromInstance(ads);
        c.Bind<Domain::UseCases::SceneLoader::ISceneLoader>().FromInstance(scenes);
        c.Bind<Domain::DataAccess::ILocalDataAccess>().FromInstance(local);
        c.Bind<Domain::DataAccess::IIconDataAccess>().WithId(Refs::Icon).FromInstance(icons);
        c.Bind<Domain::UseCases::PushNotifications::INotificationService>().FromInstance(notifications);
        c.BindInstance(preferences);
        c.Bind<platform::loop::ICalendarClock>().FromInstance(calendar);
    }
};

// Joins an app container and a scene container as a running level would, then follows one finished
// level through payment, save, leaderboard post and scene change.
TEST(ProgressionBindings, AFinishedLevelReachesTheRewardScreenWhichPaysSavesPostsAndContinues) {
    AppParts parts;
    platform::engine::testing::TestWorld::Options options;
    // Captures parts by reference, so the same doubles the installer binds are the ones checked at
    // the end.
    options.appInstaller = [&parts](platform::di::Container& c) {
        parts.Bind(c);
        ProgressionInstaller::InstallDailyReward(c);
    };
    platform::engine::testing::TestWorld world{options};
    // The scene container takes the app container as its parent, so the reward screen's bindings
    // can reach the doubles bound there. It is declared after the world and therefore destroyed
    // before it.
    platform::di::Container scene{*world.AppContainer()};
    scene.BindInstance(world.GetWorld());
    RewardScreenInstaller::InstallBindings(scene);
    scene.Build();

    auto& screen = scene.Resolve<Domain::UseCases::RewardScreen::IRewardScreenServices>();
    screen.ShowRewardScreen();
    // The screen is shown first and receives the level's data second. The single 30-cube entry is
    // what leads to the one currency grant counted below.
    screen.SetFinishedLevelData(
        "", "", Shared::MakeRecordList<Shared::LevelRewardData>({{Shared::CurrencyName::Cube, 30}}),
        std::nullopt, Shared::LevelManagerXPData(1, 100, 0, 0, 0, 50, 0, 0, 0, 400));
    // Scaled time is stopped before the two seconds run, so the screen has to finish its payout
    // and score without depending on the time scale.
    world.Loop().SetTimeScale(0.0f);
    world.RunFor(2.0);
    auto& vm = scene.Resolve<InterfacesAdapters::RewardScreen::RewardScreenViewModel>();
    EXPECT_EQ(vm.FinalScore->Value(), 250);  // 100 + 50 + 400 x 0.25
    // Exact counts, so a payout, save or post made twice fails here as surely as a missing one.
    EXPECT_EQ(parts.rewards.currencies.size(), 1u);
    EXPECT_EQ(parts.levels.saves.size(), 1u);
    EXPECT_EQ(parts.leaderboards.posts.size(), 1u);
    vm.Continue->Execute();
    // Asserted rather than expected, because the next line reads element 0.
    ASSERT_EQ(parts.scenes.loads.size(), 1u);
    EXPECT_EQ(parts.scenes.loads[0].scene, "LevelSelector_TESSIK");

    // The daily reward window is registered app-wide and opens once a day.
    parts.windows.service.ShowWindow<InterfacesAdapters::DailyReward::LogRewardPresenter>();
    // Resolved from the app container, not the scene, since InstallDailyReward put its bindings
    // there.
    EXPECT_TRUE(world.AppContainer()
                    ->Resolve<InterfacesAdapters::DailyReward::LogRewardViewModel>()
                    .Visible->Value());
}

// With no achievements set, the list must still be bound and resolve as empty, instead of failing
// the resolve.
TEST(ProgressionBindings, AnEmptyAchievementListBindsAnEmptyCatalogueInput) {
    platform::engine::testing::TestWorld::Options options;
    options.setup = [](platform::engine::World& w) { RegisterGameTypes(w); };
    platform::engine::testing::TestWorld world{options};
    auto& holder = world->CreateGameObject("Achievements");
    // The component is freshly added and nothing is assigned to it, which is what gives the empty
    // list.
    auto& installer = holder.AddComponent<::AchievementsInstaller>();
    {
        // This container is made from the loop alone, with no app parent, so the installer's list
        // has to resolve without the app-wide services.
        platform::di::Container scene{world.Loop()};
        installer.InstallBindings(scene);
        scene.Build();
        EXPECT_TRUE(scene.Resolve<App::Services::Achievements::AchievementsPropertiesList>().assets.empty());
    }
}

}  // namespace
}  // namespace corvel::testing::progression
