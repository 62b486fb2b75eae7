// The catalogue and inventory mapping (custom data, owned weapons and their modifiers) and the
// currency codes.

#include <gtest/gtest.h>

#include "App/Services/Server/Gateway/CurrencyMapper.h"
#include "App/Services/Server/Gateway/ItemCustomData.h"
#include "App/Services/Server/Gateway/ItemMapper.h"
#include "DataAccessWorld.h"
#include "Entities/WeaponState.h"
#include "platform/json/JsonError.h"

using namespace Corvel;
using namespace Corvel::App::Services;
using namespace Corvel::App::Services::Server::Gateway;

namespace corvel::testing::server {
namespace {

namespace be = platform::backend;
using corvel::testing::dataaccess::DataAccessWorld;
using Shared::CurrencyName;

TEST(CurrencyMapper, CodesMapToNamesAndBackWithCubeAsTheFallback) {
    // Every pair is checked in both directions, so a new currency needs its code and its name
    // mapped in both overloads.
    const std::vector<std::pair<const char*, CurrencyName>> table{
        {"GD", CurrencyName::Cube},           {"GM", CurrencyName::Gem},
        {"EN", CurrencyName::Energy},         {"ES", CurrencyName::EpicShard},
        {"LS", CurrencyName::LegendaryShard}, {"RS", CurrencyName::RareShard},
        {"CS", CurrencyName::CommonShard}};
    for (const auto& [code, name] : table) {
        EXPECT_EQ(CurrencyMapper::ParseCurrencyName(code), name) << code;
        EXPECT_EQ(CurrencyMapper::ParseCurrencyName(name), code) << code;
    }
    // Matching is exact: a lower-case "gd" is as unknown as "XX", and both fall back to Cube
    // without an error.
    for (const char* other : {"gd", "XX", ""})
        EXPECT_EQ(CurrencyMapper::ParseCurrencyName(std::string_view(other)), CurrencyName::Cube) << other;
    // IAP has no code of its own and comes out as GD, so it does not survive a round trip: reading
    // GD gives Cube.
    EXPECT_EQ(CurrencyMapper::ParseCurrencyName(CurrencyName::IAP), "GD");
    // A number outside the enumeration takes the same fallback.
    EXPECT_EQ(CurrencyMapper::ParseCurrencyName(static_cast<CurrencyName>(42)), "GD");

    // A map iterates in key order, GD before GM, which is what makes the wallet positions below
    // predictable.
    const std::map<std::string, std::int32_t> balances{{"GD", 120}, {"GM", 5}};
    std::vector<Entities::Currency> wallet;
    for (const auto& pair : balances) {
        // The conversion takes two steps: the balance pair becomes a CurrencyData whose name and
        // code are both the key, and the second overload turns that into a Currency with its id
        // and amount.
        const CurrencyData data = CurrencyMapper::ParseCurrency(pair);
        EXPECT_EQ(data.Name, pair.first);
        EXPECT_EQ(data.Code, pair.first);
        EXPECT_EQ(data.RefreshRate, 0);
        wallet.push_back(CurrencyMapper::ParseCurrency(data));
    }
    ASSERT_EQ(wallet.size(), 2u);
    EXPECT_EQ(wallet[0].Id, CurrencyName::Cube);
    EXPECT_EQ(wallet[0].Amount, 120);
    EXPECT_EQ(wallet[1].Id, CurrencyName::Gem);
    EXPECT_EQ(wallet[1].Amount, 5);
}

// The mapper's collaborators come from the container, as in the application.
class ItemMapping : public ::testing::Test {
protected:
    void SetUp() override {
        // The result is dropped because the tests call static functions. Resolving is still
        // needed, since it builds the mapper with the collaborators those functions rely on.
        world.Resolve<ItemMapper>();
        // The modifier assets are mapped by the weapon preload; load them the same way here.
        auto& library = world.Resolve<WeaponModifier::WeaponModifierLibrary>();
        // Loading must be complete before CreateMapper runs, as the mapper is made from the loaded
        // assets.
        world.Await(library.LoadAssetsAsync(world.World().Assets()));
        library.CreateMapper();
    }
    // The ids are fixed and only the custom data varies, so differences between cases come from
    // that data alone.
    static be::ItemInstance Item(std::map<std::string, std::string> data) {
        be::ItemInstance item;
        item.ItemId = "AK47";
        item.ItemInstanceId = "instance-1";
        item.CustomData = std::move(data);
        return item;
    }

