// The store use case on the real wallet, weapon repository and slots over the embedded backend,
// with the box data kept by a recording fixture: the build and sort cascade, buying and upgrading
// (each refund when a later step fails), and equipping from the grid.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "DataAccessWorld.h"
#include "Domain/DataAccess/ICurrencyDataAccess.h"
#include "Domain/DataAccess/IEconomyJournalDataAccess.h"
#include "Domain/DataAccess/IInventoryDataAccess.h"
#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Domain/DataAccess/ITitleDataAccess.h"
#include "Domain/DataAccess/IUserDataAccess.h"
#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Domain/DataAccess/IWeaponStoreDataAccess.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/Reward/EconomyJournal.h"
#include "Domain/Services/Reward/RewardService.h"
#include "Domain/UseCases/IAP/IIAPService.h"
#include "Domain/UseCases/WeaponStore/OpenWeaponPopUp.h"
#include "Domain/UseCases/WeaponStore/SendProcessedDataWeaponPopUp.h"
#include "Domain/UseCases/WeaponStore/SortWeaponBox.h"
#include "Domain/UseCases/WeaponStore/VisibleWeaponBox.h"
#include "Domain/UseCases/WeaponStore/WeaponStoreUseCase.h"
#include "Shared/GameDefault.h"
#include "Shared/Helpers.h"
#include "Shared/InjectionReferences.h"
#include "src/Domain/UseCases/WeaponStore/StoreDoubles.h"

namespace corvel::testing::dataaccess {
namespace {

namespace dd = Corvel::Domain::DataAccess;
namespace ws = Corvel::Domain::UseCases::WeaponStore;
using Corvel::Entities::StoreWeaponBox;
using Corvel::Entities::UserWeapon;
using Corvel::Shared::CurrencyName;
using Refs = Corvel::Shared::InjectionReferences;
using Box = dd::IWeaponStoreDataAccess::Box;
using platform::async::Task;
using namespace corvel::testing::store;

// Members are built in the order they are declared and before the constructor body runs, so the
// world comes first and the use case, which is given most of the others, comes last. Destruction
// runs the other way round, so the use case is gone before the things it was given. A new member
// has to be declared after whatever its initialiser uses.
class Store : public ::testing::Test {
protected:
    Store() {
        // GameStatus is global and outlives the fixture. It stays 0 through login, preload and the
        // grants, turns 1 just before the use case is initialised, and the destructor puts it back
        // to 0, so a test that ran earlier cannot change how this one starts.
        Corvel::Shared::GameDefault::GameStatus = 0;
        EXPECT_TRUE(world.Login());
        world.Preload();
        auto& title = world.Resolve<dd::ITitleDataAccess>();
        // The initial weapons are read from the title data after the preload and put into local
        // data before InitWeapons sets up the slots.
        world.Resolve<dd::ILocalDataAccess>().RestoreDataWeapon(title.GetInitialWeapons());
        Inventory().InitWeapons();
        // Own the first four starting weapons; the last two slots are emptied.
        world.Await(realRewards.RewardWeapon({"GunGlock", "AK47", "Winchester70", "GrenadeLauncher"}));
        // An empty slot holds its own index as text, so slot 4 holds "4". The checks on slots
        // below tell an empty slot from a weapon by that text.
        Inventory().SetUserWeaponsInventorySlot({4, "4"});
        Inventory().SetUserWeaponsInventorySlot({5, "5"});
        boxes.weapons = &weapons;
        // Both subscriptions come before Initialize, because opening the store already sends sort
        // signals and the first test counts them. The handler gets the base ISignal; the cast
        // holds because the subscription is for this one signal type.
        Bus().Subscribe<ws::SortWeaponBox>(Corvel::Domain::Services::EventDispatcher::SignalDelegate(
            std::function<void(const Corvel::Domain::Services::EventDispatcher::ISignal&)>(
                [this](const auto& s) {
                    sorted.push_back(static_cast<const ws::SortWeaponBox&>(s).InstanceID);
                })));
        Bus().Subscribe<ws::SendProcessedDataWeaponPopUp>(
            Corvel::Domain::Services::EventDispatcher::SignalDelegate(
                std::function<void(const Corvel::Domain::Services::EventDispatcher::ISignal&)>(
                    [this](const auto& s) {
                        // The signal is copied, so a test can still read it after Dispatch has
                        // returned.
                        published.push_back(static_cast<const ws::SendProcessedDataWeaponPopUp&>(s));
                    })));
        Corvel::Shared::GameDefault::GameStatus = 1;
        useCase.Initialize();
        // Lets work that Initialize started come to rest, so each test body starts with the boxes
        // built and sorted.
        world.Settle();
    }
    ~Store() override { Corvel::Shared::GameDefault::GameStatus = 0; }

