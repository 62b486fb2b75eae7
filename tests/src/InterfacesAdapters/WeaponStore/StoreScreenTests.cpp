// The store's box and pop-up presenters on the real weapon repository and wallet: the display
// states of a box by catalogue display and ownership, and the pop-up's stat bars, costs and texts.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DataAccessWorld.h"
#include "Domain/DataAccess/IIconDataAccess.h"
#include "Domain/Services/Reward/RewardService.h"
#include "Domain/UseCases/WeaponStore/OpenWeaponPopUp.h"
#include "Domain/UseCases/WeaponStore/SendProcessedDataWeaponPopUp.h"
#include "InterfacesAdapters/WeaponStore/WeaponBoxPresenter.h"
#include "InterfacesAdapters/WeaponStore/WeaponPopUpPresenter.h"
#include "Shared/InjectionReferences.h"
#include "View/UI/WeaponStore/WeaponBoxView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "src/Domain/UseCases/WeaponStore/StoreDoubles.h"

namespace corvel::testing::dataaccess {
namespace {

using namespace corvel::testing::store;
namespace ws = Corvel::InterfacesAdapters::WeaponStore;
using Corvel::Entities::WeaponItem;
using Corvel::Entities::WeaponState;
using Corvel::Shared::ItemAttributes;
using Corvel::Shared::WeaponMasterData;
using Refs = Corvel::Shared::InjectionReferences;

// Logs in, preloads and grants BFG9000 and AK47, so each test has owned and unowned weapons side
// by side. The world is declared before the reward service, whose initialisers resolve from it.
class Screens : public ::testing::Test {
protected:
    Screens() {
        EXPECT_TRUE(world.Login());
        world.Preload();
        world.Await(rewards.RewardWeapon({"BFG9000", "AK47"}));
    }
    dd::ICurrencyDataAccess& Wallet() { return world.Resolve<dd::ICurrencyDataAccess>(Refs::Currency); }
    dd::IWeaponDataAccess& Weapons() { return world.Resolve<dd::IWeaponDataAccess>(Refs::Weapon); }
    Corvel::Domain::Services::EventDispatcher::IEventDispatcherService& Bus() {
        return world.Resolve<Corvel::Domain::Services::EventDispatcher::IEventDispatcherService>();
    }