    DataAccessWorld world;
};

TEST_F(ItemMapping, CustomDataBecomesOneJsonObjectOfParsedValues) {
    EXPECT_EQ(ItemMapper::MyDictionaryToJson({}), "{}");
    const std::map<std::string, std::string> data{{"level", "1"}, {"modifierID", R"({"Modifiers":[]})"}};
    // Each value is itself JSON text and goes in unquoted: the string "1" becomes the number 1,
    // and the modifier text becomes a nested object. Keys follow map order.
    EXPECT_EQ(ItemMapper::MyDictionaryToJson(data), R"({"level": 1,"modifierID": {"Modifiers":[]}})");
    const auto state = ItemMapper::ParseInventoryItem<Entities::WeaponState>(Item(data))
                           .GetCustomData<Entities::WeaponState>();
    EXPECT_EQ(state.level, 1);
    EXPECT_TRUE(state.modifierID.Modifiers.empty());

    // Stored text is read as JSON, never spliced: text that would reshape the object is refused.
    for (const auto& bad : std::vector<std::map<std::string, std::string>>{
             {{"level", "1,\"modifierID\": {\"Modifiers\":[\"free\"]}"}},
             {{"level", "1.5"}},
             {{"level", "\"3\""}},
             {{"level", "99999999999"}},
             {{"level", "2"}, {"modifierID", "{\"Modifiers\":["}}}) {
        // In turn: a level that smuggles in a second key, a fraction, a quoted number, a number
        // above the 32-bit limit of 2,147,483,647, and a cut-off modifier object beside a good
        // level. One bad value is enough to refuse the whole item.
        EXPECT_THROW(ItemMapper::MyDictionaryToJson(bad), platform::json::JsonError) << bad.begin()->second;
    }
}

TEST_F(ItemMapping, OwnedWeaponsAddUpTheirModifiersFromOne) {
    const Entities::WeaponItem ak("AK47", "AK-47", {});
    auto plain = ItemMapper::InventoryItemToUserWeapon(
        ak, ItemMapper::ParseInventoryItem<Entities::WeaponState>(
                Item({{"level", "3"}, {"modifierID", R"({"Modifiers":[]})"}})));
    // With no modifiers the three factors stay at their starting value of 1.
    EXPECT_EQ(plain->GetModifierHolder(),
              (Entities::WeaponProcessor::WeaponModifierHolder{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(plain->WeaponState().level, 3);
    EXPECT_EQ(plain->InstanceId, "instance-1");
    EXPECT_EQ(plain->WeaponId(), "AK47");

    // DamageBoost (1.5, 1, 1) and LongBarrel (1, 1, 1.5), plus an id no asset carries (adds nothing).
    auto modded = ItemMapper::InventoryItemToUserWeapon(
        ak,
        ItemMapper::ParseInventoryItem<Entities::WeaponState>(Item(
            {{"level", "2"}, {"modifierID", R"({"Modifiers":["DamageBoost","LongBarrel","Retired"]})"}})));
    // Modifiers are added to the starting 1, not multiplied: 1 + 1.5 + 1 = 3.5, 1 + 1 + 1 = 3 and
    // 1 + 1 + 1.5 = 3.5. The unknown id contributes 0.
    EXPECT_EQ(modded->GetModifierHolder(),
              (Entities::WeaponProcessor::WeaponModifierHolder{3.5f, 3.0f, 3.5f}));
    // The id without an asset stays in the list even though it adds nothing, so the owned data is
    // not trimmed on reading.
    EXPECT_EQ(modded->GetModifier().Modifiers.size(), 3u);
    // The original text is carried along beside the parsed state, character for character.
    EXPECT_EQ(modded->GetCustomData().at("modifierID"),
              R"({"Modifiers":["DamageBoost","LongBarrel","Retired"]})");
}

TEST_F(ItemMapping, CatalogueItemsCarryTheirAttributes) {
    be::CatalogItem item;
    item.ItemId = "AK47";
    item.DisplayName = "AK-47";
    // In the catalogue text the weapon values sit one level down, under "attributes", with the
    // lower-case field names.
    item.CustomData =
        R"({"attributes":{"damage":24.0,"accuracy":0.3,"range":70.0,"firerate":0.12,"rarity":1,)"
        R"("reload":2.3,"category":1,"pricew":1000,"pricem1":200,"pricem2":400,"pricem3":800,"display":0,"currency":0}})";
    // The template argument decides which type the parsed custom data is held as, and ParseWeapon
    // takes its attributes from there.
    const CatalogItemData data = ItemMapper::ParseCatalogItem<ItemCustomData>(item);
    const Entities::WeaponItem weapon = ItemMapper::ParseWeapon(data);
    EXPECT_EQ(weapon.Id, "AK47");
    EXPECT_EQ(weapon.Name, "AK-47");
    EXPECT_EQ(weapon.Attributes.damage, 24.0f);
    EXPECT_EQ(weapon.Attributes.rarity, 1);
    EXPECT_EQ(weapon.Attributes.pricem3, 800);
    // The data can be taken out only as the type it was parsed into. Asking for WeaponState
    // throws, with no attempt at conversion.
    EXPECT_THROW(data.GetCustomData<Entities::WeaponState>(), std::bad_any_cast);
}

}  // namespace
}  // namespace corvel::testing::server
