// What the game asks of the device: data folder, device identifier, version, links, cursor, and
// the focus, pause and quit events.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/TempDir.h"
#include "engine_testkit/Journal.h"
#include "engine_testkit/Probe.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"

namespace platform::engine::testing {
namespace {

using ::testing::ElementsAre;
using testing::Journal;
using testing::Probe;
using testing::TestWorld;

// Sets an environment variable for the scope of a test.
class ScopedEnv {
public:
    // A null value means the variable is to be unset for the scope. The name is kept as a pointer,
    // so it must outlive the object; the tests pass literals.
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // Copied into a string at once, because the text getenv returns may change with the next
        // setenv.
        if (const char* old = std::getenv(name)) _old = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // Tells a variable that was missing from one that was empty: the first is unset again, the
        // second gets its empty value back.
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(EngineApplicationPaths, PersistentDataFollowsXdgUnlessOverridden) {
    {
        // With an absolute XDG folder HOME plays no part, so it isn't set here. The inner blocks
        // put the environment back before the next case.
        ScopedEnv xdg("XDG_DATA_HOME", "/var/xdg");
        EXPECT_EQ(Application::DefaultPersistentDataPath("Corvel", "Shooter"), "/var/xdg/Corvel/Shooter");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(Application::DefaultPersistentDataPath("Corvel", "Shooter"),
                  "/home/player/.local/share/Corvel/Shooter");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");  // XDG: only an absolute path counts
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(Application::DefaultPersistentDataPath("C", "P"), "/home/player/.local/share/C/P");
    }
    TestWorld w;
    // The world under test keeps its data below its own folder rather than at the default path
    // checked above.
    EXPECT_EQ(w->App().PersistentDataPath(), w.DataPath() / "data");
    EXPECT_TRUE(std::filesystem::is_directory(w->App().PersistentDataPath()));
    EXPECT_EQ(w->App().Version(), "0.1.100");
}

TEST(EngineApplicationDevice, IdentifierIsDrawnOnceAndKept) {
    TestWorld w;
    const std::string id = w->App().DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    // Together with the length this means 32 lowercase hexadecimal digits; an uppercase letter
    // would fail.
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // Starts the world anew over the same data folder, so an equal identifier must have come from
    // the file.
    w.Restart();
    EXPECT_EQ(w->App().DeviceUniqueIdentifier(), id);

    TestWorld other;
    EXPECT_NE(other->App().DeviceUniqueIdentifier(), id) << "another device";
}

// Reads byte for byte, with no newline conversion. A file that can't be opened gives an empty
// string, not an error.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// An identifier that was read but is not one is kept beside it, then replaced; each one kept has
// its own name.
TEST(EngineApplicationDevice, AnEmptyOrGarbledIdentifierIsMovedAsideBeforeANewOneIsDrawn) {
    TestWorld w;
    const auto file = w.DataPath() / "data" / "device-id";
    const std::string first = w->App().DeviceUniqueIdentifier();
    // The cases build on one another in a single data folder: each file moved aside takes the next
    // free name, so their order fixes the suffixes. The last text has the right length, 31 good
    // characters and a "G", and is refused for that one character.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not-an-id\n", "device-id.corrupt"},
        {"", "device-id.corrupt.1"},
        {first.substr(0, 31) + "G\n", "device-id.corrupt.2"},
    };
    std::string last = first;
    for (const auto& [text, aside] : cases) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        // The damaged file is noticed only by a fresh start; the running world has already drawn
        // its identifier.
        w.Restart();
        const std::string replaced = w->App().DeviceUniqueIdentifier();
        EXPECT_NE(replaced, last);
        EXPECT_EQ(replaced.size(), 32u);
        EXPECT_EQ(ReadText(w.DataPath() / "data" / aside), text) << "what was there is kept";
        EXPECT_TRUE(w.Log().Contains("moved it to " + (w.DataPath() / "data" / aside).string(),
                                     EngineLog::Level::Error))
            << aside;
        // A second start without new damage shows that the replacement was itself stored and is
        // accepted when read.
        w.Restart();
        EXPECT_EQ(w->App().DeviceUniqueIdentifier(), replaced);
        last = replaced;
    }
}

// The player's account hangs on the identifier: one that may be whole but cannot be read now is
// never replaced by another.
TEST(EngineApplicationDevice, AnIdentifierThatCannotBeReadStopsAndIsLeftAsItIs) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*damage)(const std::filesystem::path& file);
    };
    const Case cases[] = {
        {"a folder in its place",
         [](const std::filesystem::path& file) {
             // The old identifier is lost with the file here, so afterwards the test can only
             // check that the folder was left alone.
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
         }},
        {"no permission to read it",
         [](const std::filesystem::path& file) {
             std::filesystem::permissions(file, std::filesystem::perms::none);
         }},
    };
    for (const auto& c : cases) {
        TestWorld w;
        const auto file = w.DataPath() / "data" / "device-id";
        const std::string id = w->App().DeviceUniqueIdentifier();
        c.damage(file);
        // Root can read a file whatever its permissions, so the case would prove nothing for that
        // user. The folder case passes this test because it isn't a regular file.
        if (std::filesystem::is_regular_file(file) && ::access(file.c_str(), R_OK) == 0) {
            std::filesystem::permissions(file, std::filesystem::perms::owner_all);
            continue;  // permissions do not hold back this user (root)
        }
        w.Restart();
        // Caught by hand instead of with EXPECT_THROW, because the message must be examined: it
        // has to name the file at fault.
        try {
            w->App().DeviceUniqueIdentifier();
            ADD_FAILURE() << c.what << ": a new identifier was drawn";
        } catch (const DeviceIdentifierError& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos)
                << c.what << ": " << e.what();
        }
        // Gives the permissions back before anything is read, as ReadText would otherwise return
        // an empty string for the unreadable file.
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
        if (std::filesystem::is_regular_file(file)) {
            EXPECT_EQ(ReadText(file), id + "\n") << c.what;
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(file)) << c.what;
        }
    }
}

