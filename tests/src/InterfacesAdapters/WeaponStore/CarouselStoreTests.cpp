// The carousel store, which no installer binds: its controller on the real data layer with the box
// data of the test doubles. The centred weapon's buttons, paging by swipe, buying (with the price
// given back when the grant fails), buying a modifier, and a centred index with no weapon.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DataAccessWorld.h"
#include "Domain/DataAccess/IInventoryDataAccess.h"
#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Domain/DataAccess/ITitleDataAccess.h"
#include "Domain/Services/Input/Swipe.h"
#include "Domain/Services/Reward/RewardService.h"
#include "Domain/Services/Serializer/ISerializer.h"
#include "Domain/UseCases/WeaponStore/OpenWeaponPopUp.h"
#include "InterfacesAdapters/WeaponStore/WeaponStoreControllerTessik.h"
#include "Shared/GameDefault.h"
#include "Shared/InjectionReferences.h"
#include "View/UI/WeaponStore/WeaponStoreTessikStyleView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "src/Domain/UseCases/WeaponStore/StoreDoubles.h"

namespace corvel::testing::dataaccess {
namespace {

using namespace corvel::testing::store;
using Corvel::InterfacesAdapters::WeaponStore::WeaponStoreControllerTessik;
using Corvel::InterfacesAdapters::WeaponStore::WeaponStoreViewModel;
using Refs = Corvel::Shared::InjectionReferences;
using Flags = WeaponStoreViewModel::Flags;

// Answers at once inside Show, so the code that asked for an ad has its result before Show
// returns. The reward type is ignored, and a test can set answer beforehand to try another
// outcome.
class Ads final : public Corvel::Domain::UseCases::Ads::IShowRewardedAd {
public:
    void Show(std::function<void(Corvel::Shared::RewardedAdStatus)> callback,
              Corvel::Shared::AdRewardType) override {
        callback(answer);
    }
    Corvel::Shared::RewardedAdStatus answer = Corvel::Shared::RewardedAdStatus::Ok;
};

// Satisfies the controller's constructor with a pointer that never moves: each query returns a
// value-initialised result. The swipes in these tests come as Swipe signals on the bus, not from
// this object.
class NoInput final : public Corvel::Domain::Services::Input::IInputHandler {
public:
    void Disable() override {}
    void Enable() override {}
    glm::vec2 GetPosition() override { return {}; }
    glm::vec2 GetDelta() override { return {}; }
    glm::vec2 GetDeltaHold() override { return {}; }
    glm::vec3 GetDragValue() override { return {}; }
    glm::vec3 GetWorldPosition() override { return {}; }
    glm::vec2 GetStartWorldPosition() override { return {}; }
    glm::vec2 GetStartPosition() override { return {}; }
    Corvel::Shared::TouchDirection GetTemporalSwipe() override { return {}; }
    glm::vec2 GetLeftJoystick() override { return {}; }
    glm::vec2 GetRightJoystick() override { return {}; }
};

class Carousel : public ::testing::Test {
protected:
    // Brings the world to the state the tests start from. The order counts: the session and
    // preloaded data come first, then the initial weapons go into local data, then the inventory
    // is built, and only then are weapons granted and boxes made from the catalogue.
    Carousel() {
        EXPECT_TRUE(world.Login());
        world.Preload();
        world.Resolve<dd::ILocalDataAccess>().RestoreDataWeapon(
            world.Resolve<dd::ITitleDataAccess>().GetInitialWeapons());
        Inventory().InitWeapons();
        // AK47 is owned from here on, which the modifier test needs, while Axe stays unowned so
        // that it can be bought.
        world.Await(realRewards.RewardWeapon({"GunGlock", "AK47"}));
        boxes.weapons = &RealWeapons();
        for (const auto& weapon : RealWeapons().GetAllWeapons())
            world.Await(boxes.AddWeapon(weapon));
        // Subscribed before a test calls Make, so an announcement raised while the controller is
        // being built is kept too; the first test reads exactly that one. The static_cast relies
        // on the subscription being for this one signal type.
        Bus().Subscribe<Corvel::Domain::UseCases::WeaponStore::OpenWeaponPopUp>(
            Corvel::Domain::Services::EventDispatcher::SignalDelegate(
                std::function<void(const Corvel::Domain::Services::EventDispatcher::ISignal&)>(
                    [this](const auto& s) {
                        announced.push_back(
                            static_cast<const Corvel::Domain::UseCases::WeaponStore::OpenWeaponPopUp&>(s)
                                .WeaponID);
                    })));
    }

