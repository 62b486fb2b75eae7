// The store window and the weapon promotion on the shipped menu: the weighted draw of the
// promotion window, buying a cube pack (paid once, windows closed) and a cancelled purchase (the
// window stays), prices from the store, and the promotion's countdown on real time.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <typeindex>
#include <vector>

#include "Domain/DataAccess/ICurrencyDataAccess.h"
#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "Domain/UseCases/IAP/IPurchaseFulfillment.h"
#include "Installers/HostServices.h"
#include "InterfacesAdapters/IAP/IAPPresenter.h"
#include "InterfacesAdapters/IAP/IAPWeaponPresenter.h"
#include "InterfacesAdapters/WeaponStore/WeaponStoreViewModel.h"
#include "Shared/InjectionReferences.h"
#include "View/UI/IAP/IAPView.h"
#include "View/UI/IAP/IAPWeaponPromoView.h"
#include "common/MenuSession.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/PurchasingStore.h"
#include "platform/ui/Text.h"

using namespace Corvel;
using namespace Corvel::Root::Installers;

namespace corvel::testing::menu {
namespace {

using InterfacesAdapters::IAP::IAPPresenter;
using InterfacesAdapters::IAP::IAPWeaponPresenter;

// Answers each draw with one fixed number, whatever range is asked for, and keeps the upper bound
// it was given, so a test can force a draw and then check its range.
class Scripted final : public Shared::IRandom {
public:
    explicit Scripted(int value) : value(value) {}
    int Range(int minInclusive, int maxExclusive) override {
        // The check sits in the stub, so a draw that starts anywhere but at 0 fails whichever test
        // made it.
        EXPECT_EQ(minInclusive, 0);
        last = maxExclusive;
        return value;
    }
    int value;
    // Stays -1 until the first draw, which tells "not drawn" apart from a real bound.
    int last = -1;
};

TEST(PromotionDraw, WindowsWinTheirRangesOfTheDraw) {
    struct Case {
        std::vector<int> weights;
        int draw;
        int window;
    };
    // A window wins while the draw is not above the running sum of the weights. For 50, 30, 20 the
    // sums are 50, 80 and 100, so draws 0 to 50 give window 0, 51 to 80 window 1 and 81 to 99
    // window 2. The bound is inclusive, so draw 0 goes to the first window even when its weight is
    // 0. An empty list gives -1.
    const Case cases[] = {
        {{50, 30, 20}, 0, 0},  {{50, 30, 20}, 50, 0}, {{50, 30, 20}, 51, 1}, {{50, 30, 20}, 80, 1},
        {{50, 30, 20}, 81, 2}, {{50, 30, 20}, 99, 2}, {{0, 5}, 0, 0},        {{0, 5}, 1, 1},
        {{0, 5}, 4, 1},        {{7}, 6, 0},           {{0, 0}, 0, 0},        {{}, 0, -1},
    };
    for (const Case& c : cases) {
        Scripted random(c.draw);
        EXPECT_EQ(IAPWeaponPresenter::DrawWindow(c.weights, random), c.window)
            << "draw " << c.draw << " over " << c.weights.size() << " weights";
    }
    // The bound is exclusive: with weights adding up to 100 the largest possible draw is 99.
    Scripted random(0);
    IAPWeaponPresenter::DrawWindow({50, 30, 20}, random);
    EXPECT_EQ(random.last, 100) << "the draw is below the total";
}

class StoreWindow : public testing::MenuSession {
protected:
    // The store is reached through the host's services, so a test scripts the same instance that
    // the menu buys from.
    platform::sdk::PurchasingStore& Store() { return *World().Module<HostServices>().purchasing; }
    // Runs a fixed time instead of waiting for a condition, so a purchase has to be through within
    // these seconds.
    bool Settle(double seconds = 3.0) {
        RunFor(seconds);
        return true;
    }
};

TEST_F(StoreWindow, ACubePackPaysOnceAndClosesTheWindowsACancelledOneLeavesItOpen) {
    auto* view = World().FindObjectOfType<View::UI::IAP::IAPView>();
    ASSERT_NE(view, nullptr);
    // Amount and currency code are in two separate labels, and the space before the amount is part
    // of the expected text.
    EXPECT_EQ(view->playPassRelations[1].priceText->GetText(), " 2.49");
    EXPECT_EQ(view->playPassRelations[1].priceTag->GetText(), "USD");
    EXPECT_FALSE(view->_restoreButton->GetGameObject().ActiveSelf()) << "no restore is offered";

    // Balances are compared with this starting value, so the test does not depend on how many
    // cubes the player begins with.
    const int before = Cubes();
    Windows().ShowWindow(typeid(IAPPresenter));
    RunFor(0.6);
    EXPECT_TRUE(view->IsOut());

    // The outcome has to be queued before the press that uses it. It serves one purchase: the
    // second press below has nothing queued and goes through.
    Store().Script().Queue("purchase", platform::sdk::Outcome::Cancel());
    view->_purchaseButton2->Press();
    Settle();
    EXPECT_EQ(Cubes(), before);
    EXPECT_TRUE(Windows().IsFocus(typeid(IAPPresenter)));

    view->_purchaseButton2->Press();  // "iap_cubes7k"
    Settle();
    // The pack pays 10000, so the number in the product id is not the amount. The exact sum also
    // shows that the cancelled purchase added nothing late.
    EXPECT_EQ(Cubes(), before + 10000);
    EXPECT_FALSE(Windows().AnyWindowShow());
    EXPECT_TRUE(Store().Account()->Pending.empty()) << "confirmed once paid";
    RunFor(0.6);
    EXPECT_FALSE(view->IsOut());
}

TEST_F(StoreWindow, TheGoodsOfEachProductAreGrantedOnceAWeaponNeverTwice) {
    auto& goods = App().Resolve<Domain::UseCases::IAP::IPurchaseFulfillment>();
    auto& weapons = App().Resolve<Domain::DataAccess::IWeaponDataAccess>(Shared::InjectionReferences::Weapon);
    // Runs one fulfilment to its end: each pass of the loop first waits for the session's work and
    // then looks at the task, for at most 5 seconds. Running out of time fails the expectation.
    auto fulfill = [&](const std::string& product) {
        auto task = goods.Fulfill(product);
        EXPECT_TRUE(loop.RunUntil(
            [&] {
                session->WaitForWork();
                return task.IsCompleted();
            },
            5.0));
        return task.Result();
    };
    const int cubes = Cubes();
    EXPECT_TRUE(fulfill("iap_cubes7k"));
    EXPECT_EQ(Cubes(), cubes + 10000);

    const std::size_t owned = weapons.GetAllUserWeapons().size();
    // The counts below need a player who does not own this weapon yet, otherwise owned + 1 could
    // not be reached.
    ASSERT_FALSE(weapons.UserWeaponContains("BFG9000"));
    EXPECT_TRUE(fulfill("iap_bfg9000"));
    EXPECT_TRUE(weapons.UserWeaponContains("BFG9000")) << "granted under the catalogue's spelling";
    EXPECT_EQ(weapons.GetAllUserWeapons().size(), owned + 1);
    // An owned weapon still answers true, so the purchase counts as fulfilled, but the list does
    // not grow.
    EXPECT_TRUE(fulfill("iap_bfg9000")) << "handed over again by a restore";
    EXPECT_EQ(weapons.GetAllUserWeapons().size(), owned + 1);

    // An unknown product answers true as well, so the result alone does not prove a grant; the
    // unchanged balance shows that no cubes were paid.
    EXPECT_TRUE(fulfill("iap_nothing_here"));
    EXPECT_EQ(Cubes(), cubes + 10000);
}

TEST_F(StoreWindow, TheWeaponStoresFreeCubesAdvertisementPays400) {
    auto& store = Scene().Resolve<InterfacesAdapters::WeaponStore::WeaponStoreViewModel>();
    const int before = Cubes();
    store.OnAdCubeButtonClicked->Execute();
    // The advertisement and its reward both have to be through within these 5 seconds.
    RunFor(5.0);
    EXPECT_EQ(Cubes(), before + 400);
}

TEST_F(StoreWindow, ThePromotionShowsOneWindowWithACountdownThatClosesIt) {
    const auto views = World().FindObjectsOfType<View::UI::IAP::IAPWeaponPromoView>();
    // Asserted rather than expected, because the next lines index into the list.
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0]->playPassRelations[0].priceText->GetText(), " 4.99");
    // The second price is twice the first: 2 x 4.99 = 9.98.
    EXPECT_EQ(views[0]->playPassRelations[0].priceText2->GetText(), " 9.98");
    // The first menu of the run opens the promotion by itself: start from a closed one.
    Windows().CloseAllWindow();
    RunFor(0.6);