    // The real wallet behind the double. Balances are read here, so they stay true while the
    // double is told to refuse a currency or to act as if it were missing.
    dd::ICurrencyDataAccess& RealWallet() { return world.Resolve<dd::ICurrencyDataAccess>(Refs::Currency); }
    dd::IWeaponDataAccess& RealWeapons() { return world.Resolve<dd::IWeaponDataAccess>(Refs::Weapon); }
    dd::IInventoryDataAccess& Inventory() { return world.Resolve<dd::IInventoryDataAccess>(); }
    Corvel::Domain::Services::EventDispatcher::IEventDispatcherService& Bus() {
        return world.Resolve<Corvel::Domain::Services::EventDispatcher::IEventDispatcherService>();
    }
    // Expects a currency that the real wallet holds, since the result is dereferenced at once.
    int Balance(CurrencyName name) { return RealWallet().GetCurrency(name)->Amount; }
    // Gives nullptr when no store box has this id. The box is shared with the recording fixture,
    // so a change the use case makes to it, such as an unlock, shows through it.
    Box StoreBox(const std::string& id) {
        for (const Box& b : boxes.store)
            if (b->WeaponID == id) return b;
        return nullptr;
    }
    // The level is kept as text under "level" and parsed here. GetLevel alone would not show that
    // an upgrade reached the custom data. A weapon without that key makes `at` throw, which fails
    // the test.
    int BackendLevel(const std::string& id) {
        // What a fresh read of the owned weapons would give: the stored custom data.
        return std::stoi(RealWeapons().GetUserWeapon(id)->GetCustomData().at("level"));
    }