// A link waits at the name the identifier is first written to. A plain write there would follow it
// and overwrite the file outside the data folder; the test wants that file unchanged and the
// identifier stored in its real place.
TEST(EngineApplicationDevice, TheIdentifierIsNeverWrittenThroughALinkAtItsTemporaryName) {
    TestWorld w;
    corvel::testing::TempDir outside{"corvel-outside"};
    std::ofstream(outside / "victim") << "precious";
    // The folder may not exist before the first identifier is drawn, and the link needs it. An
    // existing folder is no error for this call.
    std::filesystem::create_directories(w.DataPath() / "data");
    std::filesystem::create_symlink(outside / "victim", w.DataPath() / "data" / "device-id.tmp");
    const std::string id = w->App().DeviceUniqueIdentifier();
    EXPECT_EQ(ReadText(outside / "victim"), "precious");
    EXPECT_EQ(ReadText(w.DataPath() / "data" / "device-id"), id + "\n");
}

TEST(EngineApplicationDevice, LinksAreRecordedCursorAndFrameRateAreKept) {
    TestWorld w;
    w->App().OpenURL("mailto:support@example.com?subject=Feedback");
    w->App().OpenURL("https://example.com/privacy");
    // The calls are kept in order and with their full text, including the query of the mail link.
    EXPECT_THAT(w->App().OpenedUrls(),
                ElementsAre("mailto:support@example.com?subject=Feedback", "https://example.com/privacy"));
    EXPECT_TRUE(w.Log().Contains("OpenURL: https://example.com/privacy"));

    EXPECT_EQ(w->App().CursorLockState(), CursorLockMode::None);
    EXPECT_TRUE(w->App().CursorVisible());
    w->App().SetCursorLockState(CursorLockMode::Locked);
    w->App().SetCursorVisible(false);
    EXPECT_EQ(w->App().CursorLockState(), CursorLockMode::Locked);
    EXPECT_FALSE(w->App().CursorVisible());

    w->App().SetTargetFrameRate(120);
    // Read back from the loop and not from the application, since the loop is what has to receive
    // the rate.
    EXPECT_EQ(w.Loop().TargetFrameRate(), 120);
}