    dd::ICurrencyDataAccess& RealWallet() { return world.Resolve<dd::ICurrencyDataAccess>(Refs::Currency); }
    dd::IWeaponDataAccess& RealWeapons() { return world.Resolve<dd::IWeaponDataAccess>(Refs::Weapon); }
    dd::IInventoryDataAccess& Inventory() { return world.Resolve<dd::IInventoryDataAccess>(); }
    Corvel::Domain::Services::EventDispatcher::IEventDispatcherService& Bus() {
        return world.Resolve<Corvel::Domain::Services::EventDispatcher::IEventDispatcherService>();
    }
    // Dereferences the lookup directly, so the cube currency must already be loaded; the
    // constructor's Preload comes before any use.
    int Cubes() { return RealWallet().GetCurrency(CurrencyName::Cube)->Amount; }
    // Reaches the wanted balance through the wallet's own add and remove calls, by the difference.
    // From 500, SetCubes(150) removes 350, and SetCubes(700) after that adds 550; an equal amount
    // touches nothing.
    void SetCubes(int amount) {
        const int now = Cubes();
        if (amount > now) world.Await(RealWallet().AddCurrency(CurrencyName::Cube, amount - now));
        if (amount < now)
            world.Await(
                RealWallet().RemoveCurrency(*RealWallet().GetCurrency(CurrencyName::Cube), now - amount));
    }
    // Built by each test rather than by the fixture's constructor, so the data is complete first.
    // The controller is a local of the test body and is therefore destroyed before the fixture
    // members it was given by reference.
    std::unique_ptr<WeaponStoreControllerTessik> Make() {
        return std::make_unique<WeaponStoreControllerTessik>(
            model, rewards, ads, RealWallet(), RealWeapons(),
            world.Resolve<Corvel::Domain::Services::Serializer::ISerializer>(Refs::EngineJson), boxes,
            Inventory(), Bus(), input, world.Debug(), windows);
    }
    // An unknown id gives the size of the list, not -1, which is an index with no weapon behind
    // it. The ids the tests pass must therefore be in the store.
    int IndexOf(const WeaponStoreControllerTessik& c, const std::string& id) {
        const auto& w = c.Weapons();
        return static_cast<int>(std::find_if(w.begin(), w.end(), [&](const auto& i) { return i.Id == id; }) -
                                w.begin());
    }

