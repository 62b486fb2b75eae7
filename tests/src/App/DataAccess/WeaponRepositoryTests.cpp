// The weapon catalogue and its cache file, and the player's owned weapons on the backend.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "App/DataAccess/KeyValueDataFile.h"
#include "DataAccessWorld.h"
#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Shared/Exceptions.h"
#include "Shared/InjectionReferences.h"
#include "platform/backend/Operations.h"

namespace corvel::testing::dataaccess {
namespace {

namespace be = platform::backend;
using Corvel::App::DataAccess::KeyValueDataFile;
using Corvel::Domain::DataAccess::ILocalDataAccess;
using Corvel::Domain::DataAccess::IWeaponDataAccess;
using Corvel::Domain::DataAccess::WeaponToAdd;
using Refs = Corvel::Shared::InjectionReferences;

// Binary mode keeps the bytes as they are, so line ends are not translated before the exact
// comparisons. A file that cannot be opened reads as empty text.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the whole content. The unnamed stream is closed at the end of the statement, so the
// text is on disk before the next line runs.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// Replaces the title's Version entry and leaves the rest of the seeded title data alone. The
// numbers are captured by value because the edit runs after this function has returned.
BackendContent TitleVersion(int version, int minBVC) {
    BackendContent content;
    content.editTitleData = [=](nlohmann::json& title) {
        title["Version"] = {{"version", version}, {"minBVC", minBVC}};
    };
    return content;
}

// There is no SetUp here: a test calls Start itself, so it can first prepare files or change the
// backend. Start is called again after a restart or a new backend, since the new application has
// to log in and preload once more.
class Weapons : public ::testing::Test {
protected:
    void Start() {
        ASSERT_TRUE(world.Login());
        world.Preload();
    }
    IWeaponDataAccess& Repo() { return world.Resolve<IWeaponDataAccess>(Refs::Weapon); }
    int DeviceVersion() { return world.Resolve<ILocalDataAccess>().GetDataBaseVersion(); }
    // Reads through KeyValueDataFile, so the value comes back decoded. An absent key gives the
    // marker, while a key without a value gives empty text.
    std::string CachedValue() {
        KeyValueDataFile file(world.WeaponCacheFile().parent_path(), "weaponsFile", ".SolAsset");
        return file.GetString("weaponData", "<none>");
    }