TEST(EngineApplicationDevice, FactsStartAtHeadlessDefaultsAndTakeWhatTheRunnerSets) {
    TestWorld w;
    Application& app = w->App();
    EXPECT_EQ(app.ScreenWidth(), 1920);
    EXPECT_EQ(app.ScreenHeight(), 1080);
    EXPECT_EQ(app.GetSystemLanguage(), SystemLanguage::English);
    EXPECT_EQ(app.InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(app.BackgroundLoadingPriority(), ThreadPriority::Normal);
    EXPECT_EQ(app.Identifier(), "com.corvel.corvel");
    EXPECT_EQ(app.CurrentStore(), AppStore::NotSpecified);

    app.SetScreenSize(1080, 2400);
    app.SetSystemLanguage(SystemLanguage::Portuguese);
    app.SetInternetReachability(NetworkReachability::NotReachable);
    app.SetBackgroundLoadingPriority(ThreadPriority::Low);
    app.SetIdentifier("com.example.game");
    app.SetCurrentStore(AppStore::GooglePlay);
    EXPECT_EQ(app.ScreenWidth(), 1080);
    EXPECT_EQ(app.ScreenHeight(), 2400);
    EXPECT_EQ(app.GetSystemLanguage(), SystemLanguage::Portuguese);
    EXPECT_EQ(app.InternetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(app.BackgroundLoadingPriority(), ThreadPriority::Low);
    EXPECT_EQ(app.Identifier(), "com.example.game");
    EXPECT_EQ(app.CurrentStore(), AppStore::GooglePlay);

    // Zero in either dimension and a negative width are refused. Reading the size after each
    // attempt shows that neither value was stored before the check failed.
    for (const auto& [width, height] : {std::pair{0, 100}, std::pair{100, 0}, std::pair{-1, 100}}) {
        EXPECT_THROW(app.SetScreenSize(width, height), std::invalid_argument) << width << " x " << height;
        EXPECT_EQ(app.ScreenWidth(), 1080) << "a refused size leaves the screen as it was";
        EXPECT_EQ(app.ScreenHeight(), 2400);
    }
}

TEST(EngineApplicationDevice, TheDefaultIdentifierComesFromCompanyAndProduct) {
    EXPECT_EQ(Application::DefaultIdentifier("Corvel", "Corvel"), "com.corvel.corvel");
    // Letters are lowered and everything but letters and digits is dropped: "Zero Quest" becomes
    // "zeroquest" and "Strike-Force 2!" becomes "strikeforce2".
    EXPECT_EQ(Application::DefaultIdentifier("Zero Quest", "Strike-Force 2!"), "com.zeroquest.strikeforce2");
    loop::MainLoop loop;
    corvel::testing::TempDir data("corvel-app-id");
    // Built without the test world so that the company and product are the test's own and no
    // identifier is set. The catalog is turned off because the temporary folder has none.
    World world(loop, WorldSettings{.persistentDataPath = data.Path(),
                                    .companyName = "Night Owl",
                                    .productName = "Arena",
                                    .loadCatalog = false});
    EXPECT_EQ(world.App().Identifier(), "com.nightowl.arena");
}

class EngineApplicationEvents : public ::testing::Test {
protected:
    // Declared before the world, so it is destroyed after it: the probes hold a reference to it
    // for as long as they live.
    Journal journal;
    TestWorld w;
};

TEST_F(EngineApplicationEvents, ReachActiveEnabledBehavioursInCreationOrderThenServices) {
    w.Create("a").AddComponent<Probe>(journal, "a");
    // The inactive object and the disabled component are both made between "a" and "b". Neither
    // name may appear in the expected lists.
    w.Create("off").AddComponent<Probe>(journal, "off").GetGameObject().SetActive(false);
    w.Create("disabled").AddComponent<Probe>(journal, "disabled").SetEnabled(false);
    w.Create("b").AddComponent<Probe>(journal, "b");
    std::vector<std::string> service;
    w->App().FocusChanged.Add([&](bool f) { service.push_back(f ? "focus" : "blur"); });
    w->App().PauseChanged.Add([&](bool p) { service.push_back(p ? "pause" : "resume"); });
    w->App().Quitting.Add([&] { service.push_back("quit"); });
    // Removes what the probes logged while they were created, so that only application events
    // remain.
    journal.Clear();

    w->App().SetFocus(false);
    // Repeats the current state. The single "blur" and the single pair of Focus(false) lines below
    // show that it was ignored.
    w->App().SetFocus(false);  // no change, no event
    w->App().SetPaused(true);
    w->App().SetPaused(false);
    w->App().SetFocus(true);
    // Each change reaches both probes, "a" first, before the next one begins. Quit is checked
    // apart because it also changes the loop.
    EXPECT_THAT(journal.Take(),
                ElementsAre("a.Focus(false)", "b.Focus(false)", "a.Pause(true)", "b.Pause(true)",
                            "a.Pause(false)", "b.Pause(false)", "a.Focus(true)", "b.Focus(true)"));
    EXPECT_THAT(service, ElementsAre("blur", "pause", "resume", "focus"));

    w->App().Quit();
    EXPECT_THAT(journal.Take(), ElementsAre("a.Quit", "b.Quit"));
    EXPECT_EQ(service.back(), "quit");
    EXPECT_TRUE(w.Loop().QuitRequested());
    EXPECT_TRUE(w->App().IsQuitting());
}

TEST_F(EngineApplicationEvents, PausingOrQuittingSavesThePreferences) {
    w->Prefs().SetInt("saved-on-pause", 1);
    w->App().SetPaused(true);
    EXPECT_FALSE(w->Prefs().HasUnsavedChanges());
    // Opens a second Preferences on the same folder, which can know the value only from disk. The
    // flag above alone wouldn't prove that anything was written.
    EXPECT_EQ(Preferences(w->Prefs().FilePath().parent_path(), "default").GetInt("saved-on-pause"), 1);

    w->Prefs().SetInt("saved-on-blur", 2);
    // Losing focus saves as well, here while the application is still paused from the step before.
    w->App().SetFocus(false);
    EXPECT_FALSE(w->Prefs().HasUnsavedChanges());

    w->Prefs().SetInt("saved-on-quit", 3);
    w->App().Quit();
    // Again read through a fresh object, so the value must have been written during Quit itself,
    // without waiting for the world to be destroyed.
    EXPECT_EQ(Preferences(w->Prefs().FilePath().parent_path(), "default").GetInt("saved-on-quit"), 3);
}

}  // namespace
}  // namespace platform::engine::testing
