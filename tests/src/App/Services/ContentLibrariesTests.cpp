/*
 * Loads content libraries from JSON through the asset system and checks how names and ids lead to
 * their entries. ContentWorld does the work for every test that reads content: it registers the
 * content types, steps the loop while the workers read, and takes a library through its fixed
 * sequence of loading the library, loading the assets it lists and building its map. One group of
 * tests writes small catalogues into a temporary folder to reach the edge cases. The other opens
 * the shipped content and checks that what the game relies on is there.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "App/Services/ContentAssetTypes.h"
#include "App/Services/Icon/IconLibrary.h"
#include "App/Services/Levels/LevelSelectorScriptable.h"
#include "App/Services/PowerUps/PowerUpsLibrary.h"
#include "App/Services/WeaponModifier/WeaponModifierLibrary.h"
#include "App/SystemUtilities/DataAsset.h"
#include "Shared/Exceptions.h"
#include "Shared/WeaponID.h"
#include "SystemUtilities/StringHash.h"
#include "common/TempDir.h"
#include "platform/async/Worker.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"

using namespace Corvel;
using namespace Corvel::App::Services;

namespace corvel::testing::app {
namespace {

using Icon::IconLibrary;
using PowerUps::PowerUpsLibrary;
using SystemUtilities::DataAsset;
using WeaponModifier::WeaponModifierLibrary;

void RegisterAll(platform::engine::AssetSystem& assets) {
    Corvel::App::Services::RegisterContentAssetTypes(assets);
}

// A world over a content folder, with the content types registered before the catalogue is read.
class ContentWorld {
public:
    // The settings are filled by a lambda inside the initialiser because the world needs them at
    // construction. Turning off loadCatalog holds the catalogue back until the body has registered
    // the types its entries name.
    explicit ContentWorld(std::filesystem::path contentRoot)
        : world(loop, [&] {
              platform::engine::WorldSettings settings;
              settings.contentRoot = std::move(contentRoot);
              settings.persistentDataPath = data.Path();
              settings.loadCatalog = false;
              settings.logEcho = platform::engine::EngineLog::Level::None;
              return settings;
          }()) {
        RegisterAll(world.Assets());
    }

    // Steps the loop until the task is done; file reads run on a worker, so each step first waits
    // for the workers to go idle (a wait for their results, not for time).
    template <class T>
    decltype(auto) Await(platform::async::Task<T>& task) {
        // The limit of 600 frames is ten seconds of loop time at 60 frames a second; it keeps a
        // task that never finishes from hanging the run.
        for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame) {
            platform::async::WaitForWorkersIdle();
            loop.Step(1.0f / 60.0f);
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    // The asset system hands back the wrapping DataAsset, and DataOf takes the shared data out of
    // it. The library's own assets are not loaded by this.
    template <class T>
    std::shared_ptr<T> Load(const std::string& address) {
        auto task = world.Assets().LoadAssetAsync<DataAsset<T>>(address);
        return SystemUtilities::DataOf(Await(task));
    }

    // The order is fixed: the map is built from the names of loaded assets, so CreateMapper() has
    // to wait for LoadAssetsAsync().
    template <class Library>
    std::shared_ptr<Library> LoadAndMap(const std::string& address) {
        auto library = Load<Library>(address);
        auto task = library->LoadAssetsAsync(world.Assets());
        Await(task);
        library->CreateMapper();
        return library;
    }

    // The folder and the loop are declared before the world because its construction reads the one
    // and takes the other.
    corvel::testing::TempDir data{"corvel-content"};
    platform::loop::MainLoop loop;
    platform::engine::World world;
};

// Owns the folder of a made-up catalogue. It has to outlive the ContentWorld opened on it, so the
// tests create it first.
class FixtureContent {
public:
    void Write(const std::string& file, const std::string& text) {
        // A file stream does not create missing folders, so they are made before the file is
        // opened.
        std::filesystem::create_directories((dir.Path() / file).parent_path());
        std::ofstream(dir.Path() / file) << text;
    }
    corvel::testing::TempDir dir{"corvel-fixture"};
};

// The ids follow the library's own list, Beta, Alpha, Gamma, and not the order of the catalogue,
// where Alpha comes first. Each id is the hash of the asset's name, not of its address.
TEST(ContentLibrariesTest, PowerUpIdsAreNameHashesInArrayOrder) {
    FixtureContent content;
    content.Write("assets.json", R"({"assets":[
        {"address":"P/Lib","type":"PowerUpsLibrary","file":"lib.json"},
        {"address":"P/A","type":"PowerUp","file":"a.json","name":"Alpha"},
        {"address":"P/B","type":"PowerUp","file":"b.json","name":"Beta"},
        {"address":"P/Icon","type":"IconObject","file":"icon.json","name":"Gamma"}]})");
    content.Write("lib.json", R"({"_modifierAddresses":["P/B","P/A","P/Icon"]})");
    content.Write("a.json", R"({"Priority":1,"ActiveShield":true})");
    content.Write("b.json", R"({"Priority":2})");
    content.Write("icon.json", R"({"Icon":{"Name":"Gamma"}})");
    ContentWorld world(content.dir.Path());
    const auto library = world.LoadAndMap<PowerUpsLibrary>("P/Lib");

    const auto ids = library->GetAllPowerUpsIds();
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0], SystemUtilities::StringHash::Compute("Beta"));
    EXPECT_EQ(library->GetPowerUps(ids[0])->Priority, 2);
    // Looking up by id and by name must give the very same object, as the pointers are compared.
    EXPECT_EQ(library->GetPowerUps(ids[1]), library->GetPowerUps("Alpha"));
    EXPECT_TRUE(library->GetPowerUps("Alpha")->ActiveShield);
    EXPECT_EQ(library->GetPowerUps("Alpha")->Duration, 5.0f);  // the asset's default
    // Gamma is listed and has a name but is no power-up, so it keeps its id and yields null. Delta
    // is not in the library at all, and that is an error.
    EXPECT_EQ(library->GetPowerUps("Gamma"), nullptr);         // an asset of another type
    EXPECT_THROW(library->GetPowerUps("Delta"), Shared::KeyNotFoundException);
}

// Covers three ways a library can be out of the ordinary: a null list reads as an empty one,
// mapping before loading throws, and two assets with the same name cannot share a map.
TEST(ContentLibrariesTest, EmptyDuplicateAndUnloadedLibraries) {
    FixtureContent content;
    content.Write("assets.json", R"({"assets":[
        {"address":"Empty","type":"WeaponModifierLibrary","file":"empty.json"},
        {"address":"Twice","type":"WeaponModifierLibrary","file":"twice.json"},
        {"address":"M/1","type":"WeaponModifier","file":"m1.json","name":"Same"},
        {"address":"M/2","type":"WeaponModifier","file":"m2.json","name":"Same"}]})");
    content.Write("empty.json", R"({"_modifierAddresses":null})");
    content.Write("twice.json", R"({"_modifierAddresses":["M/1","M/2"]})");
    content.Write("m1.json", R"({"DamageMultiplier":2})");
    content.Write("m2.json", "{}");
    ContentWorld world(content.dir.Path());

    const auto empty = world.LoadAndMap<WeaponModifierLibrary>("Empty");
    EXPECT_TRUE(empty->_modifierAddresses.empty());
    EXPECT_THROW(empty->GetModifier("Same"), Shared::KeyNotFoundException);

    // Uses Load() and not LoadAndMap(), so that the map can be tried both before and after the
    // assets are there.
    auto twice = world.Load<WeaponModifierLibrary>("Twice");
    EXPECT_THROW(twice->CreateMapper(), std::runtime_error);  // not loaded yet: no names to map
    auto load = twice->LoadAssetsAsync(world.world.Assets());
    world.Await(load);
    // The addresses M/1 and M/2 differ, but both assets are called Same, and the name is the key
    // of the map. The second one is refused instead of replacing the first.
    EXPECT_THROW(twice->CreateMapper(), Shared::ArgumentException);
}

TEST(ContentLibrariesTest, WeatherFromAOneElementListIsThatElement) {
    // Asked repeatedly, so that a choice that reached past the single element now and then would
    // be likely to show.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Levels::LevelDifficultyData::GetWeather({Shared::WeatherType::Snow}),
                  Shared::WeatherType::Snow);
    }
    // A catalogue built in code shows the defaults that hold before any JSON is read into it.
    const LevelSelectorScriptable fresh;
    EXPECT_TRUE(fresh.AllowMagicUnlock);
    EXPECT_FALSE(fresh.UnlockAllLevels);
    EXPECT_EQ(fresh.LevelDivision, 12);
}

// The content the game ships: every library maps, and every id the game asks for is there.
class ShippedContentTest : public ::testing::Test {
protected:
    ContentWorld world{CORVEL_CONTENT_DIR};
    // Runs the catalogue's initialisation to its end before each test, so the loads below start
    // from a catalogue that has been read.
    void SetUp() override {
        auto init = world.world.Assets().InitializeAsync();
        world.Await(init);
    }
};

TEST_F(ShippedContentTest, IconsCoverEveryWeaponAndTheStateIcons) {
    const auto icons = world.LoadAndMap<IconLibrary>("Libraries/IconLibrary");
    // The names come from the enumeration itself, so a weapon added there without a shipped icon
    // fails here with its name in the message.
    for (const auto name : Shared::EnumNames<Shared::WeaponID::ID>()) {
        const auto icon = icons->GetIcon(name);
        ASSERT_NE(icon, nullptr) << name;
        EXPECT_EQ(icon->Name, name);
    }
    // These ids belong to no single weapon, so the loop over the weapons would not notice if one
    // were missing.
    for (const char* id : {"emptySlot", "Claimed", "Cube", "Gem", "Rifle", "Day1"})
        EXPECT_NE(icons->GetIcon(id), nullptr) << id;
    EXPECT_EQ(icons->GetIcon("GunGlock"), icons->GetIcon("GunGlock"));  // one picture, shared
}

TEST_F(ShippedContentTest, PowerUpsAndModifiersMap) {
    const auto powerUps = world.LoadAndMap<PowerUpsLibrary>("Libraries/PowerUpsLibrary");
    EXPECT_EQ(powerUps->GetAllPowerUpsIds().size(), 5u);
    EXPECT_TRUE(powerUps->GetPowerUps("Shield")->ActiveShield);
    EXPECT_EQ(powerUps->GetPowerUps("IronSkin")->DamageReduction, 0.25f);
    const auto modifiers = world.LoadAndMap<WeaponModifierLibrary>("Libraries/WeaponModifierLibrary");
    EXPECT_EQ(modifiers->GetModifier("DamageBoost")->DamageMultiplier, 1.5f);
    // RapidFire is present but leaves the damage unchanged, at a factor of 1.
    EXPECT_EQ(modifiers->GetModifier("RapidFire")->DamageMultiplier, 1.0f);
}

TEST_F(ShippedContentTest, TheLevelCatalogueHasOneWorldOfTwelveLevelsWithMissions) {
    const auto catalogue = world.Load<LevelSelectorScriptable>("Levels/LevelSelector");
    ASSERT_EQ(catalogue->LevelSelectorData.size(), 1u);
    const auto& levels = catalogue->LevelSelectorData[0].levels;
    ASSERT_EQ(levels.size(), 12u);  // as many as the title data's level order names
    for (const auto& level : levels) {
        // The pointer is asserted, not just expected, because the next lines follow it and a level
        // without data would crash the run.
        ASSERT_NE(level.levelDifficultyData, nullptr);
        EXPECT_FALSE(level.levelDifficultyData->EasyWeatherType.empty());
        EXPECT_FALSE(level.levelDifficultyData->NormalWeatherType.empty());
        EXPECT_FALSE(level.levelDifficultyData->HardWeatherType.empty());
        ASSERT_NE(level._missionObject, nullptr);
        // A mission list must hold something, and so must each mission in it: one without actions
        // counts as broken content.
        EXPECT_FALSE(level._missionObject->GetMissions().empty());
        for (const auto& mission : level._missionObject->GetMissions())
            EXPECT_FALSE(mission.Actions.empty());
    }
    EXPECT_EQ(levels[0].levelDifficultyData->NormalDamageMultiplier, 1.25f);
    EXPECT_EQ(catalogue->LevelDivision, 12);

    // The container is declared after the catalogue and so is destroyed before it, which matters
    // because it hands out the catalogue's own data.
    platform::di::Container container(world.loop);
    catalogue->InstallBindings(container);
    container.Build();
    // Comparing addresses shows that the binding refers to the catalogue's list itself and not to
    // a copy of it.
    EXPECT_EQ(&container.Resolve<std::vector<Levels::WorldProperties>>(), &catalogue->LevelSelectorData);
}

}  // namespace
}  // namespace corvel::testing::app