    // Must stay the first member: the initialisers of realRewards below already resolve services
    // from it.
    DataAccessWorld world;
    Corvel::Domain::Services::Reward::RewardService realRewards{
        RealWallet(), RealWeapons(), world.Resolve<Corvel::Domain::Services::Host::IUnhandledErrorSink>()};
    // Wraps the real service, so grants reach the real repository unless a test sets failGrant.
    Rewards rewards{realRewards};
    RecordingBoxes boxes;
    Ads ads;
    NoInput input;
    Windows windows;
    WeaponStoreViewModel model;
    // Weapon ids in the order they were announced, the newest at the back.
    std::vector<std::string> announced;
};

TEST_F(Carousel, TheThirdStoreWeaponIsCentredAtFirstAndOffersAreLeftOut) {
    auto controller = Make();
    const auto& weapons = controller->Weapons();
    // Fatal on failure, because weapons[2] is read below.
    ASSERT_GE(weapons.size(), 3u);
    // Compares neighbours to show that prices never rise along the row. Starting at 1 keeps i - 1
    // valid, and equal prices pass.
    for (std::size_t i = 1; i < weapons.size(); ++i)
        EXPECT_GE(weapons[i - 1].Attributes.pricew, weapons[i].Attributes.pricew);
    for (const auto& w : weapons)
        EXPECT_NE(w.Attributes.display, -1);
    // Stops the test before back() would be called on an empty vector.
    ASSERT_FALSE(announced.empty());
    EXPECT_EQ(announced.back(), weapons[2].Id);
    EXPECT_EQ(model.WeaponButtons->Value(), (Flags{true, false, false, false})) << "500 cubes, not owned";
}

TEST_F(Carousel, TheButtonsFollowFixedCubeThresholdsNotThePrice) {
    auto controller = Make();
    SetCubes(150);
    // SetCubes goes straight to the wallet, so the model is told to refresh. With 150 cubes even
    // the first flag, true at 500, is off.
    model.UpdateData->Execute();
    EXPECT_EQ(model.WeaponButtons->Value(), (Flags{false, false, false, false}));
    SetCubes(700);
    // Here the change of index takes the place of UpdateData, and it also moves from an unowned
    // weapon to an owned one.
    model.CurrentWeaponIndex->SetValue(IndexOf(*controller, "AK47"));
    EXPECT_EQ(model.WeaponButtons->Value(), (Flags{false, true, true, true})) << "owned, 700 cubes";
    EXPECT_EQ(model.ModifierButtonVisible->Value(), (Flags{true, true, true, false}));
}

// Counts the model's scroll commands, so no view is needed. Up must leave both counters at 1.
TEST_F(Carousel, SwipesPageLeftAndRightAndOtherDirectionsAreIgnored) {
    auto controller = Make();
    int left = 0;
    int right = 0;
    auto a = model.ScrollLeft->Subscribe([&] { ++left; });
    auto b = model.ScrollRight->Subscribe([&] { ++right; });
    Bus().Dispatch(Corvel::Domain::Services::Input::Swipe(Corvel::Shared::TouchDirection::Left));
    Bus().Dispatch(Corvel::Domain::Services::Input::Swipe(Corvel::Shared::TouchDirection::Right));
    Bus().Dispatch(Corvel::Domain::Services::Input::Swipe(Corvel::Shared::TouchDirection::Up));
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
    // The controller object is still alive after this, so the silence that follows comes from
    // Dispose and not from the destructor.
    controller->Dispose();
    Bus().Dispatch(Corvel::Domain::Services::Input::Swipe(Corvel::Shared::TouchDirection::Left));
    EXPECT_EQ(left, 1) << "a disposed carousel hears no swipe";
}

TEST_F(Carousel, BuyingTheCentredWeaponTakesItsPriceGrantsAndEquipsIt) {
    auto controller = Make();
    model.CurrentWeaponIndex->SetValue(IndexOf(*controller, "Axe"));
    model.OnPurchaseWeaponButtonClicked->Execute();
    // The click only starts the purchase; its asynchronous steps must finish before the wallet and
    // inventory are read.
    world.Settle();
    // The starting 500 cubes less a price of 300.
    EXPECT_EQ(Cubes(), 200);
    EXPECT_TRUE(RealWeapons().UserWeaponContains("Axe"));
    const auto slots = Inventory().GetEquippedUserWeapons();
    // The bought weapon is expected in the last equipped slot.
    EXPECT_EQ(slots.back(), "Axe");
}

TEST_F(Carousel, AFailedGrantGivesTheCubesBack) {
    auto controller = Make();
    model.CurrentWeaponIndex->SetValue(IndexOf(*controller, "Axe"));
    // Set before the click, since the grant runs as part of the purchase.
    rewards.failGrant = true;
    model.OnPurchaseWeaponButtonClicked->Execute();
    world.Settle();
    // The starting balance again: the 300 cubes for the axe are not lost.
    EXPECT_EQ(Cubes(), 500);
    EXPECT_FALSE(RealWeapons().UserWeaponContains("Axe"));
}

TEST_F(Carousel, BuyingAModifierTakesItsPriceAndStoresItOnTheWeapon) {
    auto controller = Make();
    SetCubes(700);
    model.CurrentWeaponIndex->SetValue(IndexOf(*controller, "AK47"));
    // Read before the purchase, so the expected balance does not depend on what the purchase
    // changes on the weapon.
    const int price = RealWeapons().GetUserWeapon("AK47")->GetPriceM1();
    model.ModifierButtonClicked->Execute(0);
    world.Settle();
    EXPECT_EQ(Cubes(), 700 - price);
    const auto weapon = RealWeapons().GetUserWeapon("AK47");
    const std::string first = RealWeapons().GetModifiersId().at(0);
    // Searches within the stored text instead of comparing all of it, so other content beside the
    // first modifier's id does not matter.
    EXPECT_NE(weapon->GetCustomData().at("modifierID").find(first), std::string::npos);
    EXPECT_EQ(model.ModifierButtonVisible->Value()[0], false) << "a bought modifier's button hides";
}

TEST_F(Carousel, ACentredIndexWithoutAWeaponChangesNothingAndButtonsDoNothing) {
    auto controller = Make();
    const Flags before = model.WeaponButtons->Value();
    const std::size_t announcedBefore = announced.size();
    // Far past the end of the list. The flags and the announcements must stay as they were for the
    // last valid weapon.
    model.CurrentWeaponIndex->SetValue(99);
    EXPECT_EQ(model.WeaponButtons->Value(), before);
    EXPECT_EQ(announced.size(), announcedBefore);
    EXPECT_TRUE(world.Debug().Contains("Not Weapon Box Found"));
    // The commands are executed although nothing is centred, and the full 500 cubes show that
    // neither one charged.
    model.OnPurchaseWeaponButtonClicked->Execute();
    model.ModifierButtonClicked->Execute(0);
    world.Settle();
    EXPECT_EQ(Cubes(), 500);
}

// The carousel view on its own: five anchors, six boxes; a scroll moves the row one place at
// 1 / scrollTime local units a second and then centres the next box; the ends do not scroll.
TEST_F(Carousel, TheViewScrollsOnePlaceAtItsSpeedAndStopsAtTheEnds) {
    auto& w = world.World();
    auto& root = w.CreateGameObject("Carousel");
    root.AddComponent<platform::ui::RectTransform>();
    auto& view = root.AddComponent<Corvel::View::UI::WeaponStore::WeaponStoreTessikStyleView>();
    // 1 / 0.5 gives 2 units a second, so one place, which is one unit wide here, takes half a
    // second.
    view.scrollTime = 0.5f;
    auto& container = w.CreateGameObject("Container", &root.GetTransform());
    view._weaponContainer = &container.AddComponent<platform::ui::RectTransform>();
    for (int i = 0; i < 5; ++i) {
        auto& anchor = w.CreateGameObject("Anchor" + std::to_string(i), &container.GetTransform());
        auto& rect = anchor.AddComponent<platform::ui::RectTransform>();
        // Anchors 0 to 4 stand at x = -2, -1, 0, 1 and 2, so anchor 2 is the centre.
        anchor.GetTransform().SetLocalPosition(glm::vec3(static_cast<float>(i - 2), 0.0f, 0.0f));
        view._weaponView.emplace_back(&rect);
    }
    // The window stays hidden, so no transition runs.
    struct NoFade final : Corvel::View::Transitions::ITransition {
        Task<> Execute(platform::ui::RectTransform&, glm::vec2, glm::vec2, float) override { co_return; }
    } fade;
    // The view gets its model here, so this must come before the boxes are sent through
    // SetOnColumn.
    view.Configure(model, fade, fade);
    // Hides the fixture's member of the same name; these are bare engine objects, indexed in the
    // order the view receives them.
    std::vector<platform::engine::GameObject*> boxes;
    for (int i = 0; i < 6; ++i) {
        auto& box = w.CreateGameObject("Box" + std::to_string(i));
        box.AddComponent<platform::ui::RectTransform>();
        boxes.push_back(&box);
        model.SetOnColumn->Execute({&box, 0});
    }
    EXPECT_EQ(boxes[2]->GetTransform().LocalPosition().x, 0.0f) << "box 2 starts in the centre";
    EXPECT_EQ(boxes[5]->GetTransform().LocalPosition().x, 2.0f) << "boxes beyond wait on the far right";

    model.ScrollLeft->Execute();
    EXPECT_TRUE(view.scrolling);
    model.ScrollLeft->Execute();  // dropped while scrolling
    world.RunFrames(120);
    EXPECT_FALSE(view.scrolling);
    // One step from 2, not two: had the second command been queued, this would be 4.
    EXPECT_EQ(view.CurrentIndex(), 3);
    EXPECT_EQ(model.CurrentWeaponIndex->Value(), 3);
    EXPECT_NEAR(boxes[3]->GetTransform().LocalPosition().x, 0.0f, 1e-4f);

    // From 3, two scrolls reach box 5 and the other three must change nothing. The frames in
    // between let each scroll end, since a command during a scroll is dropped.
    for (int i = 0; i < 5; ++i) {
        model.ScrollLeft->Execute();
        world.RunFrames(120);
    }
    EXPECT_EQ(view.CurrentIndex(), 5) << "the last box does not scroll on";
    // Five scrolls lead from 5 back to 0, and three more press against the first box.
    for (int i = 0; i < 8; ++i) {
        model.ScrollRight->Execute();
        world.RunFrames(120);
    }
    EXPECT_EQ(view.CurrentIndex(), 0) << "nor the first back";
}

}  // namespace
}  // namespace corvel::testing::dataaccess
