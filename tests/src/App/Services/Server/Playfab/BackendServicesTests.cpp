// The backend client services over the real embedded backend: title and per-player data, the
// catalogue, virtual currency and the server-side item operations, each answered exactly once.

#include <gtest/gtest.h>

#include "App/Services/Server/Playfab/ICatalogService.h"
#include "App/Services/Server/Playfab/IGetCurrencyService.h"
#include "App/Services/Server/Playfab/IGetDataService.h"
#include "App/Services/Server/Playfab/IGetInventoryService.h"
#include "App/Services/Server/Playfab/IGrantCurrencyService.h"
#include "App/Services/Server/Playfab/IGrantItemService.h"
#include "App/Services/Server/Playfab/IRemoveCurrencyService.h"
#include "App/Services/Server/Playfab/IRemoveItemService.h"
#include "App/Services/Server/Playfab/ISetDataService.h"
#include "App/Services/Server/Playfab/IUpdateItemService.h"
#include "App/Services/Server/Playfab/PlayFabLaderboardDataService.h"
#include "DataAccessWorld.h"
#include "Domain/DataAccess/IAuthenticateService.h"
#include "Entities/UserWeapon.h"
#include "Shared/InjectionReferences.h"

using namespace Corvel;
using namespace Corvel::App::Services::Server::Playfab;

namespace corvel::testing::server {
namespace {

namespace be = platform::backend;
using corvel::testing::dataaccess::DataAccessWorld;
using Refs = Shared::InjectionReferences;

// Every test gets its own world, already logged in, so balances, items and player data written by
// one test are not seen by another.
class BackendServices : public ::testing::Test {
protected:
    // When an assertion fails during set-up, GoogleTest skips the test body, so the tests can rely
    // on a logged-in session.
    void SetUp() override { ASSERT_TRUE(world.Login()); }
    // The id comes from the login service, so it is meaningful only after the login in SetUp.
    std::string PlayerId() { return world.Resolve<Domain::DataAccess::IAuthenticateService>().UserId(); }

