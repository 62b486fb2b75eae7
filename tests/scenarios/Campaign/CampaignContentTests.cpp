// The campaign's data against its scenes, as shipped: the title data's level order, the level
// catalogue of the world Tessik, the content catalogue and the twelve level scenes name the same
// levels; each level places the rig and the player once; the catalogue's missions are what the
// scene runs (the mission levels' quest lines as authored, the side missions counting the scene's
// sentinels and bosses); the enemy balance is what the enemies carry; and the clock, the stars and
// the rewards grow the way a player expects.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace corvel::testing::campaign {
namespace {

using Json = nlohmann::json;

// Takes a path relative to the content directory. A file that cannot be opened is reported by name
// first, then the parse of the empty input throws and ends the test.
Json Read(const std::string& path) {
    std::ifstream in(std::string(CORVEL_CONTENT_DIR) + "/" + path);
    EXPECT_TRUE(in.good()) << path;
    return Json::parse(in);
}

// Visits depth first, each object before its children, in file order. The visitor gets references
// into the document itself, not copies, which lets Component keep a pointer to what it finds.
void Walk(const Json& objects, const std::function<void(const Json&)>& visit) {
    for (const Json& o : objects) {
        visit(o);
        if (o.contains("children")) Walk(o["children"], visit);
    }
}

// Counts placements written in this document at any depth. A prefab's own file is not opened, so
// what is nested inside a placed prefab does not count.
int CountPrefab(const Json& scene, const std::string& prefab) {
    int n = 0;
    Walk(scene["objects"], [&](const Json& o) { n += o.value("prefab", "") == prefab ? 1 : 0; });
    return n;
}

// Returns the first match in file order, or null if there is none. The pointer leads into the
// scene passed in and is valid only as long as that document lives unchanged.
const Json* Component(const Json& scene, const std::string& type) {
    const Json* found = nullptr;
    Walk(scene["objects"], [&](const Json& o) {
        if (!o.contains("components")) return;
        for (const Json& c : o["components"])
            if (c["type"] == type && found == nullptr) found = &c;
    });
    return found;
}

// Reads x as minutes and y as seconds: x 2 and y 30 give 2 * 60 + 30 = 150.
int Seconds(const Json& t) {
    return t["x"].get<int>() * 60 + t["y"].get<int>();
}

// The three files are read afresh for each test, and the references the tests take into them hold
// until the test ends.
class CampaignContent : public ::testing::Test {
protected:
    Json title = Read("backend/title-data.json");
    Json selector = Read("levels/LevelSelector.json");
    Json catalog = Read("catalog.json");
};

TEST_F(CampaignContent, EveryLevelOfTheOrderIsAScenePlacingTheRigAndThePlayerOnce) {
    // The rig carries what every gameplay scene needs once, the HUD among it.
    const Json rig = Read("prefabs/level/LevelRig.json");
    EXPECT_EQ(CountPrefab(Json{{"objects", rig["children"]}}, "HUD"), 1);
    // The prefab's children are wrapped as "objects" so that the scene helpers accept them. The
    // wrapper is a temporary, so the returned pointer may only be compared with null here, never
    // kept.
    EXPECT_NE(Component(Json{{"objects", rig["children"]}}, "GamePlayInstaller"), nullptr);
    EXPECT_NE(Component(Json{{"objects", rig["children"]}}, "CubePickupManager"), nullptr);
    EXPECT_NE(Component(Json{{"objects", rig["children"]}}, "MissionCompleteView"), nullptr);
    const Json& order = title["LevelOrder"]["levels"];
    ASSERT_EQ(selector["LevelSelectorData"].size(), 1u);
    const Json& world = selector["LevelSelectorData"][0];
    EXPECT_EQ(world["_worldName"], "Tessik");
    const Json& levels = world["levels"];
    // Has to stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(levels.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string name = order[i];
        SCOPED_TRACE(name);
        // Level numbers start at one: index 0 must carry number 1.
        EXPECT_EQ(levels[i]["_levelNumber"], static_cast<int>(i + 1));
        EXPECT_EQ(levels[i]["_levelPreview"]["Name"], name);
        // Stays empty when the catalogue lacks the level, so the assertion below stops the test
        // before a wrong path is read.
        std::string file;
        for (const Json& s : catalog["scenes"])
            if (s["name"] == name) file = s["file"];
        ASSERT_EQ(file, "scenes/levels/" + name + ".json") << "in the content catalogue";
        const Json scene = Read(file);
        EXPECT_EQ(scene["name"], name);
        EXPECT_EQ(CountPrefab(scene, "LevelRig"), 1);
        EXPECT_EQ(CountPrefab(scene, "Player"), 1);
        EXPECT_NE(Component(scene, "LevelManager"), nullptr);
        EXPECT_NE(Component(scene, "MissionHandler"), nullptr) << "the weather of the chosen difficulty";
        EXPECT_NE(Component(scene, "WeatherController"), nullptr);
    }
}