    DataAccessWorld world;
    // Built straight on the real wallet and weapons, so weapons granted as part of a test's setup
    // are not affected by the failures set on the doubles.
    Corvel::Domain::Services::Reward::RewardService realRewards{
        RealWallet(), RealWeapons(), world.Resolve<Corvel::Domain::Services::Host::IUnhandledErrorSink>()};
    // Wraps the real wallet. A test sets refuseRemovalOf, refuseAdditionOf or missing to one
    // currency to make a single step fail, while other currencies still reach the real balance.
    Wallet wallet{RealWallet()};
    Weapons weapons{RealWeapons()};
    Rewards rewards{realRewards};
    // On the same doubles as the store, so that a refusal they are told to give reaches it.
    Corvel::Domain::Services::Reward::EconomyJournal journal{
        world.Resolve<dd::IEconomyJournalDataAccess>(),
        wallet,
        weapons,
        world.Resolve<dd::IUserDataAccess>(),
        world.Resolve<Corvel::Domain::Services::PreLoader::IPreLoaderService>(Refs::Currency),
        Bus(),
        world.Debug(),
        world.Resolve<Corvel::Domain::Services::Host::IUnhandledErrorSink>()};
    NoPurchases purchases;
    RecordingBoxes boxes;
    std::vector<int> sorted;
    std::vector<ws::SendProcessedDataWeaponPopUp> published;
    std::vector<ws::VisibleWeaponBox> shown;  // recorded by the tests that subscribe
    // Weapons, wallet, rewards and purchases are doubles, so each step that can fail can be made
    // to. The inventory and the bus are the world's own, so slots and signals behave as they do
    // outside the tests.
    ws::WeaponStoreUseCase useCase{weapons, boxes,     Inventory(),   Bus(),  wallet,
                                   rewards, purchases, world.Debug(), journal};
};

TEST_F(Store, OpeningBuildsOneBoxPerStoreWeaponBySortedPriceSixSlotsAndOneSortSignalPerBox) {
    ASSERT_EQ(boxes.store.size(), Corvel::Shared::GameDefault::GetStoreWeapons().size());
    for (std::size_t i = 1; i < boxes.store.size(); ++i)
        EXPECT_GE(boxes.store[i - 1]->Price, boxes.store[i]->Price) << "created by price, dearest first";
    ASSERT_EQ(sorted.size(), boxes.store.size());
    // The sort: offers last; locked before owned; unequipped before equipped; dearer before cheaper.
    std::vector<Box> order;
    // The signals carry instance ids, so each is turned back into its box to get the order in
    // which the boxes were sorted. This relies on every id belonging to a store box, as the result
    // of the search is dereferenced unchecked.
    for (int id : sorted)
        order.push_back(*std::find_if(boxes.store.begin(), boxes.store.end(),
                                      [&](const Box& b) { return b->InstanceID == id; }));
    // Puts the sort rules into one number, lowest first, with weights 4, 2 and 1 so that an
    // earlier rule outweighs the later ones together. A locked weapon gives 0, an owned one 2, an
    // owned and equipped one 3, and a locked offer 4, which is still after the equipped one.
    const auto rank = [&](const Box& b) {
        const auto slots = Inventory().GetEquippedUserWeapons();
        const bool equipped = std::find(slots.begin(), slots.end(), b->WeaponID) != slots.end();
        return (b->IsIAP ? 4 : 0) + (b->Locked ? 0 : 2) + (equipped ? 1 : 0);
    };
    // Comparing neighbours is enough to prove the whole order. Prices are compared just within one
    // rank, because a cheap locked weapon rightly comes before a dear owned one.
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_LE(rank(order[i - 1]), rank(order[i]));
        if (rank(order[i - 1]) == rank(order[i])) {
            EXPECT_GE(order[i - 1]->Price, order[i]->Price);
        }
    }
    // Six slots: four weapons, then the placeholders of slots 4 and 5; the owned ones marked.
    EXPECT_EQ(boxes.inventory[0]->WeaponID, "GunGlock");
    EXPECT_EQ(boxes.inventory[4]->WeaponID, "4");
    EXPECT_EQ(boxes.inventory[5]->WeaponID, "5");
    EXPECT_TRUE(boxes.marks["AK47"]);
}

TEST_F(Store, SelectingAWeaponPublishesTheOwnedOneOrALockedLevelOneCatalogueWeapon) {
    // Drops whatever was published during the opening, so the two entries below are the answers to
    // the two requests, in the order they were sent.
    published.clear();
    Bus().Dispatch(ws::OpenWeaponPopUp("AK47"));
    Bus().Dispatch(ws::OpenWeaponPopUp("M4"));
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[0].UserWeapon, RealWeapons().GetUserWeapon("AK47")) << "the repository's own object";
    EXPECT_TRUE(published[0].IsEquipped);
    EXPECT_FALSE(published[0].isLocked);
    EXPECT_EQ(published[1].UserWeapon->WeaponId(), "M4");
    EXPECT_TRUE(published[1].isLocked);
    EXPECT_EQ(published[1].UserWeapon->GetLevel(), 1);
}