    Windows().ShowWindow(typeid(IAPWeaponPresenter));
    RunFor(0.6);
    View::UI::IAP::IAPWeaponPromoView* shown = nullptr;
    int out = 0;
    // The window is drawn by weight, so the test looks for the view that is out instead of naming
    // one, and counts to be sure that only one came.
    for (auto* v : views) {
        if (v->IsOut()) {
            ++out;
            shown = v;
        }
    }
    ASSERT_EQ(out, 1);
    // Read 0.6 seconds after the show, when the first second is not over; the next reading comes
    // at 1.6 seconds.
    EXPECT_EQ(shown->_timerText->GetText(), "00:50");
    RunFor(1.0);
    EXPECT_EQ(shown->_timerText->GetText(), "00:49");

    // Hiding stops the countdown; showing again starts it from the top.
    Windows().CloseWindow();
    RunFor(2.0);
    EXPECT_EQ(shown->_timerText->GetText(), "00:49");
    Windows().ShowWindow(typeid(IAPWeaponPresenter));
    // Showing again makes a new draw that may pick another view. Without the reset the old pointer
    // would pass the null check below even if no view were out.
    shown = nullptr;
    RunFor(0.6);
    for (auto* v : views)
        if (v->IsOut()) shown = v;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->_timerText->GetText(), "00:50");
    // Together with the 0.6 seconds above this makes 51.1 seconds since the show, just past the 50
    // of the countdown.
    RunFor(50.5);
    EXPECT_EQ(shown->_timerText->GetText(), "00:00");
    EXPECT_FALSE(Windows().AnyWindowShow()) << "the countdown's end closes the promotion";
}

TEST(PromotionTimer, TheTextShowsMinutesAndSeconds) {
    // Through a bare view: only the text is looked at.
    platform::engine::testing::TestWorld w;
    auto& view = w.Add<View::UI::IAP::IAPWeaponPromoView>("Promo");
    auto& text = w.Add<platform::ui::Text>("Timer");
    // The label is wired by hand, as this view does not come from a scene that would do it;
    // SetTimerText writes into it.
    view._timerText = &text;
    // 75 seconds are one minute and 15 seconds, each part padded to two digits.
    view.SetTimerText(75.0f);
    EXPECT_EQ(text.GetText(), "01:15");
    view.SetTimerText(0.0f);
    EXPECT_EQ(text.GetText(), "00:00");
}

}  // namespace
}  // namespace corvel::testing::menu
