/*
 * Runs the localization module inside a test world whose loop moves only when a test steps it, so
 * each asynchronous result can be checked before and after it arrives. A test picks a content
 * folder, lets initialisation read the locale list, selects a locale by index and then loads
 * tables for that locale. Absent content shows up as a null table, while broken content is thrown
 * from the task's Result. Loads may be started before initialisation has finished, but selecting a
 * locale needs the list to be there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine_testkit/TestWorld.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Task.h"
#include "platform/engine/Application.h"
#include "platform/localization/LocalizationError.h"
#include "platform/localization/LocalizationSystem.h"

namespace loc = platform::localization;
using platform::engine::SystemLanguage;
using platform::engine::testing::TestWorld;

namespace platform::localization::testing {
namespace {

TestWorld::Options In(const char* folder) {
    TestWorld::Options o;
    o.contentRoot = std::string(LOCALIZATION_FIXTURES) + "/" + folder;
    return o;
}

class LocalizationTest : public ::testing::Test {
protected:
    // Declared before system, which refers into it: members are built in declaration order, and
    // the world must exist first. The test framework makes a new fixture for each test, so no
    // selection or loaded table carries over.
    TestWorld world{In("good")};
    loc::LocalizationSystem& system = world->Module<loc::LocalizationSystem>();

    void Initialize() {
        platform::async::Task<> init = system.InitializeAsync();
        ASSERT_TRUE(world.RunUntil([&] { return init.IsCompleted(); }, 1.0));
        // Rethrows a failed initialisation, which would otherwise count as merely completed.
        init.Result();
    }

    // Starts a load and runs the loop until it ends. Gives null for a table that isn't there and
    // throws if the load faulted. The checks are EXPECT ones because ASSERT can't be used in a
    // function that returns a value.
    std::shared_ptr<const loc::StringTable> Load(const std::string& table) {
        auto task = system.LoadTableAsync(table);
        EXPECT_FALSE(task.IsCompleted()) << "a load never completes inside the call";
        EXPECT_TRUE(world.RunUntil([&] { return task.IsCompleted(); }, 1.0));
        return task.Result();
    }
};

TEST_F(LocalizationTest, InitialisationCompletesOnTheLoopWithTheDefaultLocale) {
    platform::async::Task<> init = system.InitializeAsync();
    EXPECT_FALSE(init.IsCompleted());
    EXPECT_FALSE(system.IsInitialized());
    // A single step is enough for the initialisation to finish.
    world.Step();
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_TRUE(system.IsInitialized());
    ASSERT_EQ(system.AvailableLocales().size(), 4u);
    EXPECT_EQ(system.AvailableLocales()[2], (loc::Locale{"pt", "Portuguese"}));
    EXPECT_EQ(system.SelectedLocaleIndex(), 0);
    EXPECT_TRUE(system.Initialization().IsCompleted());  // the same, finished initialisation
}

TEST_F(LocalizationTest, SelectionByIndexRaisesTheChangeOnlyOnAChange) {
    Initialize();
    std::vector<std::string> seen;
    system.SelectedLocaleChanged.Add([&](const loc::Locale& l) { seen.push_back(l.code); });
    // Moving from 0 to 2 raises "pt". Selecting 2 again succeeds silently, and 4 and -1 lie
    // outside 0 to 3, so they are refused and leave 2 selected. Going back to 0 raises "en", which
    // makes two entries in all.
    EXPECT_TRUE(system.SetSelectedLocale(2));
    EXPECT_TRUE(system.SetSelectedLocale(2));
    EXPECT_FALSE(system.SetSelectedLocale(4));
    EXPECT_FALSE(system.SetSelectedLocale(-1));
    EXPECT_EQ(system.SelectedLocaleIndex(), 2);
    EXPECT_TRUE(system.SetSelectedLocale(0));
    EXPECT_EQ(seen, (std::vector<std::string>{"pt", "en"}));
}

TEST_F(LocalizationTest, DeviceLanguagePicksALocale) {
    Initialize();
    struct Case {
        SystemLanguage language;
        int index;
    };
    // German has no locale in the list and Unknown names no language; both fall back to index 0,
    // the same answer English gets.
    for (const Case& c : {Case{SystemLanguage::Spanish, 1}, Case{SystemLanguage::Portuguese, 2},
                          Case{SystemLanguage::Russian, 3}, Case{SystemLanguage::English, 0},
                          Case{SystemLanguage::German, 0}, Case{SystemLanguage::Unknown, 0}})
        EXPECT_EQ(system.LocaleIndexForLanguage(c.language), c.index) << loc::LanguageCode(c.language);
}

TEST_F(LocalizationTest, TablesFollowTheLocaleSelectedAtTheLoad) {
    Initialize();
    auto english = Load("Demo");
    ASSERT_TRUE(english);
    EXPECT_EQ(english->LocaleCode(), "en");
    EXPECT_EQ(english->GetLocalizedString("Title"), "The first step");
    EXPECT_EQ(english->Find("Greeting"), "Hello, {0}");
    // Changes only later loads; the English table already held keeps its own texts.
    system.SetSelectedLocale(1);
    auto spanish = Load("Demo");
    ASSERT_TRUE(spanish);
    EXPECT_EQ(spanish->GetLocalizedString("Title"), "El primer paso");
    // A key the table lacks: no entry, and its key as the text.
    EXPECT_FALSE(spanish->Find("Greeting").has_value());
    EXPECT_EQ(spanish->GetLocalizedString("Greeting"), "Greeting");
    EXPECT_EQ(english->GetLocalizedString("Title"), "The first step");  // loaded tables stay as they were
    // Compares the pointers, not the contents: a second load under the same locale must hand back
    // the very same table object.
    EXPECT_EQ(Load("Demo"), spanish);                                   // one table per locale, shared
}

TEST_F(LocalizationTest, MissingTablesGiveNone) {
    Initialize();
    // Blank names and names with dots, slashes or a backslash end just like an unknown table, with
    // null and no exception, so callers have to test the pointer.
    for (const char* name : {"MissionOne", "", "   ", "..", "../good", "Demo/../Demo", "a\\b"})
        EXPECT_EQ(Load(name), nullptr) << name;
    // Demo exists in English, yet the Russian load gives null: a missing table doesn't fall back
    // to another locale.
    system.SetSelectedLocale(3);  // no Russian file
    EXPECT_EQ(Load("Demo"), nullptr);
}

TEST_F(LocalizationTest, ALoadBeforeTheInitialisationWaitsForIt) {
    // Nothing has called InitializeAsync here; the load alone must bring the system up and then
    // use the default locale.
    auto task = system.LoadTableAsync("Demo");
    ASSERT_TRUE(world.RunUntil([&] { return task.IsCompleted(); }, 1.0));
    ASSERT_TRUE(task.Result());
    EXPECT_EQ(task.Result()->LocaleCode(), "en");
}

TEST_F(LocalizationTest, BrokenTablesFaultTheLoadWithATypedError) {
    Initialize();
    // The Load helper isn't used because it reads Result itself. A faulted task still counts as
    // completed, and the error appears only when Result is called.
    for (const char* name : {"Broken", "NotText"}) {
        auto task = system.LoadTableAsync(name);
        ASSERT_TRUE(world.RunUntil([&] { return task.IsCompleted(); }, 1.0));
        EXPECT_THROW(task.Result(), loc::LocalizationError) << name;
    }
    EXPECT_TRUE(Load("Demo"));  // the rest still loads
}

TEST(LocalizationContent, BadLocaleListsFaultTheInitialisation) {
    // Each folder gets its own world, so the second starts with a system that hasn't failed yet.
    for (const char* folder : {"badlist", "dupcodes"}) {
        TestWorld world{In(folder)};
        auto& system = world->Module<loc::LocalizationSystem>();
        auto init = system.InitializeAsync();
        ASSERT_TRUE(world.RunUntil([&] { return init.IsCompleted(); }, 1.0));
        EXPECT_THROW(init.Result(), loc::LocalizationError) << folder;
        EXPECT_TRUE(system.AvailableLocales().empty());
        // After a failed initialisation a load throws the same error type rather than giving null,
        // so a bad list can't pass for a missing table.
        auto load = system.LoadTableAsync("Demo");
        ASSERT_TRUE(world.RunUntil([&] { return load.IsCompleted(); }, 1.0));
        EXPECT_THROW(load.Result(), loc::LocalizationError);
    }
}

// Unlike a bad list, an absent one is a valid, finished state. With no locales, index 0 is itself
// out of range, so the language lookup answers -1 instead of its usual fallback to 0.
TEST(LocalizationContent, NoLocaleListMeansNoLocalesAndNoTables) {
    TestWorld world{In("none")};
    auto& system = world->Module<loc::LocalizationSystem>();
    auto load = system.LoadTableAsync("Demo");
    ASSERT_TRUE(world.RunUntil([&] { return load.IsCompleted(); }, 1.0));
    EXPECT_EQ(load.Result(), nullptr);
    EXPECT_TRUE(system.IsInitialized());
    EXPECT_EQ(system.SelectedLocale(), nullptr);
    EXPECT_EQ(system.LocaleIndexForLanguage(SystemLanguage::Spanish), -1);
    EXPECT_FALSE(system.SetSelectedLocale(0));
}

TEST(LocalizationLifetime, APendingLoadOutlivesItsWorld) {
    // Held by pointer so that the world can be destroyed while the task is still in scope.
    auto world = std::make_unique<TestWorld>(In("good"));
    auto task = (*world)->Module<loc::LocalizationSystem>().LoadTableAsync("Demo");
    world.reset();  // the loop goes with it: the load is stopped, not resumed on freed memory
    // Destroying the world must complete the task; code waiting on it would otherwise never learn
    // that the load had ended.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.Result(), platform::async::OperationCanceledException);
}

}  // namespace
}  // namespace platform::localization::testing
