// The weapon store on the shipped content, as a player uses it: the whole start-up to the menu
// scene on the embedded backend and virtual time, then the store window opened, a weapon bought
// with cubes, upgraded, equipped into a slot, with the currency bar following.

#include <gtest/gtest.h>

#include <string>

#include "App/Services/Instantiator/WeaponBoxFactory.h"
#include "Domain/DataAccess/ICurrencyDataAccess.h"
#include "Domain/DataAccess/IInventoryDataAccess.h"
#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Domain/Services/Reward/IRewardService.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "Installers/GameSession.h"
#include "InterfacesAdapters/WeaponStore/WeaponPopUpPresenter.h"
#include "InterfacesAdapters/WeaponStore/WeaponPopUpViewModel.h"
#include "InterfacesAdapters/WeaponStore/WeaponStorePresenter.h"
#include "InterfacesAdapters/WeaponStore/WeaponStoreSolvaneController.h"
#include "Shared/GameDefault.h"
#include "Shared/InjectionReferences.h"
#include "common/TempDir.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace Corvel;
using namespace Corvel::Root::Installers;

namespace corvel::testing::store {
namespace {

using Refs = Shared::InjectionReferences;
using Shared::CurrencyName;

// The fixture starts a whole game session on a fresh data folder and drives it by stepping the
// loop. The tests press real buttons and read the results back from scene objects and data access
// services. Scene() and App() ask the session for its containers at each call, so a lookup follows
// the scene that is active then.
class StoreRoad : public ::testing::Test {
protected:
    // GameStatus is static and outlives a test. The comma expression sets it to 0 and still yields
    // the loop, so the reset is done before the session's constructor runs. A 1 left from an
    // earlier test would otherwise meet half of the start-up wait at once.
    StoreRoad()
        : data("corvel-store-road"),
          session((Shared::GameDefault::GameStatus = 0, loop),
                  GameSessionOptions{CORVEL_CONTENT_DIR, data.Path(), std::nullopt, "0.1.100"}) {}
    ~StoreRoad() override { Shared::GameDefault::GameStatus = 0; }

    // Each check first lets the session wait for its work, then asks done(). The result is the
    // loop's own, so a caller that depends on the condition has to assert it.
    bool RunUntil(const std::function<bool()>& done, double limit = 60.0) {
        return loop.RunUntil(
            [&] {
                session.WaitForWork();
                return done();
            },
            limit);
    }
    // The limit is one second longer than the wait, so the clock condition ends the run and not
    // the limit: Run(0.5) ends 0.5 after the start, with a limit of 1.5.
    void Run(double seconds) {
        const double end = loop.RealTime() + seconds;
        RunUntil([&] { return loop.RealTime() >= end; }, seconds + 1.0);
    }
    platform::di::Container& Scene() { return *session.World().Scenes().ActiveSceneContainer(); }
    platform::di::Container& App() { return *session.World().Scenes().ApplicationContainer(); }
    Domain::DataAccess::ICurrencyDataAccess& Wallet() {
        return App().Resolve<Domain::DataAccess::ICurrencyDataAccess>(Refs::Currency);
    }
    Domain::DataAccess::IWeaponDataAccess& Weapons() {
        return App().Resolve<Domain::DataAccess::IWeaponDataAccess>(Refs::Weapon);
    }
    int Cubes() { return Wallet().GetCurrency(CurrencyName::Cube)->Amount; }
    // Throws instead of returning null, so a renamed or missing object fails the test with its
    // path in the message. The path starts below MainMenu; a missing menu gives the same error.
    platform::engine::GameObject& Find(const std::string& path) {
        // Under the menu's canvas, inactive objects included.
        platform::engine::GameObject* menu = session.World().Find("MainMenu");
        platform::engine::Transform* found = menu ? menu->GetTransform().Find(path) : nullptr;
        if (found == nullptr) throw std::runtime_error("no object " + path);
        return found->GetGameObject();
    }
    // The name may itself be a path below the store, such as "Filters/Melee".
    platform::engine::Transform& Child(const std::string& store, const std::string& name) {
        platform::engine::Transform* t = Find(store).GetTransform().Find(name);
        if (t == nullptr) throw std::runtime_error("no child " + name);
        return *t;
    }
    // The grid box that shows the weapon.
    platform::engine::GameObject* BoxOf(const std::string& weaponId) {
        // A box view knows only its instance id. The weapon it shows is found through the scene's
        // presenters, whose view model holds the weapon id.
        auto& presenters = Scene().Resolve<App::Services::Instantiator::WeaponBoxPresenters>();
        for (platform::engine::Transform* box : Child("WeaponStore", "Grid").Children()) {
            auto* view = box->GetGameObject().GetComponent<InterfacesAdapters::WeaponStore::IWeaponBox>();
            if (view && presenters.Get(view->BoxInstanceID())->ViewModel().WeaponID->Value() == weaponId)
                return &box->GetGameObject();
        }
        // Null means that no box shows the weapon; callers assert on it before they press the box.
        return nullptr;
    }
    void Press(platform::engine::GameObject& object) { object.GetComponent<platform::ui::Button>()->Press(); }

