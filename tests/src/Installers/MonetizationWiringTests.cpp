// The application's composition of the offerwall, the review prompt, the reminder notification
// and the exit-level and no-lives windows, on the shipped content and the SDK stand-ins: a run
// that reaches the menu has each of them bound, started and registered.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "App/Services/Offerwalls/NoOfferWallsStrategy.h"
#include "App/Services/RateUs/RateUsService.h"
#include "Domain/Services/RateUs/IRateUsService.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "Domain/UseCases/OfferWalls/IOfferWallService.h"
#include "Domain/UseCases/PushNotifications/INotificationService.h"
#include "Installers/AppInstaller.h"
#include "Installers/GameSession.h"
#include "Installers/HostServices.h"
#include "InterfacesAdapters/ExitLevel/ExitLevelPresenter.h"
#include "InterfacesAdapters/NoLivesPlay/NoLivesPlayPresenter.h"
#include "InterfacesAdapters/OfferWalls/IOfferWallStrategy.h"
#include "Shared/GameDefault.h"
#include "View/UI/ExitLevel/ExitLevelView.h"
#include "View/UI/NoLives/NoLivesView.h"
#include "common/TempDir.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"
#include "platform/sdk/NotificationCenter.h"
#include "platform/sdk/ReviewClient.h"
#include "platform/ui/Button.h"

using namespace Corvel;
using namespace Corvel::Root::Installers;

namespace corvel::testing::monetization {
namespace {

TEST(MonetizationWiring, TheMenuRunHasTheOfferwallReviewReminderAndBothWindows) {
    Shared::GameDefault::GameStatus = 0;
    corvel::testing::TempDir data("corvel-monetization-wiring");
    platform::loop::MainLoop loop;
    GameSession session(loop, GameSessionOptions{CORVEL_CONTENT_DIR, data.Path(), std::nullopt, "0.1.100"});
    ASSERT_TRUE(loop.RunUntil(
        [&] {
            session.WaitForWork();
            return session.FirstSceneDone() && Shared::GameDefault::GameStatus == 1;
        },
        60.0));
    ASSERT_EQ(session.FirstSceneError(), "");
    platform::di::Container& c = *session.World().Scenes().ApplicationContainer();
    HostServices& host = session.World().Module<HostServices>();

    // The offerwall shows nothing and answers Ok at once.
    EXPECT_NE(dynamic_cast<App::Services::Offerwalls::NoOfferWallsStrategy*>(
                  &c.Resolve<InterfacesAdapters::OfferWalls::IOfferWallStrategy>()),
              nullptr);
    auto offer = c.Resolve<Domain::UseCases::OfferWalls::IOfferWallService>().ShowOfferWall(
        Shared::AdRewardType::FreeCubes);
    ASSERT_TRUE(offer.IsCompleted());
    EXPECT_EQ(offer.Result(), Shared::RewardedAdStatus::Ok);

    // The reminder's channel was registered by the start step; a request schedules it.
    ASSERT_EQ(host.notifications->Channels().size(), 1u);
    EXPECT_EQ(host.notifications->Channels()[0].Group, "Main");
    c.Resolve<Domain::UseCases::PushNotifications::INotificationService>().CreateNotification();
    loop.RunFor(0.5);
    ASSERT_EQ(host.notifications->Scheduled().size(), 1u);
    EXPECT_EQ(host.notifications->Scheduled()[0].Channel, "0");

    // The review prompt is bound and reaches the review flow.
    auto& rateUs = c.Resolve<Domain::Services::RateUs::IRateUsService>();
    EXPECT_NE(dynamic_cast<App::Services::RateUs::RateUsService*>(&rateUs), nullptr);
    rateUs.ShowRateUs();
    loop.RunFor(2.0);
    EXPECT_EQ(host.review->Calls().Count("Review.LaunchReviewFlow"), 1u);

    // Both windows are registered with the window service, and their authored windows, kept
    // from the start scene into the menu, follow the application's view models.
    platform::engine::World& world = session.World();
    auto* exitView = world.FindObjectOfType<View::UI::ExitLevel::ExitLevelView>(true);
    auto* noLivesView = world.FindObjectOfType<View::UI::NoLives::NoLivesView>(true);
    ASSERT_NE(exitView, nullptr);
    ASSERT_NE(noLivesView, nullptr);
    auto& exitWindow = exitView->GetGameObject();
    auto& noLivesWindow = noLivesView->GetGameObject();
    EXPECT_FALSE(exitWindow.ActiveSelf());
    EXPECT_FALSE(noLivesWindow.ActiveSelf());
    auto& windows = c.Resolve<Domain::Services::WindowService::IWindowService>();
    windows.ShowWindow<InterfacesAdapters::ExitLevel::ExitLevelPresenter>();
    EXPECT_TRUE(c.Resolve<InterfacesAdapters::ExitLevel::ExitLevelViewModel>().Visible->Value());
    EXPECT_TRUE(exitWindow.ActiveSelf());
    windows.CloseAllWindow();
    EXPECT_FALSE(exitWindow.ActiveSelf());
    windows.ShowWindow<InterfacesAdapters::NoLivesPlay::NoLivesPlayPresenter>();
    EXPECT_TRUE(noLivesWindow.ActiveSelf());
    noLivesWindow.GetComponent<View::UI::NoLives::NoLivesView>()->_purchaseButton->Press();
    ASSERT_EQ(world.App().OpenedUrls().size(), 1u);
    EXPECT_EQ(world.App().OpenedUrls()[0], AppInstaller::DefaultLinkToPaidVersion);
    windows.CloseAllWindow();
    Shared::GameDefault::GameStatus = 0;
}

}  // namespace
}  // namespace corvel::testing::monetization