    // Services resolved from the world are held by reference in the tests, so they are used only
    // while this member lives.
    DataAccessWorld world;
};

// One interface serves two stores, and the reference passed to Resolve selects title data or the
// player's own data. Empty braces as the request ask for everything rather than nothing.
TEST_F(BackendServices, ReadAllTitleDataAndAnEmptyPlayerStore) {
    const auto title = world.Await(world.Resolve<IGetDataService>(Refs::TitleData).Get({}));
    ASSERT_TRUE(title.IsPresent());
    for (const char* key : {"Version", "InitialWeapons", "LevelOrder", "EnemyBalance", "IAPWindow"})
        EXPECT_TRUE(title.Get().Data.contains(key)) << key;
    // Values are kept as raw JSON text, so this compares the text itself and not a parsed record.
    EXPECT_EQ(title.Get().Data.at("Version"), R"({"version":1,"minBVC":40})");
    const auto player = world.Await(world.Resolve<IGetDataService>(Refs::UserService).Get({}));
    // A new player's store is a present answer with no entries, which callers must tell apart from
    // an absent answer.
    ASSERT_TRUE(player.IsPresent());
    EXPECT_TRUE(player.Get().Data.empty());
}

TEST_F(BackendServices, WritesTakeTheirEntriesWhenCalledAndRefusalsCancel) {
    auto& set = world.Resolve<ISetDataService>(Refs::UserService);
    std::map<std::string, std::string> entries{{"IsAlreadyUser", R"({"IsAlready":true})"}};
    auto write = set.Set(entries);
    // The map is emptied after the call but before the task is awaited. The stored entry checked
    // below can therefore only come from what Set took at the moment of the call.
    entries.clear();
    EXPECT_TRUE(world.Await(std::move(write)));
    EXPECT_TRUE(world.Await(set.Set({})));  // an empty update is a success
    const auto stored = world.Await(world.Resolve<IGetDataService>(Refs::UserService).Get({}));
    EXPECT_EQ(stored.Get().Data,
              (std::map<std::string, std::string>{{"IsAlreadyUser", R"({"IsAlready":true})"}}));

    // An update of 65 entries is refused as a whole. The refusal shows as a cancelled task and not
    // as false, so the test pumps the task to completion and inspects its state instead of
    // awaiting a value.
    std::map<std::string, std::string> tooMany;
    for (int i = 0; i < 65; ++i)
        tooMany.emplace("key" + std::to_string(i), "{}");
    auto refused = set.Set(tooMany);
    ASSERT_TRUE(world.Pump(refused));
    EXPECT_TRUE(refused.IsCanceled());
    EXPECT_TRUE(world.Debug().Contains("UpdateUserData error: "));
}

// An unknown catalogue name gives an absent answer, not an empty list and not a failed task.
TEST_F(BackendServices, CatalogueReadsAnswerTheItemsOrNothing) {
    auto& catalog = world.Resolve<ICatalogService>();
    const auto guns = world.Await(catalog.GetItems("GUNS"));
    ASSERT_TRUE(guns.IsPresent());
    EXPECT_EQ(guns.Get().front().ItemId, "GunGlock");
    EXPECT_EQ(guns.Get().front().DisplayName, "Glock");
    EXPECT_FALSE(world.Await(catalog.GetItems("NOPE")).IsPresent());
}

// The balances follow on from one another: GD starts at 500, a grant of 20 answers 520, and a
// removal of 30 then answers 490. A refused change answers false with an amount of 0, so that
// amount must not be taken as the player's balance.
TEST_F(BackendServices, CurrencyChangesAnswerTheServicesBalanceAndMapRefusals) {
    // The id argument does not choose the player. An arbitrary text here and an empty one at the
    // end of the test both give the balances of the logged-in session.
    const auto balances = world.Await(world.Resolve<IGetCurrencyService>().GetUserCurrency("any id at all"));
    EXPECT_EQ(balances.at("GD"), 500);
    EXPECT_EQ(balances.at("GM"), 10);

    EXPECT_EQ(world.Await(world.Resolve<IGrantCurrencyService>().TryAddCurrency("GD", 20)),
              (CurrencyResult{true, "GD", 520}));
    EXPECT_EQ(world.Await(world.Resolve<IGrantCurrencyService>().TryAddCurrency("XX", 20)),
              (CurrencyResult{false, "", 0}));
    auto& remove = world.Resolve<IRemoveCurrencyService>();
    EXPECT_EQ(world.Await(remove.TryRemoveCurrency("GD", 30)), (CurrencyResult{true, "GD", 490}));
    // The player holds 10 GM, so removing 11 is one too many. This refusal carries a name, while
    // an unknown currency code gives an empty text.
    EXPECT_EQ(world.Await(remove.TryRemoveCurrency("GM", 11)),
              (CurrencyResult{false, "InsufficientFunds", 0}));
    EXPECT_EQ(world.Await(remove.TryRemoveCurrency("ZZ", 1)), (CurrencyResult{false, "", 0}));
    // GM is still 10, so the refused removal took nothing, not even the part that was available.
    EXPECT_EQ(world.Await(world.Resolve<IGetCurrencyService>().GetUserCurrency("")).at("GM"), 10);
}

// The steps build on each other: two weapons are granted, the first is updated, and the second is
// revoked. Changing the grants changes the indexes and counts used later.
TEST_F(BackendServices, ItemOperationsGoThroughTheTrustedSideForTheSessionsPlayer) {
    const std::string player = PlayerId();
    // Custom data is text on both sides: the level is a number written as a string, and modifierID
    // holds a JSON object as text.
    std::vector<be::ItemGrant> grants{
        {player, "AK47", "Initial Weapons", {{"level", "1"}, {"modifierID", R"({"Modifiers":[]})"}}},
        {player, "M4", "Purchase cube Weapons", {{"level", "2"}, {"modifierID", R"({"Modifiers":[]})"}}}};
    const auto granted = world.Await(world.Resolve<IGrantItemService>().GrantItemsToUsers("GUNS", grants));
    ASSERT_EQ(granted.size(), 2u);
    EXPECT_EQ(granted[1].Item.ItemId, "M4");
    EXPECT_EQ(granted[1].Item.CustomData.at("level"), "2");

    auto& inventory = world.Resolve<IGetInventoryService>();
    EXPECT_EQ(world.Await(inventory.GetUserInventory(player)).size(), 2u);

    // The granted instance id ties the weapon to the stored item. Its level 5 and one modifier
    // must appear in custom data as "5" and as a JSON list holding DamageBoost.
    Entities::UserWeapon weapon(Entities::WeaponItem("AK47", "AK-47", {}), granted[0].Item.ItemInstanceId,
                                Entities::WeaponState(5, Shared::WeaponModifier{{"DamageBoost"}}), {});
    EXPECT_TRUE(world.Await(world.Resolve<IUpdateItemService>().UpdateItemToUser(player, weapon)));
    // An instance the player does not own makes the update answer false instead of failing the
    // task.
    weapon.InstanceId = "no-such-instance";
    EXPECT_FALSE(world.Await(world.Resolve<IUpdateItemService>().UpdateItemToUser(player, weapon)));
    const auto items = world.Await(inventory.GetUserInventory(player));
    // Reading by index relies on the inventory keeping the order of the grants, with AK47 first
    // and M4 second.
    EXPECT_EQ(items[0].CustomData.at("level"), "5");
    EXPECT_EQ(items[0].CustomData.at("modifierID"), R"({"Modifiers":["DamageBoost"]})");

    EXPECT_TRUE(world.Await(
        world.Resolve<IRemoveItemService>().RevokeItemsToUsers({{player, items[1].ItemInstanceId}})));
    EXPECT_FALSE(world.Await(world.Resolve<IRemoveItemService>().RevokeItemsToUsers({{player, "gone"}})));
    // Two items were granted and one was revoked. The refused removal of "gone" must leave the
    // remaining one in place.
    EXPECT_EQ(world.Await(inventory.GetUserInventory(player)).size(), 1u);

    // Another player's id is refused by the trusted side: the read fails with the error report.
    auto other = inventory.GetUserInventory("someone-else");
    ASSERT_TRUE(world.Pump(other));
    EXPECT_TRUE(other.IsFaulted());
    EXPECT_NE(other.Exception(), nullptr);
}

// The leaderboard service is built by hand on the world's log and client, so it shares the session
// opened in SetUp.
TEST_F(BackendServices, LeaderboardRowsAndThePlayersValue) {
    PlayFabLaderboardDataService leaderboard(world.Debug(), world.Client());
    EXPECT_TRUE(world.Await(leaderboard.Set("5", 1200)).IsPresent());
    // The read starts after the write has been awaited, so the new score has to be in the rows.
    const auto rows = world.Await(leaderboard.Get("5", 10));
    ASSERT_TRUE(rows.IsPresent());
    ASSERT_EQ(rows.Get().size(), 1u);
    EXPECT_EQ(rows.Get()[0].Score, 1200);
    // Places count from zero, so the only row stands at place 0.
    EXPECT_EQ(rows.Get()[0].Place, 0);
    EXPECT_EQ(world.Await(leaderboard.GetPlayer("5")).Get().Score, 1200);
    EXPECT_FALSE(world.Await(leaderboard.GetPlayer("no rows yet")).IsPresent());
    EXPECT_FALSE(world.Await(leaderboard.Get("5", 0)).IsPresent());  // a page of 0 rows is refused
}

}  // namespace
}  // namespace corvel::testing::server
