// The seed content a new player meets, and the embedded service starting on it in a fresh folder.

#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <set>

#include "BackendTestSupport.h"
#include "platform/backend/EmbeddedBackend.h"

namespace platform::backend::testing {
namespace {

namespace ops = be::ops;

Json ReadContent(const std::string& name) {
    std::ifstream in(std::filesystem::path(CORVEL_BACKEND_CONTENT_DIR) / name);
    return Json::parse(in);
}

// The weapons of the store, in store order; the catalogue sells exactly these.
const std::vector<std::string> StoreWeapons = {"GunGlock",
                                               "BrowningHiPower",
                                               "AK47",
                                               "M4",
                                               "FNP90",
                                               "Parker",
                                               "FNScar",
                                               "BFG9000",
                                               "LaserPlasmaCannon",
                                               "GrenadeLauncher",
                                               "Magnum44",
                                               "TommyGun",
                                               "Winchester70",
                                               "Winchester94",
                                               "Axe",
                                               "ChevaliereSword",
                                               "FlamethrowerTovik"};

TEST(BackendContent, TheWeaponCatalogueHoldsEveryStoreWeaponWithItsAttributes) {
    const Json catalog = ReadContent("catalogs/GUNS.json");
    ASSERT_EQ(catalog["CatalogVersion"], "GUNS");
    std::vector<std::string> ids;
    for (const auto& item : catalog["Items"]) {
        const std::string id = item["ItemId"];
        ids.push_back(id);
        EXPECT_FALSE(item["DisplayName"].get<std::string>().empty()) << id;
        const auto& a = item["CustomData"]["attributes"];
        ASSERT_EQ(a.size(), 13u) << id;
        for (const char* number : {"damage", "accuracy", "range", "firerate", "reload"}) {
            ASSERT_TRUE(a[number].is_number_float()) << id << " " << number;  // written with a decimal point
            EXPECT_GE(a[number].get<double>(), 0.0) << id << " " << number;
        }
        for (const char* whole :
             {"rarity", "category", "pricew", "pricem1", "pricem2", "pricem3", "display", "currency"}) {
            ASSERT_TRUE(a[whole].is_number_integer()) << id << " " << whole;
        }
        EXPECT_GE(a["rarity"].get<int>(), 0);
        EXPECT_LE(a["rarity"].get<int>(), 3) << id;
        EXPECT_GE(a["category"].get<int>(), 0);
        EXPECT_LE(a["category"].get<int>(), 4) << id;
        EXPECT_LT(a["accuracy"].get<double>(), 1.0) << id;
        const int display = a["display"];
        EXPECT_TRUE(display == 0 || display == 1) << id;
        // A weapon sold for cubes has a price; one sold as a store product is marked as real money.
        if (display == 0) {
            EXPECT_GT(a["pricew"].get<int>(), 0) << id;
        } else {
            EXPECT_EQ(a["currency"], 7) << id;
        }
        // The stat bars of the store are scaled to the strongest weapon at level 13.
        EXPECT_LE(a["damage"].get<double>() * 5.09, 352.35) << id;
        EXPECT_LE(a["range"].get<double>() * 5.09, 713.3) << id;
        EXPECT_LE(a["reload"].get<double>(), 3.2) << id;
    }
    EXPECT_EQ(ids, StoreWeapons);
}

TEST(BackendContent, TitleDataGivesANewPlayerAPlayableStart) {
    const Json title = ReadContent("title-data.json");
    EXPECT_GT(title["Version"]["version"].get<int>(),
              0);  // above a fresh device's 0: the catalogue is fetched
    EXPECT_LE(title["Version"]["minBVC"].get<int>(), 40);  // this build may use it

    std::set<std::string> catalogIds(StoreWeapons.begin(), StoreWeapons.end());
    const auto& initial = title["InitialWeapons"]["weapons"];
    ASSERT_EQ(initial.size(), 6u);
    std::set<std::string> distinct;
    for (const auto& id : initial) {
        EXPECT_TRUE(catalogIds.count(id)) << id;  // granted from the catalogue at the first start
        distinct.insert(id);
    }
    EXPECT_EQ(distinct.size(), 6u);

    const auto& levels = title["LevelOrder"]["levels"];
    ASSERT_FALSE(levels.empty());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The level's number is what follows the scene name's first five characters.
        EXPECT_EQ(levels[i], "Level" + std::to_string(i + 1));
    }
    for (const auto& enemy : title["EnemyBalance"]["enemies"]) {
        EXPECT_TRUE(enemy["id"].is_string());
        EXPECT_GT(enemy["health"].get<int>(), 0);
        EXPECT_GT(enemy["damage"].get<int>(), 0);
    }
    EXPECT_FALSE(title["IAPWindow"]["Window"].empty());

    const Json currencies = ReadContent("currencies.json");
    std::set<std::string> codes;
    for (const auto& c : currencies["Currencies"])
        codes.insert(c["Code"].get<std::string>());
    EXPECT_EQ(codes, (std::set<std::string>{"GD", "GM", "EN", "ES", "LS", "RS", "CS"}));
}

TEST(BackendContent, TheEmbeddedServiceStartsInAFreshFolderWithTheSeededContent) {
    ::unsetenv(be::ServerSecret::EnvironmentVariable);  // the secret file is what is under test
    TempDir dir;
    const auto folder = dir / "persistent" / "backend";
    std::string playerId;
    {
        be::EmbeddedBackend embedded(
            {folder, CORVEL_BACKEND_CONTENT_DIR, nullptr, [](be::LogLevel, const std::string&) {}});
        const auto s = LoginDevice(embedded.Transport(), "device-1");
        playerId = s.playerId;
        const auto title =
            Send(embedded.Transport(), ops::GetTitleData, Json{{"Keys", {"InitialWeapons"}}}, s.ticket);
        ASSERT_TRUE(title.Ok());
        const Json initial = Json::parse(title.Data()["Data"]["InitialWeapons"].get<std::string>());
        // The embedded service holds a secret of its own, so the game's first grant works.
        std::vector<Json> grants;
        for (const auto& id : initial["weapons"])
            grants.push_back({{"PlayerId", s.playerId}, {"ItemId", id}});
        const auto granted = Send(embedded.Transport(), ops::TrustedGrantItems,
                                  Json{{"CatalogVersion", "GUNS"}, {"ItemGrants", grants}}, s.ticket);
        ASSERT_TRUE(granted.Ok()) << granted.body.dump();
        EXPECT_EQ(granted.Data()["ItemGrantResults"].size(), 6u);
    }
    const auto secretFile = folder / be::EmbeddedBackend::SecretFileName;
    struct stat info {};
    ASSERT_EQ(::stat(secretFile.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // The next start finds the same secret, account and items.
    be::EmbeddedBackend again(
        {folder, CORVEL_BACKEND_CONTENT_DIR, nullptr, [](be::LogLevel, const std::string&) {}});
    const auto s = LoginDevice(again.Transport(), "device-1");
    EXPECT_EQ(s.playerId, playerId);
    EXPECT_EQ(Send(again.Transport(), ops::GetInventory, Json::object(), s.ticket).Data()["Inventory"].size(),
              6u);
}

}  // namespace
}  // namespace platform::backend::testing