TEST_F(CampaignContent, TheCataloguesMissionsAreWhatTheScenesRun) {
    const Json& levels = selector["LevelSelectorData"][0]["levels"];
    for (const Json& level : levels) {
        const std::string name = level["_levelPreview"]["Name"];
        SCOPED_TRACE(name);
        const Json scene = Read("scenes/levels/" + name + ".json");
        // Both references lead into this iteration's scene, so the scene has to stay a named
        // variable.
        const Json& hub = (*Component(scene, "LevelManager"))["fields"];
        const Json& runner = (*Component(scene, "MissionHandler"))["fields"];
        const Json& missions = level["_missionObject"]["_missions"];
        // Without this, an empty mission list would match an empty quest line below and pass.
        ASSERT_FALSE(missions.empty());
        // A scene that leaves the flag out counts as a kill-all level.
        if (hub.value("isUsingMissionManager", false)) {
            // A mission level runs its own quest line; the catalogue shows the same one.
            ASSERT_TRUE(runner.value("_useInLevelData", false));
            // Flattens the missions of all the scene's mission objects into one array. The
            // comparison is by position, so objects holding two missions and one must appear in
            // the catalogue as the same three in the same order.
            Json authored = Json::array();
            for (const Json& object : runner["_missionObjects"])
                for (const Json& m : object["_missions"])
                    authored.push_back(m);
            EXPECT_EQ(missions, authored);
            continue;
        }
        // A kill-all level runs the catalogue's side mission: its kills are the scene's sentinels,
        // then its bosses.
        EXPECT_FALSE(runner.value("_useInLevelData", false));
        ASSERT_EQ(missions.size(), 1u);
        // EnemyID 2 adds to the sentinels and any other ID to the bosses. Steps of 5 and 3 with ID
        // 2 and one of 1 with another ID give 8 and 1, and the scene must then place exactly 8
        // sentinels and 1 boss.
        int sentinels = 0, bosses = 0;
        for (const Json& step : missions[0]["Actions"]) {
            ASSERT_EQ(step["MissionID"], 0) << "kill steps only";
            (step["EnemyID"] == 2 ? sentinels : bosses) += step["Amount"].get<int>();
        }
        EXPECT_EQ(sentinels, CountPrefab(scene, "EnemySentinel"));
        EXPECT_EQ(bosses, CountPrefab(scene, "ConstructOfJustice") + CountPrefab(scene, "TheCommander"));
    }
}