    DataAccessWorld world;
    Corvel::Domain::Services::Reward::RewardService rewards{
        Wallet(), Weapons(), world.Resolve<Corvel::Domain::Services::Host::IUnhandledErrorSink>()};
};

TEST_F(Screens, ABoxShowsPriceOfferColourAndDisplayStateByCatalogueDisplayAndOwnership) {
    struct Case {
        std::string id;
        bool showPrice;
        bool offer;
        int displayState;
    };
    // Ownership hides the price for both kinds of weapon, but only the owned store product goes to
    // display state -1; an owned ordinary weapon stays at 0. The id 3 stands for a slot without a
    // weapon and still shows a price.
    const Case cases[] = {
        {"BFG9000", false, true, -1},          // a store product (display 1, no cube price), owned
        {"LaserPlasmaCannon", true, true, 0},  // the same, not owned
        {"AK47", false, false, 0},             // an ordinary weapon (display 0), owned
        {"M4", true, false, 0},                // display 0, not owned
        {"3", true, false, 0},                 // an empty slot
    };
    for (const Case& c : cases) {
        // A new model for each case, so no value is left over from the one before.
        ws::WeaponBoxViewModel model;
        model.WeaponID->SetValue(c.id);
        ws::WeaponBoxPresenter presenter(model, Weapons(), Bus(), world.Debug());
        presenter.UpdateWeapon(WeaponMasterData(c.id, 4, nullptr, Corvel::Shared::ShardRarity::Epic, false));
        // The id is added to each message because one loop runs all the cases and a bare failure
        // would not tell which one broke.
        EXPECT_EQ(model.ShowPrice->Value(), c.showPrice) << c.id;
        EXPECT_EQ(model.IsIAPOffer->Value(), c.offer) << c.id;
        EXPECT_EQ(model.DisplayState->Value(), c.displayState) << c.id;
        EXPECT_EQ(model.Level->Value(), 4) << c.id;
    }
}

// Two presenters share one bus, so both hear each announcement and each must compare the id with
// its own.
TEST_F(Screens, OnlyTheBoxOfTheAnnouncedWeaponIsSelectedAndSortMovesItFirstAndSelectsIt) {
    ws::WeaponBoxViewModel a;
    ws::WeaponBoxViewModel b;
    a.WeaponID->SetValue("AK47");
    b.WeaponID->SetValue("M4");
    ws::WeaponBoxPresenter pa(a, Weapons(), Bus(), world.Debug());
    ws::WeaponBoxPresenter pb(b, Weapons(), Bus(), world.Debug());
    Bus().Dispatch(Corvel::Domain::UseCases::WeaponStore::OpenWeaponPopUp("AK47"));
    EXPECT_TRUE(a.Selected->Value());
    EXPECT_FALSE(b.Selected->Value());
    // Starts at -1 so that a delivered 0 can be told from no delivery at all.
    int index = -1;
    auto moved = b.SiblingIndex->Subscribe([&](const int& i) { index = i; });
    // The two models know nothing of each other, so a can lose its selection only through the
    // services the presenters share.
    pb.Sort();
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(a.Selected->Value());
    EXPECT_TRUE(b.Selected->Value());
    // An id that belongs to neither box clears the selection instead of leaving the last one
    // standing.
    Bus().Dispatch(Corvel::Domain::UseCases::WeaponStore::OpenWeaponPopUp("Nothing"));
    EXPECT_FALSE(a.Selected->Value());
    EXPECT_FALSE(b.Selected->Value());
}

TEST_F(Screens, ThePopUpFillsBarsCostsAndTextsFromThePublishedWeapon) {
    ws::WeaponPopUpViewModel model;
    Windows windows;
    ws::WeaponPopUpPresenter presenter(model, windows, Bus(), world.Resolve<dd::IIconDataAccess>(Refs::Icon),
                                       Wallet());
    // A Common weapon at level 3: the next upgrade costs 500 cubes and 10 shards (the player's 500 and 10).
    auto weapon = std::make_shared<UserWeapon>(
        WeaponItem("AK47", "AK-47",
                   ItemAttributes(352.35f, 0.2f, 356.65f, 1.8905f, 0, 1.6f, 1, 1500, 10, 20, 30, 0, 0)),
        "inst", WeaponState(1, {}), Corvel::Shared::WeaponModifier());
    // The first flag comes out as Equipped. The bars are fractions, where 1.0 is a full bar.
    Bus().Dispatch(Corvel::Domain::UseCases::WeaponStore::SendProcessedDataWeaponPopUp(weapon, true, false));
    EXPECT_FLOAT_EQ(model.Damage->Value(), 1.0f);
    EXPECT_FLOAT_EQ(model.Range->Value(), 0.5f);
    EXPECT_FLOAT_EQ(model.Reload->Value(), 0.5f);
    EXPECT_FLOAT_EQ(model.Accuracy->Value(), 0.8f);
    // Compared with a tolerance, as the fire rate does not have to land on exactly 0.5.
    EXPECT_NEAR(model.FireRate->Value(), 0.5f, 1e-6f);
    EXPECT_EQ(model.Name->Value(), "AK47");
    EXPECT_EQ(model.Price->Value(), (std::pair<int, std::string>{1500, "ak47"}));
    EXPECT_EQ(model.PriceUpgrade2->Value(), 20);
    EXPECT_TRUE(model.Equipped->Value());

    // Changes the same shared object the pop-up was given, so it has to be published again before
    // the model is read.
    weapon->SetLevel(WeaponState(3, {}));
    Bus().Dispatch(Corvel::Domain::UseCases::WeaponStore::SendProcessedDataWeaponPopUp(weapon, false, false));
    EXPECT_EQ(model.Cost->Value(), (std::pair<float, float>{500.0f, 500.0f}));
    EXPECT_EQ(model.ShardCost->Value(), (std::pair<float, float>{10.0f, 10.0f}));
    // Having exactly the cost is enough: 500 of 500 cubes and 10 of 10 shards.
    EXPECT_TRUE(model.AllowUpgrade->Value());
    // Takes a single cube and leaves the shards alone, so the cubes are the one reason the upgrade
    // is now refused.
    world.Await(Wallet().RemoveCurrency(*Wallet().GetCurrency(CurrencyName::Cube), 1));
    Bus().Dispatch(Corvel::Domain::UseCases::WeaponStore::SendProcessedDataWeaponPopUp(weapon, false, false));
    EXPECT_FALSE(model.AllowUpgrade->Value()) << "499 cubes";

    weapon->SetLevel(WeaponState(12, {}));
    Bus().Dispatch(Corvel::Domain::UseCases::WeaponStore::SendProcessedDataWeaponPopUp(weapon, false, false));
    // At level 12 the preview of the next level has reached the maximum and goes no further.
    EXPECT_EQ(model.NextDamage->Value(), model.MaxDamage->Value());
}

TEST_F(Screens, ALockedLegendaryBoxLooksEpicAndItsOverlayScrollsOnlyOnceTheRarityComesAgainUnlocked) {
    auto& world3d = world.World();
    auto& object = world3d.CreateGameObject("Box");
    auto& borderObject = world3d.CreateGameObject("Border", &object.GetTransform());
    auto& levelObject = world3d.CreateGameObject("Level", &object.GetTransform());
    auto& border = borderObject.AddComponent<platform::ui::Image>();
    auto& level = levelObject.AddComponent<platform::ui::Text>();
    auto& view = object.AddComponent<Corvel::View::UI::WeaponStore::WeaponBoxView>();
    view._border = &border;
    view._levelText = &level;
    // Called by hand, after the border and text are assigned and before Configure, so the view is
    // set up when the first values arrive.
    view.Awake();
    ws::WeaponBoxViewModel model;
    // Lock and rarity are set before Configure, so the view must take over values the model
    // already holds, not only later changes.
    model.IsLocked->SetValue(true);
    model.Rarity->SetValue(Corvel::Shared::ShardRarity::Legendary);
    view.Configure(model);
    EXPECT_EQ(border.color, view._epicColor);
    EXPECT_FALSE(border.GetMaterial()->IsKeywordEnabled("OVERLAY_ON"));
    EXPECT_EQ(level.GetText(), "LEVEL ??");
    // Unlocking alone turns the overlay on and shows the level. The test never sets Level, so the
    // 1 comes from the model's initial state.
    model.IsLocked->SetValue(false);
    EXPECT_TRUE(border.GetMaterial()->IsKeywordEnabled("OVERLAY_ON"));
    EXPECT_EQ(level.GetText(), "LEVEL 1");
    EXPECT_FALSE(view.IsScrolling()) << "the scroll waits for the rarity to be delivered again";
    // The detour through Epic makes the second Legendary a real change of value, which delivers
    // the rarity again, this time unlocked.
    model.Rarity->SetValue(Corvel::Shared::ShardRarity::Epic);
    model.Rarity->SetValue(Corvel::Shared::ShardRarity::Legendary);
    EXPECT_TRUE(view.IsScrolling());
    // White in place of the epic colour the locked box had.
    EXPECT_EQ(border.color, glm::vec4(1.0f));
}

}  // namespace
}  // namespace corvel::testing::dataaccess
