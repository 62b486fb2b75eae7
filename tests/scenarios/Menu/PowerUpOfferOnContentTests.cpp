// The power-up offer on the shipped content: the icon of the offered power-up, the paused game, a
// watched advertisement handed to the pickup's callback, and an offer closed unanswered.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Domain/UseCases/PowerUp/IPowerUpAd.h"
#include "Shared/InjectionReferences.h"
#include "View/UI/Ads/PowerUpAdView.h"
#include "common/MenuSession.h"
#include "platform/engine/GameObject.h"
#include "platform/loop/MainLoop.h"

using namespace Corvel;
using namespace Corvel::Root::Installers;

namespace corvel::testing::menu {
namespace {

using View::UI::Ads::PowerUpAdView;

// Makes an offer through the application's own use case and plays the player's part by pressing
// the view's buttons. Offer hands over a callback that stores the status in answer, so an empty
// answer means the pickup was never called. Visibility and the loop's time scale, 0 while the
// offer is up and 1 once it is closed, show the rest.
class PowerUpOffer : public testing::MenuSession {
protected:
    void SetUp() override {
        MenuSession::SetUp();
        view = World().FindObjectOfType<PowerUpAdView>(true);
        ASSERT_NE(view, nullptr);
    }
    void Offer(const std::string& name) {
        App()
            .Resolve<Domain::UseCases::PowerUp::IPowerUpAd>(Shared::InjectionReferences::PowerUpAd)
            .CallPowerUpPopUp(name, [this](Shared::RewardedAdStatus s) { answer = s; });
        Step();
    }

    PowerUpAdView* view = nullptr;
    std::optional<Shared::RewardedAdStatus> answer;
};

TEST_F(PowerUpOffer, AWatchedAdvertisementReachesThePickupAndTheOfferShowsTheBoost) {
    Offer("Shield Boost");
    ASSERT_TRUE(view->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(loop.TimeScale(), 0.0f);
    // Compares both ways: the icon named ShieldIcon has to be on and the others off, so a second
    // icon left showing fails too.
    for (const auto& icon : view->_powerUpIcons)
        EXPECT_EQ(icon->ActiveSelf(), icon->Name() == "ShieldIcon") << icon->Name();
    EXPECT_NE(view->_powerUpName->GetText().find("Shield Boost"), std::string::npos);

    view->_viewAdButton->Press();
    RunFor(3.0);
    // Stops here when no answer came, because the next line reads the optional's value.
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, Shared::RewardedAdStatus::Ok);
    EXPECT_TRUE(view->_congratuationsWindow->ActiveSelf());
    EXPECT_FALSE(view->_buffWindow->ActiveSelf());

    view->_closeButtonCongrats->Press();
    Step();
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    EXPECT_EQ(loop.TimeScale(), 1.0f);
}

TEST_F(PowerUpOffer, AnOfferClosedBeforeAnyAdvertisementNeverAnswersThePickup) {
    Offer("Speed Boost");
    view->_closeButton->Press();
    // The same 3 seconds in which a watched advertisement answers in the test above, so a late
    // callback would be caught here.
    RunFor(3.0);
    EXPECT_FALSE(answer.has_value());
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    EXPECT_EQ(loop.TimeScale(), 1.0f);
}

}  // namespace
}  // namespace corvel::testing::menu