TEST_F(Store, BuyingWithCubesTakesThePriceGrantsUnlocksAndResorts) {
    // The starting balance is read rather than written out, so the test depends on the price of
    // 300 and not on what the backend gives a new user.
    const int cubes = Balance(CurrencyName::Cube);
    const std::size_t sorts = sorted.size();
    EXPECT_TRUE(world.Await(useCase.BuyWeapon("Axe", CurrencyName::Cube)));
    EXPECT_EQ(Balance(CurrencyName::Cube), cubes - 300);
    EXPECT_TRUE(RealWeapons().UserWeaponContains("Axe"));
    EXPECT_FALSE(StoreBox("Axe")->Locked);
    // A purchase sorts the whole store again, with one more signal per box, not just one for the
    // weapon bought.
    EXPECT_EQ(sorted.size(), sorts + boxes.store.size());

    EXPECT_FALSE(world.Await(useCase.BuyWeapon("M4", CurrencyName::Cube))) << "4500 cubes are not there";
    // An id that the store does not know is answered with false, not with an exception.
    EXPECT_FALSE(world.Await(useCase.BuyWeapon("NoSuchGun", CurrencyName::Cube)));
    EXPECT_EQ(Balance(CurrencyName::Cube), cubes - 300) << "refusals take nothing";
}

TEST_F(Store, AFailedGrantGivesThePriceBackAndAnswersFalse) {
    const int cubes = Balance(CurrencyName::Cube);
    // The payment itself succeeds and the failure comes at the grant, so the 300 cubes have to be
    // returned.
    rewards.failGrant = true;
    EXPECT_FALSE(world.Await(useCase.BuyWeapon("Axe", CurrencyName::Cube)));
    // The answer may come before the refund has finished, so pending work is run out before the
    // balance is read.
    world.Settle();
    EXPECT_EQ(Balance(CurrencyName::Cube), cubes);
    EXPECT_FALSE(RealWeapons().UserWeaponContains("Axe"));
    EXPECT_TRUE(StoreBox("Axe")->Locked);
}

TEST_F(Store, AStoreProductPurchaseAsksForTheLowerCaseProduct) {
    // The store passes on the purchase service's answer: false here, then true for the same weapon
    // below.
    purchases.answer = false;
    EXPECT_FALSE(world.Await(useCase.BuyWeapon("BFG9000", CurrencyName::IAP)));
    ASSERT_EQ(purchases.asked.size(), 1u);
    // The product id is "iap_" followed by the weapon id in lower case, so BFG9000 becomes
    // iap_bfg9000.
    EXPECT_EQ(purchases.asked[0], "iap_bfg9000");
    purchases.answer = true;
    EXPECT_TRUE(world.Await(useCase.BuyWeapon("BFG9000", CurrencyName::IAP)));
    // The purchase service grants a product's goods before it answers: the store grants nothing
    // again (this purchase double grants nothing at all).
    EXPECT_FALSE(RealWeapons().UserWeaponContains("BFG9000"));
}

TEST_F(Store, UpgradingTakesCubesAndShardsRaisesAndStoresTheLevel) {
    const int cubes = Balance(CurrencyName::Cube);
    const int shards = Balance(CurrencyName::CommonShard);
    EXPECT_TRUE(world.Await(useCase.UpgradeWeapon("GunGlock")));
    // GunGlock starts at level 1 and pays in common shards. Entry 1 of the Common tables gives 50
    // cubes and 2 shards.
    EXPECT_EQ(Balance(CurrencyName::Cube), cubes - 50);
    EXPECT_EQ(Balance(CurrencyName::CommonShard), shards - 2);
    EXPECT_EQ(RealWeapons().GetUserWeapon("GunGlock")->GetLevel(), 2);
    EXPECT_GE(boxes.refreshes, 2) << "the store box and the slot box";
    EXPECT_FALSE(world.Await(useCase.UpgradeWeapon("M4"))) << "not owned";
}

TEST_F(Store, RefusedShardsGiveTheCubesBack) {
    const int cubes = Balance(CurrencyName::Cube);
    // The cube removal still works and just the shards are refused, so an upgrade that has taken
    // the cubes must return them.
    wallet.refuseRemovalOf = CurrencyName::CommonShard;
    EXPECT_FALSE(world.Await(useCase.UpgradeWeapon("GunGlock")));
    world.Settle();
    EXPECT_EQ(Balance(CurrencyName::Cube), cubes);
    EXPECT_EQ(RealWeapons().GetUserWeapon("GunGlock")->GetLevel(), 1);
}