    // The order of these three matters: the session is built from the folder and the loop, and
    // members are destroyed in reverse, so both outlive it.
    corvel::testing::TempDir data;
    platform::loop::MainLoop loop;
    GameSession session;
};

TEST_F(StoreRoad, APlayerOpensTheStoreBuysUpgradesAndEquipsAWeaponAndSeesTheBalancesChange) {
    // The scene name alone is not enough: the start-up must also have set GameStatus to 1.
    ASSERT_TRUE(RunUntil([&] {
        return Shared::GameDefault::GameStatus == 1 && session.World().Scenes().ActiveSceneName() == "Main";
    }));
    Run(1.0);
    EXPECT_FALSE(Find("WeaponStore").ActiveSelf()) << "the store starts closed";
    EXPECT_EQ(Child("WeaponStore", "Grid").ChildCount(), Shared::GameDefault::GetStoreWeapons().size());
    EXPECT_EQ(Child("WeaponStore", "Slots").ChildCount(), 6u);

    // A reward of cubes, then the store from the window service, as the footer opens it.
    App()
        .Resolve<Domain::Services::Reward::IRewardService>()
        .RewardCurrency({{CurrencyName::Cube, 5000}})
        .Forget();
    // The reward was started without waiting for its result, so the loop must run before the
    // balance is read.
    Run(0.5);
    // The baseline already holds the 5000 cubes. Later balances are checked as differences from
    // it, so the test does not depend on what a new player starts with.
    const int cubes = Cubes();
    App()
        .Resolve<Domain::Services::WindowService::IWindowService>()
        .ShowWindow<InterfacesAdapters::WeaponStore::WeaponStorePresenter>();
    Run(1.0);
    EXPECT_TRUE(Find("WeaponStore").ActiveInHierarchy());

    // The Melee filter leaves the melee column and the offer-coloured boxes; All shows every box again.
    auto& presenters = Scene().Resolve<App::Services::Instantiator::WeaponBoxPresenters>();
    // What should be shown is worked out from each box's view model, not from a list of weapons,
    // so new content needs no change here. With meleeOnly false every box is expected. With it
    // true, a box that is not melee stays only if its DisplayState is not 0.
    const auto shownBoxes = [&](bool meleeOnly) {
        for (platform::engine::Transform* box : Child("WeaponStore", "Grid").Children()) {
            auto* view = box->GetGameObject().GetComponent<InterfacesAdapters::WeaponStore::IWeaponBox>();
            auto& model = presenters.Get(view->BoxInstanceID())->ViewModel();
            const bool expected = !meleeOnly || model.AmmoType->Value() == Shared::AmmoType::Melee ||
                                  model.DisplayState->Value() != 0;
            EXPECT_EQ(box->GetGameObject().ActiveSelf(), expected) << model.WeaponID->Value();
        }
    };
    // The boxes are checked right after the press with no run between, so the filter has to take
    // effect within the press itself.
    Press(Child("WeaponStore", "Filters/Melee").GetGameObject());
    shownBoxes(true);
    Press(Child("WeaponStore", "Filters/All").GetGameObject());
    shownBoxes(false);

    // Buy TommyGun (3200 cubes, not owned).
    platform::engine::GameObject* tommy = BoxOf("TommyGun");
    ASSERT_NE(tommy, nullptr);
    // Pressing a box selects its weapon, and Buy has no weapon of its own to name. The selection
    // is therefore checked before Buy is pressed.
    Press(*tommy);
    EXPECT_EQ(
        Scene().Resolve<InterfacesAdapters::WeaponStore::WeaponStoreSolvaneController>().SelectedWeaponID(),
        "TommyGun");
    Press(Child("WeaponStore", "Buy").GetGameObject());
    Run(1.0);
    EXPECT_TRUE(Weapons().UserWeaponContains("TommyGun"));
    EXPECT_EQ(Cubes(), cubes - 3200);
    // The bar is compared with the same figure as the wallet, so a purchase that is stored but not
    // shown fails here.
    EXPECT_EQ(Find("CurrencyBar/Cubes").GetComponent<platform::ui::Text>()->GetText(),
              std::to_string(cubes - 3200));

    // Upgrade it from its detail pop-up (50 cubes and no shards for a Rare weapon at level 1); the
    // confirmed upgrade closes the pop-up and leaves the store open.
    Press(*tommy);
    // The pop-up is not told which weapon to show; the press on the box just before has selected
    // it. The name, level and stats title below confirm that the selection reached both windows.
    App()
        .Resolve<Domain::Services::WindowService::IWindowService>()
        .ShowWindow<InterfacesAdapters::WeaponStore::WeaponPopUpPresenter>();
    Run(1.0);
    EXPECT_TRUE(Find("WeaponPopUp").ActiveInHierarchy());
    EXPECT_EQ(Find("WeaponPopUp/Panel/Name").GetComponent<platform::ui::Text>()->GetText(), "TommyGun");
    EXPECT_EQ(Find("WeaponPopUp/Panel/Level").GetComponent<platform::ui::Text>()->GetText(), "Lvl1");
    EXPECT_EQ(Find("WeaponStore/Stats/Title").GetComponent<platform::ui::Text>()->GetText(), "TommyGun");
    Press(Find("WeaponPopUp/Panel/Upgrade"));
    Run(1.0);
    EXPECT_FALSE(Find("WeaponPopUp").ActiveInHierarchy()) << "a confirmed upgrade closes the pop-up";
    EXPECT_EQ(Weapons().GetUserWeapon("TommyGun")->GetLevel(), 2);
    // Both payments count from the same baseline: 3200 for the purchase and 50 for the upgrade
    // make 3250.
    EXPECT_EQ(Cubes(), cubes - 3250);
    EXPECT_TRUE(Find("WeaponStore").ActiveInHierarchy());

    // Equip it into the last slot.
    Press(*tommy);
    // Slots count from 0, so child 5 is the last of the six, and the equipped weapons are read at
    // the same index. The box is pressed first because the slot takes the selected weapon.
    Press(Child("WeaponStore", "Slots").GetChild(5).GetGameObject());
    Run(1.0);
    EXPECT_EQ(App().Resolve<Domain::DataAccess::IInventoryDataAccess>().GetEquippedUserWeapons().at(5),
              "TommyGun");

    // Not enough cubes for the dearest weapon: the panel shows.
    platform::engine::GameObject* parker = BoxOf("Parker");
    ASSERT_NE(parker, nullptr);
    Press(*parker);
    Press(Child("WeaponStore", "Buy").GetGameObject());
    Run(0.5);
    // Of the 5000 cubes rewarded, 1750 are left after the two payments, on top of the starting
    // balance.
    EXPECT_TRUE(Child("WeaponStore", "NotEnoughMoney").GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace corvel::testing::store