TEST_F(CampaignContent, TheEnemyBalanceIsWhatTheEnemiesCarry) {
    // An unknown id fails the test through ADD_FAILURE, so the -1 cannot slip through even where
    // npcHealth also returns -1.
    auto balance = [&](const std::string& id, const char* what) {
        for (const Json& e : title["EnemyBalance"]["enemies"])
            if (e["id"] == id) return e[what].get<int>();
        ADD_FAILURE() << "no balance for " << id;
        return -1;
    };
    // Looks only at the components on the prefab's root, not at those of its children.
    auto npcHealth = [](const Json& prefab) {
        int h = -1;
        for (const Json& c : prefab["components"])
            if (c["type"] == "NpcHealth") h = c["fields"]["startingHealth"];
        return h;
    };
    EXPECT_EQ(balance("Melee", "health"), npcHealth(Read("prefabs/enemies/EnemyBrute.json")));
    EXPECT_EQ(balance("Shotgun", "health"), npcHealth(Read("prefabs/enemies/EnemyShotgunner.json")));
    EXPECT_EQ(balance("Grenade", "health"), npcHealth(Read("prefabs/enemies/EnemyGrenadier.json")));
    const Json sentinel = Read("prefabs/enemies/EnemySentinel.json");
    for (const Json& c : sentinel["components"]) {
        if (c["type"] == "AIHealth") {
            // Only the first health bar is compared for a sentinel; the boss below is measured by
            // the sum of its bars.
            EXPECT_EQ(balance("Ranged", "health"), c["fields"]["healthValues"][0]);
        }
    }
    const Json tree = Read("ai/Sentinel.json");
    for (const Json& node : tree["_nodes"]) {
        if (node["type"] == "AttackPlayer") {
            EXPECT_EQ(balance("Ranged", "damage"), node["_damage"]);
        }
    }
    const Json boss = Read("prefabs/ConstructOfJustice.json");
    // The walk begins at the children, so components on the prefab's root are not looked at.
    Walk(boss["children"], [&](const Json& o) {
        if (!o.contains("components")) return;
        for (const Json& c : o["components"]) {
            if (c["type"] == "AIHealth") {
                // Bars of 300 and 200, for example, need a balance entry of 500.
                int total = 0;
                for (const Json& bar : c["fields"]["healthValues"])
                    total += bar.get<int>();
                EXPECT_EQ(balance("Boss", "health"), total);
            }
            if (c["type"] == "ConstructOfJustice") {
                EXPECT_EQ(balance("Boss", "damage"), c["fields"]["basicAttackDamage"]);
            }
        }
    });
}

TEST_F(CampaignContent, ClocksStarsAndRewardsGrowTheWayAPlayerExpects) {
    const Json& levels = selector["LevelSelectorData"][0]["levels"];
    for (const Json& level : levels) {
        SCOPED_TRACE(level["_levelPreview"]["Name"].get<std::string>());
        const int clock = Seconds(level["_levelTime"]);
        for (const char* band : {"Normal", "Hard", "Insane"}) {
            // The key is put together from the band, as in "_twoStartTimeNormal", so the spelling
            // has to match the data exactly.
            const int two = Seconds(level[std::string("_twoStartTime") + band]);
            const int three = Seconds(level[std::string("_threeStartTime") + band]);
            // Three stars need a strictly shorter time than two, while two may take the whole
            // clock. With a clock of 300 s, limits of 180 and 120 pass, and so do 300 and 120, but
            // 180 and 180 do not. Bands are not compared with each other.
            EXPECT_LT(three, two) << band;
            EXPECT_LE(two, clock) << band;
        }
        const Json& d = level["_LevelDifficultyData"];
        // Neighbouring difficulties may share a multiplier; it just may not fall as the difficulty
        // rises.
        EXPECT_LE(d["EasyHPMultiplier"].get<float>(), d["NormalHPMultiplier"].get<float>());
        EXPECT_LE(d["NormalHPMultiplier"].get<float>(), d["HardHPMultiplier"].get<float>());
        for (const char* w : {"EasyWeatherType", "NormalWeatherType", "HardWeatherType"}) {
            // Each difficulty needs at least one weather type, and each type must be a number from
            // 0 to 6, both ends included.
            EXPECT_FALSE(d[w].empty()) << w;
            for (const Json& type : d[w]) {
                EXPECT_TRUE(type.get<int>() >= 0 && type.get<int>() <= 6) << w;
            }
        }
        // The reward keys are named one step higher than the difficulties read from them:
        // "rewardsNormal" holds the easy reward and "rewardsInsane" the hard one. Only the first
        // entry of each list is compared, and equal amounts fail: 100, 150, 200 passes, 100, 100,
        // 200 does not.
        const int easy = level["rewardsNormal"][0]["amount"];
        const int normal = level["rewardsHard"][0]["amount"];
        const int hard = level["rewardsInsane"][0]["amount"];
        EXPECT_LT(easy, normal);
        EXPECT_LT(normal, hard);
    }
}

}  // namespace
}  // namespace corvel::testing::campaign