TEST_F(Store, RefusedCubesTakeNoShards) {
    const int shards = Balance(CurrencyName::CommonShard);
    wallet.refuseRemovalOf = CurrencyName::Cube;
    EXPECT_FALSE(world.Await(useCase.UpgradeWeapon("GunGlock")));
    // There is no Settle before this check: the shards must be untouched when the answer arrives,
    // not taken and returned later.
    EXPECT_EQ(Balance(CurrencyName::CommonShard), shards);
}

TEST_F(Store, AnUpgradeThatCannotBeStoredRestoresTheLevelAndGivesBothBack) {
    const int cubes = Balance(CurrencyName::Cube);
    const int shards = Balance(CurrencyName::CommonShard);
    // Both payments go through and the level is raised on the repository's own object before
    // storing fails. Without the restore that object would show level 2 for an upgrade nobody paid
    // for.
    weapons.refuseUpdate = true;
    EXPECT_FALSE(world.Await(useCase.UpgradeWeapon("GunGlock")));
    world.Settle();
    EXPECT_EQ(Balance(CurrencyName::Cube), cubes);
    EXPECT_EQ(Balance(CurrencyName::CommonShard), shards);
    EXPECT_EQ(RealWeapons().GetUserWeapon("GunGlock")->GetLevel(), 1);
}

TEST_F(Store, EnoughCubesButTooFewShardsRemoveNothing) {
    // Makes shards the limit. The first two upgrades cost 50 and 200 cubes, so with these 5000 the
    // 500 for the third are there, while 4 shards are left of the 10 needed.
    world.Await(RealWallet().AddCurrency(CurrencyName::Cube, 5000));
    ASSERT_TRUE(world.Await(useCase.UpgradeWeapon("GunGlock")));  // 2 shards
    ASSERT_TRUE(world.Await(useCase.UpgradeWeapon("GunGlock")));  // 4 shards: 4 of 10 left
    const int cubes = Balance(CurrencyName::Cube);
    const int shards = Balance(CurrencyName::CommonShard);
    EXPECT_FALSE(world.Await(useCase.UpgradeWeapon("GunGlock"))) << "the next costs 500 cubes and 10 shards";
    EXPECT_EQ(Balance(CurrencyName::Cube), cubes);
    EXPECT_EQ(Balance(CurrencyName::CommonShard), shards);
    // Two upgrades were stored, 1 to 2 and 2 to 3, and the refused third one left no trace in the
    // custom data.
    EXPECT_EQ(BackendLevel("GunGlock"), 3);
}

TEST_F(Store, EquippingFromTheGridMovesAWeaponOutOfItsOldSlotAndDropsASecondEquipWhileOneRuns) {
    // AK47 sits in slot 1 at the start. Moving it to slot 4 must leave the placeholder "1" behind,
    // or the same weapon would be in two slots.
    Task<> first = useCase.EquipWeaponUnlimited({4, "AK47"});
    world.Await(std::move(first));
    const auto slots = Inventory().GetEquippedUserWeapons();
    EXPECT_EQ(slots[1], "1") << "the old slot is empty";
    EXPECT_EQ(slots[4], "AK47");
    // The slot boxes have to follow the inventory: both the slot left and the slot filled are
    // updated.
    EXPECT_EQ(boxes.inventory[1]->WeaponID, "1");
    EXPECT_EQ(boxes.inventory[4]->WeaponID, "AK47");

    world.Await(useCase.EquipWeaponUnlimited({5, "M4"}));
    EXPECT_EQ(Inventory().GetEquippedUserWeapons()[5], "5") << "a weapon not owned changes nothing";
    // The refusal just before must not leave the use case busy, or this equip would be dropped and
    // slot 5 would still hold "5".
    world.Await(useCase.EquipWeaponUnlimited({5, "GunGlock"}));
    EXPECT_EQ(Inventory().GetEquippedUserWeapons()[5], "GunGlock") << "and the next equip works";
}