    // The world needs its options when it is constructed, so a lambda called on the spot fills
    // them in. Version 3 with minBVC 40 lets this build take the catalogue.
    DataAccessWorld world{[] {
        WorldOptions options;
        options.content = TitleVersion(3, 40);
        return options;
    }()};
};

TEST_F(Weapons, AFreshInstallBuildsTheCacheFromTheCatalogueAndRecordsItsVersion) {
    Start();
    const std::string text = ReadFile(world.WeaponCacheFile());
    // rfind with start position 0 is a prefix test: it gives 0 when the text begins with the
    // fragment and npos otherwise.
    ASSERT_EQ(
        text.rfind("weaponData: [{\"Id\":\"GunGlock\",\"Name\":\"Glock\",\"Attributes\":{\"Damage\":18,", 0),
        0u)
        << text.substr(0, 120);
    EXPECT_EQ(text.find('\n'), std::string::npos);  // one line, no line break after it
    EXPECT_EQ(text.back(), ']');
    EXPECT_EQ(DeviceVersion(), 3);
    ASSERT_EQ(Repo().GetAllWeapons().size(), 17u);
    EXPECT_EQ(Repo().GetAllWeapons()[2].Id, "AK47");
    EXPECT_EQ(Repo().GetAllWeapons()[2].Attributes.firerate, 0.12f);
    // The cache is written under a temporary name beside the file; nothing may be left there after
    // a finished write.
    EXPECT_FALSE(std::filesystem::exists(world.WeaponCacheFile().string() + ".tmp"));
}

TEST_F(Weapons, TheNextStartReadsTheCacheWhileTheVersionHolds) {
    Start();
    // A copy, since the repository it comes from does not outlive the restart below.
    const auto written = Repo().GetAllWeapons();
    std::string text = ReadFile(world.WeaponCacheFile());
    // The 7 characters are Glock with its two quotes. The opening quote keeps the search from
    // matching the end of "GunGlock", which comes earlier in the text.
    text.replace(text.find("\"Glock\""), 7, "\"Cached Glock\"");  // only the file knows this name
    WriteFile(world.WeaponCacheFile(), text);

    world.RestartApplication();
    Start();
    ASSERT_EQ(Repo().GetAllWeapons().size(), written.size());
    EXPECT_EQ(Repo().GetAllWeapons()[0].Name, "Cached Glock");
    // Starts at 1 because entry 0 was renamed in the file. Comparing the reload values exactly
    // shows that the floats survive the trip through text.
    for (std::size_t i = 1; i < written.size(); ++i) {
        EXPECT_EQ(Repo().GetAllWeapons()[i].Id, written[i].Id);
        EXPECT_EQ(Repo().GetAllWeapons()[i].Attributes.reload, written[i].Attributes.reload);
    }
}

TEST_F(Weapons, ANewerTitleVersionRebuildsANonEmptyCache) {
    Start();
    std::string text = ReadFile(world.WeaponCacheFile());
    text.replace(text.find("\"Glock\""), 7, "\"Cached Glock\"");
    WriteFile(world.WeaponCacheFile(), text);
    // The device's files stay when the backend changes, so the marked cache is still there. Title
    // version 4 against the stored 3 makes the start replace it, and the marked name disappears.
    world.StartNewBackend(TitleVersion(4, 40));
    Start();
    EXPECT_EQ(Repo().GetAllWeapons()[0].Name, "Glock");
    EXPECT_EQ(DeviceVersion(), 4);
    EXPECT_NE(ReadFile(world.WeaponCacheFile()).find("\"Glock\""), std::string::npos);
}

TEST_F(Weapons, ATooOldBuildKeepsItsCacheAndItsVersionUntilTheTitleAllowsIt) {
    Start();
    // Version 5 is newer than the stored 3, but minBVC 41 refuses this build. The 17 weapons then
    // come from the cache of version 3.
    world.StartNewBackend(TitleVersion(5, 41));
    Start();
    EXPECT_EQ(DeviceVersion(), 3);  // the cache was not built from version 5
    EXPECT_EQ(Repo().GetAllWeapons().size(), 17u);

    // Marking the cache makes the next start tell whether it rebuilt. Had the refused start
    // recorded version 5, the stored version would now equal the title's and the marked cache
    // would be read as current.
    std::string text = ReadFile(world.WeaponCacheFile());
    text.replace(text.find("\"Glock\""), 7, "\"Cached Glock\"");
    WriteFile(world.WeaponCacheFile(), text);
    world.StartNewBackend(TitleVersion(5, 40));  // the title now lets this build take version 5
    Start();
    EXPECT_EQ(Repo().GetAllWeapons()[0].Name, "Glock");
    EXPECT_EQ(DeviceVersion(), 5);
}

TEST_F(Weapons, ACacheThatDoesNotParseIsReportedAndRebuilt) {
    Start();
    WriteFile(world.WeaponCacheFile(), "weaponData: [{\"Id\":\"GunGl");  // a torn write of another program
    // The backend still serves version 3 and the device has 3 stored, so no version change asks
    // for a rebuild; the text that fails to parse is the sole reason for it.
    world.RestartApplication();
    Start();
    EXPECT_EQ(Repo().GetAllWeapons().size(), 17u);
    EXPECT_TRUE(world.World().Log().Contains("The weapon cache does not parse",
                                             platform::engine::EngineLog::Level::Error));
    EXPECT_EQ(ReadFile(world.WeaponCacheFile()).rfind("weaponData: [{\"Id\":\"GunGlock\"", 0), 0u);
}

TEST_F(Weapons, ACacheThatCannotBeWrittenIsReportedAndTheVersionStays) {
    // Creates the parent folder first, because an output stream does not create folders. A plain
    // file named Data then takes the place where the cache folder would have to be made.
    std::filesystem::create_directories(world.PersistentDataPath());
    WriteFile(world.PersistentDataPath() / "Data", "a file where the cache folder belongs");
    Start();
    EXPECT_EQ(Repo().GetAllWeapons().size(), 17u);  // the catalogue, from memory
    EXPECT_EQ(DeviceVersion(), 0);                  // no cache was built: the next start rebuilds it
    EXPECT_TRUE(
        world.World().Log().Contains("Weapon cache file: ", platform::engine::EngineLog::Level::Error));
}

// Marks the cached catalogue so a later start tells whether it read the cache or rebuilt it.
void MarkCache(const std::filesystem::path& file) {
    std::string text = ReadFile(file);
    // Nothing may match here: an empty cache has no name to change, and in a cache marked earlier
    // "Cached Glock" has a space, not a quote, before Glock. Marking twice therefore leaves the
    // text as it is.
    const auto at = text.find("\"Glock\"");
    if (at != std::string::npos) text.replace(at, 7, "\"Cached Glock\"");
    WriteFile(file, text);
}

// Counts the matching error entries, so a test can ask for exactly one report or for none. Entries
// of other levels are skipped even if their text matches.
std::size_t ErrorsContaining(const platform::engine::EngineLog& log, std::string_view fragment) {
    std::size_t count = 0;
    for (const auto& entry : log.Entries())
        if (entry.level == platform::engine::EngineLog::Level::Error &&
            entry.text.find(fragment) != std::string::npos)
            ++count;
    return count;
}

// One application start: the first two values configure the title, the other three are what must
// hold after the preload.
struct VersionStep {
    int titleVersion;
    int minBVC;
    bool rebuilt;       // the catalogue came from the backend (else from the marked cache, or none)
    std::size_t count;  // weapons in the catalogue afterwards
    int deviceVersion;  // the device's stored data version afterwards
};

// Steps run in order on one device, so the cache and version left by one are the starting point of
// the next. The name becomes part of the test's name, so it has to be unique and made of letters
// and digits.
struct VersionSequence {
    const char* name;
    std::vector<VersionStep> steps;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// VersionSequence. Without it a failure would print the raw bytes of the struct.
void PrintTo(const VersionSequence& sequence, std::ostream* out) {
    *out << sequence.name;
}

class WeaponCacheVersions : public ::testing::TestWithParam<VersionSequence> {};

TEST_P(WeaponCacheVersions, TheDeviceVersionFollowsTheTitleExceptWhenANewerCatalogueIsRefused) {
    // One world for the whole sequence; a new one per step would lose the cache and the stored
    // version the sequence is about.
    DataAccessWorld world;
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        const VersionStep& step = GetParam().steps[i];
        SCOPED_TRACE("step " + std::to_string(i) + ": title version " + std::to_string(step.titleVersion) +
                     ", minBVC " + std::to_string(step.minBVC));
        // Marked before the start, a cache that is read yields "Cached Glock" and a rebuilt one
        // yields "Glock". At the first step there is no file to mark yet.
        if (std::filesystem::exists(world.WeaponCacheFile())) MarkCache(world.WeaponCacheFile());
        world.StartNewBackend(TitleVersion(step.titleVersion, step.minBVC));
        ASSERT_TRUE(world.Login());
        world.Preload();
        auto& repo = world.Resolve<IWeaponDataAccess>(Refs::Weapon);
        ASSERT_EQ(repo.GetAllWeapons().size(), step.count);
        // An empty catalogue has no element 0 to look at.
        if (step.count > 0) {
            EXPECT_EQ(repo.GetAllWeapons()[0].Name, step.rebuilt ? "Glock" : "Cached Glock");
        }
        EXPECT_EQ(world.Resolve<ILocalDataAccess>().GetDataBaseVersion(), step.deviceVersion);
    }
}

// In DownAndUp the stored version goes 5, 3, 4. Title version 3 is older, so the cache is kept,
// yet the stored version drops to 3; that makes 4 count as newer and rebuild. If 5 had stayed
// stored, 4 would look older and the cache would be kept.
INSTANTIATE_TEST_SUITE_P(
    Sequences, WeaponCacheVersions,
    ::testing::Values(
        // A title that goes back to an older version and forward again rebuilds on the way up.
        VersionSequence{"DownAndUp", {{5, 40, true, 17, 5}, {3, 40, false, 17, 3}, {4, 40, true, 17, 4}}},
        // A first start whose build is too old has no catalogue and records no version, so the
        // start that is allowed the catalogue builds it.
        VersionSequence{"RefusedThenAllowed", {{3, 41, false, 0, 0}, {3, 40, true, 17, 3}}},
        VersionSequence{"RefusedNewerKeepsTheOlder",
                        {{3, 40, true, 17, 3}, {4, 41, false, 17, 3}, {4, 40, true, 17, 4}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Weapons, AnEmptyCacheThatTheTitleMayNotFillLeavesNoCatalogueReportedOnce) {
    // Replaces the fixture's backend before the first start, so this device never had a catalogue
    // and minBVC 41 refuses it one.
    world.StartNewBackend(TitleVersion(3, 41));
    Start();
    EXPECT_TRUE(Repo().GetAllWeapons().empty());
    EXPECT_EQ(ErrorsContaining(world.World().Log(), "No weapon catalogue"), 1u);
    // An empty cache counts as having no catalogue, not as damaged text.
    EXPECT_EQ(ErrorsContaining(world.World().Log(), "does not parse"), 0u);
    EXPECT_EQ(CachedValue(), "");  // nothing was written
}

TEST_F(Weapons, ACorruptCacheThatTheTitleMayNotReplaceIsKeptAndLeavesNoCatalogue) {
    Start();
    const std::string torn = "weaponData: [{\"Id\":\"GunGl";
    WriteFile(world.WeaponCacheFile(), torn);
    // The version is still 3, so just the parse failure asks for a rebuild, and minBVC 41 forbids
    // it. The torn text stays byte for byte and the stored version does not move.
    world.StartNewBackend(TitleVersion(3, 41));
    Start();
    EXPECT_TRUE(Repo().GetAllWeapons().empty());
    EXPECT_EQ(ErrorsContaining(world.World().Log(), "No weapon catalogue"), 1u);
    EXPECT_EQ(ReadFile(world.WeaponCacheFile()), torn);
    EXPECT_EQ(DeviceVersion(), 3);
}

TEST(WeaponCacheText, AHashInANameIsEscapedInTheFileAndReadsBack) {
    WorldOptions options;
    // Entry 0 of the catalogue is the Glock. The name carries a hash, which the data file treats
    // as the start of a comment, and a tab, which it would turn into spaces.
    options.content.editCatalog = [](nlohmann::json& guns) {
        guns["Items"][0]["DisplayName"] = "Glock #1\tcustom";
    };
    DataAccessWorld world(options);
    ASSERT_TRUE(world.Login());
    world.Preload();
    const std::string text = ReadFile(world.WeaponCacheFile());
    // Two layers of escaping show here: JSON writes the tab as a backslash and a t, and the data
    // file puts a backslash before the hash. As the tab is already escaped, the file's own tab
    // rule does not touch it.
    EXPECT_NE(text.find(R"("Name":"Glock \#1\tcustom")"), std::string::npos) << text.substr(0, 80);
    world.RestartApplication();
    ASSERT_TRUE(world.Login());
    world.Preload();
    EXPECT_EQ(world.Resolve<IWeaponDataAccess>(Refs::Weapon).GetAllWeapons()[0].Name, "Glock #1\tcustom");
}

TEST(WeaponCacheText, ValueRulesRoundTrip) {
    // These values must come back unchanged: spaces at either end, quotes, a lone quote, hashes
    // with and without a backslash, JSON text and the empty value.
    for (const std::string value : {"plain", " leading", "trailing ", "\"quoted\"", "\"", "a#b", "\\#", "##",
                                    "x\\y", "[{\"Id\":\"A#1\"}]", ""}) {
        EXPECT_EQ(KeyValueDataFile::DecodeValue(KeyValueDataFile::EncodeValue(value)), value) << value;
    }
    // A raw tab is the exception to the round trip: it becomes four spaces and cannot be told from
    // them afterwards, which is why it is not in the list above.
    EXPECT_EQ(KeyValueDataFile::EncodeValue("a\tb"), "a    b");
    EXPECT_EQ(KeyValueDataFile::EncodeValue(" x"), "\" x\"");
    EXPECT_EQ(KeyValueDataFile::EncodeValue("a#b"), "a\\#b");
    // A hash without a backslash begins a comment, which is cut off together with the space before
    // it. That is why EncodeValue escapes the hash in "a#b".
    EXPECT_EQ(KeyValueDataFile::DecodeValue("value # a comment"), "value");

    corvel::testing::TempDir dir;
    {
        // Opening creates the folder and an empty file when neither exists, and does not count as
        // an error.
        KeyValueDataFile fresh(dir.Path() / "Data", "weaponsFile", ".SolAsset");
        EXPECT_TRUE(fresh.Error().empty());
        EXPECT_EQ(ReadFile(dir.Path() / "Data" / "weaponsFile.SolAsset"), "");
        EXPECT_EQ(fresh.GetString("weaponData", ""), "");
    }
    // Read after the block so that the object is gone. The file, empty right after opening, now
    // holds the key with an empty value.
    EXPECT_EQ(ReadFile(dir.Path() / "Data" / "weaponsFile.SolAsset"), "weaponData: ");
}

// A link planted at the cache's temporary name, pointing out of the data folder, is removed, not
// written through.
TEST(WeaponCacheText, ALinkAtTheTemporaryNameLeavesItsTargetUntouched) {
    corvel::testing::TempDir dir;
    corvel::testing::TempDir outside;
    const auto file = dir.Path() / "Data" / "weaponsFile.SolAsset";
    // Opened before the link is made, because this creates the Data folder that the link has to
    // lie in.
    KeyValueDataFile data(dir.Path() / "Data", "weaponsFile", ".SolAsset");
    WriteFile(outside / "victim", "precious");
    std::filesystem::create_symlink(outside / "victim", file.string() + ".tmp");
    ASSERT_TRUE(data.SetString("weaponData", "[1]")) << data.Error();
    EXPECT_EQ(ReadFile(outside / "victim"), "precious");
    EXPECT_EQ(ReadFile(file), "weaponData: [1]");
    // symlink_status looks at the link itself. A plain exists follows it and would report a
    // leftover link with a missing target as gone.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file.string() + ".tmp")));
}

TEST(WeaponCacheText, ALineBreakCannotSmuggleASecondKeyIn) {
    corvel::testing::TempDir dir;
    const auto file = dir.Path() / "Data" / "weaponsFile.SolAsset";
    {
        KeyValueDataFile data(dir.Path() / "Data", "weaponsFile", ".SolAsset");
        ASSERT_TRUE(data.SetString("weaponData", "[1]"));
        struct Refused {
            const char* key;
            const char* value;
        };
        // The file keeps a key and its value on one line with a colon between them. Line breaks in
        // either part, a colon in the key and an empty key are therefore refused, even when the
        // line break is the whole value.
        for (const Refused& bad : {Refused{"weaponData", "[1]\nextra: 2"}, Refused{"weaponData", "[1]\r"},
                                   Refused{"weaponData", "\n"}, Refused{"other\nkey", "1"},
                                   Refused{"a:b", "1"}, Refused{"", "1"}}) {
            EXPECT_FALSE(data.SetString(bad.key, bad.value)) << bad.key << " = " << bad.value;
            EXPECT_FALSE(data.Error().empty());
        }
        // A refused call leaves the value in memory as it was; the checks after the block show the
        // same for the file.
        EXPECT_EQ(data.GetString("weaponData", ""), "[1]");
    }
    EXPECT_EQ(ReadFile(file), "weaponData: [1]");
    // A new reader parses the file from the start, so a smuggled line would turn up here as a key
    // of its own.
    KeyValueDataFile reread(dir.Path() / "Data", "weaponsFile", ".SolAsset");
    EXPECT_EQ(reread.GetString("extra", "<none>"), "<none>");
}

TEST_F(Weapons, GrantsReachTheBackendAndComeBackAsOwnedWeapons) {
    Start();
    // Clears the calls made by the start, so the count below belongs to the grant.
    world.Transport().Reset();
    const auto owned = world.Await(Repo().AddWeaponsToUser(
        {WeaponToAdd("AK47", WeaponToAdd::InitialUnitsAnnotation, Corvel::Entities::WeaponState(1, {})),
         WeaponToAdd("M4", WeaponToAdd::InitialExtraPurchase, Corvel::Entities::WeaponState(1, {}))}));
    EXPECT_EQ(world.Transport().Count(be::ops::TrustedGrantItems), 1);  // one backend call for both
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[1]->WeaponId(), "M4");
    EXPECT_EQ(owned[1]->GetWeapon().Name, "M4");
    EXPECT_TRUE(Repo().UserWeaponContains("AK47"));
    EXPECT_FALSE(Repo().UserWeaponContains("ak47"));

    const std::string player = world.Client().PlayerId();
    const auto inventory = world.Await(world.Client().GetPlayerInventory({player}));
    ASSERT_EQ(inventory.Inventory.size(), 2u);
    EXPECT_EQ(inventory.Inventory[0].Annotation, "Initial Weapons");
    EXPECT_EQ(inventory.Inventory[1].Annotation, "Purchase cube Weapons");
    // The state travels as text: the level as "1" and the empty modifier list as a JSON object.
    EXPECT_EQ(inventory.Inventory[1].CustomData,
              (std::map<std::string, std::string>{{"level", "1"}, {"modifierID", R"({"Modifiers":[]})"}}));

    // The store raises the level of the owned object itself, then asks for it to be stored.
    auto ak = Repo().GetUserWeapon("AK47");
    ak->WeaponState().SetLevel(4);
    ak->WeaponState().SetModifier(Corvel::Shared::WeaponModifier{{"RapidFire"}});
    // For an owned weapon GetWeapon returns the player's state, including the level and modifier
    // just set through ak. The restart below shows that both reached the backend.
    EXPECT_TRUE(world.Await(Repo().UpdateWeapon(*Repo().GetWeapon("AK47"))));

    world.RestartApplication();
    Start();
    auto stored = Repo().GetUserWeapon("AK47");
    EXPECT_EQ(stored->WeaponState().level, 4);
    EXPECT_EQ(stored->GetModifierHolder().FireRateMultiplier, 2.5f);
    // Asking for a weapon the player does not own throws, whereas GetWeapon answers with a display
    // weapon, as the next test shows.
    EXPECT_THROW(Repo().GetUserWeapon("Axe"), Corvel::Shared::KeyNotFoundException);

    world.Await(Repo().RemoveWeaponsToUser({Repo().GetUserWeapon("M4")}));
    EXPECT_FALSE(Repo().UserWeaponContains("M4"));
    EXPECT_EQ(world.Await(world.Client().GetPlayerInventory({player})).Inventory.size(), 1u);
    EXPECT_EQ(world.Await(Repo().AddWeaponsToUser({})).size(), 1u);  // nothing granted: the list unchanged
}

TEST_F(Weapons, DisplayWeaponsModifiersAndTheStoreList) {
    Start();
    // With nothing owned, GetWeapon builds a display weapon from the catalogue: its instance id is
    // the catalogue id and its level is 1.
    const auto ak = Repo().GetWeapon("AK47");
    EXPECT_EQ(ak->InstanceId, "AK47");
    EXPECT_EQ(ak->WeaponState().level, 1);
    EXPECT_EQ(ak->GetWeapon().Name, "AK-47");
    EXPECT_FALSE(Repo().UserWeaponContains("AK47"));  // never added to the owned list

    const auto placeholder = Repo().GetWeapon("3");
    EXPECT_EQ(placeholder->GetWeapon().Name, "3");
    EXPECT_EQ(placeholder->GetWeapon().Attributes.damage, 2000.0f);
    EXPECT_EQ(placeholder->GetWeapon().Attributes.pricew, 1);
    EXPECT_EQ(placeholder->GetWeapon().Attributes.rarity, 0);

    EXPECT_EQ(Repo().GetModifiersId(), (std::vector<std::string>{"DamageBoost", "RapidFire", "LongBarrel"}));
    EXPECT_EQ(Repo().GetWeaponModifier("LongBarrel").RangeMultiplier, 1.5f);
    EXPECT_EQ(Repo().GetStoreWeaponsId().size(), 17u);
    EXPECT_EQ(Repo().GetInitialWeaponsId().front(), "GunGlock");
}

}  // namespace
}  // namespace corvel::testing::dataaccess