// The pop-up's equip puts the chosen weapon in the slot; the weapon it replaces is back in the store,
// so its store box shows again, and the newly equipped one's box hides.
TEST_F(Store, EquippingFromThePopUpShowsTheReplacedWeaponsStoreBoxAgain) {
    // M4 has to be owned, since equipping a weapon that is not owned changes nothing.
    world.Await(realRewards.RewardWeapon({"M4"}));
    // Subscribed here and not in the fixture, so the signals of the opening are not in `shown`.
    Bus().Subscribe<ws::VisibleWeaponBox>(Corvel::Domain::Services::EventDispatcher::SignalDelegate(
        std::function<void(const Corvel::Domain::Services::EventDispatcher::ISignal&)>(
            [this](const auto& s) { shown.push_back(static_cast<const ws::VisibleWeaponBox&>(s)); })));
    const Box glock = StoreBox("GunGlock");
    const Box m4 = StoreBox("M4");
    ASSERT_TRUE(glock && m4);

    world.Await(useCase.EquipWeapon({0, "M4"}));
    EXPECT_EQ(Inventory().GetEquippedUserWeapons()[0], "M4");
    // A box may get several visibility signals during one equip, and the last one decides what the
    // player sees. With no signal at all the result is empty, which equals neither true nor false,
    // so both checks also prove that a signal was sent.
    const auto last = [&](int id) {
        std::optional<bool> visible;
        for (const auto& v : shown)
            if (v.InstanceID == id) visible = v.Visible;
        return visible;
    };
    EXPECT_EQ(last(glock->InstanceID), std::optional<bool>(true)) << "the replaced weapon's box shows again";
    EXPECT_EQ(last(m4->InstanceID), std::optional<bool>(false));
}

// The reward service, which the store uses for every grant: a refused addition does not stop the
// pairs after it.
TEST_F(Store, ARefusedCurrencyRewardDoesNotStopThePairsAfterIt) {
    // A service of its own on the wallet double, because realRewards writes to the real wallet and
    // would never meet the refusal.
    Corvel::Domain::Services::Reward::RewardService service{
        wallet, RealWeapons(), world.Resolve<Corvel::Domain::Services::Host::IUnhandledErrorSink>()};
    wallet.refuseAdditionOf = CurrencyName::Gem;
    const int cubes = Balance(CurrencyName::Cube);
    const int gems = Balance(CurrencyName::Gem);
    // The refused Gem pair comes first, so the Cube pair is reached just if the service goes on.
    // Forget leaves nothing to await, which is why Settle follows.
    service.RewardCurrency({{CurrencyName::Gem, 5}, {CurrencyName::Cube, 100}}).Forget();
    world.Settle();
    EXPECT_EQ(Balance(CurrencyName::Gem), gems);
    EXPECT_EQ(Balance(CurrencyName::Cube), cubes + 100);
}

TEST_F(Store, ABalanceTheWalletDoesNotHoldRefusesBuyingAndUpgradingWithoutTakingAnything) {
    const int cubes = Balance(CurrencyName::Cube);
    // The double now acts as if it held no cube balance at all, which is another case than a
    // balance that is too low.
    wallet.missing = CurrencyName::Cube;
    EXPECT_FALSE(world.Await(useCase.BuyWeapon("Axe", CurrencyName::Cube)));
    EXPECT_FALSE(world.Await(useCase.UpgradeWeapon("GunGlock")));
    // `missing` holds one currency, so cubes can be read again and this upgrade meets the missing
    // shard balance instead.
    wallet.missing = CurrencyName::CommonShard;
    EXPECT_FALSE(world.Await(useCase.UpgradeWeapon("GunGlock")));
    EXPECT_EQ(Balance(CurrencyName::Cube), cubes);
    EXPECT_EQ(RealWeapons().GetUserWeapon("GunGlock")->GetLevel(), 1);
}

}  // namespace
}  // namespace corvel::testing::dataaccess
