// The whole game on the shipped content (or a copy broken on purpose) when something fails, on
// virtual time: a start without a network or without a backend waits at the no-internet window and
// runs again on Retry; a level that cannot load takes the player back to the menu; the backend's
// errors, a broken string table and an events file that cannot be written are each said once on
// the console and in the data folder's log file.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Domain/UseCases/SceneLoader/ISceneLoader.h"
#include "Installers/GameSession.h"
#include "Installers/HostServices.h"
#include "InterfacesAdapters/Loading/LevelLoadingViewModel.h"
#include "InterfacesAdapters/NoInternet/NoInternetViewModel.h"
#include "Shared/GameDefault.h"
#include "common/TempDir.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/HttpServer.h"
#include "platform/backend/Service.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/loop/CalendarClock.h"
#include "platform/loop/MainLoop.h"

using namespace Corvel;
using namespace Corvel::Root::Installers;

namespace corvel::testing::menu {
namespace {

namespace be = platform::backend;
using platform::engine::NetworkReachability;

// Starts whole game sessions under chosen faults and follows them through the view models, the
// active scene and the log. A test prepares the content or data folder first, calls Start, then
// runs the loop with RunUntilTrue or RunFor until the window or the menu is there. Start collects
// the console's lines, which Said searches and AllSaid prints when a check fails. GameStatus is
// shared by the whole process, so the fixture sets it to 0 before and after each test.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Changes the first match alone. A missing text is a fatal failure that leaves this helper before
// the file is written, so a changed content file cannot turn the test into one that breaks nothing
// unnoticed.
void Replace(const std::filesystem::path& file, const std::string& from, const std::string& to) {
    std::string text = ReadFile(file);
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << file;
    text.replace(at, from.size(), to);
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before a session reads it.
    std::ofstream(file, std::ios::trunc) << text;
}

class StartUpFailure : public ::testing::Test {
protected:
    StartUpFailure() : dir("corvel-startup-failure") { Shared::GameDefault::GameStatus = 0; }
    ~StartUpFailure() override {
        // Ended by hand because console is declared after session and would otherwise be destroyed
        // first, while the session's log still holds a callback that writes to it. GameStatus is
        // set after this, so nothing done during the session's end can change the 0.
        session.reset();
        Shared::GameDefault::GameStatus = 0;
    }

    // A copy of the shipped content, for the test to break.
    std::filesystem::path CopyContent() {
        auto content = dir / "content";
        std::filesystem::copy(CORVEL_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
        return content;
    }
    std::filesystem::path Data() const { return dir / "data"; }

    // Called once the folders are ready, since the session gets their paths here. Without a port
    // the session uses its embedded backend, whose files lie in the data folder. No frame is run
    // yet: a test can still change the world before its first RunUntilTrue.
    void Start(std::filesystem::path content = CORVEL_CONTENT_DIR,
               std::optional<int> backendPort = std::nullopt) {
        session.emplace(loop,
                        GameSessionOptions{std::move(content), Data(), backendPort, "0.1.100", &calendar});
        // Set as soon as the session exists, because the log belongs to its world. The callback
        // keeps the text and drops the level.
        World().Log().SetConsole(
            [this](platform::engine::EngineLog::Level, const std::string& text) { console.push_back(text); });
    }
    platform::engine::World& World() { return session->World(); }
    platform::di::Container* App() { return World().Scenes().ApplicationContainer(); }
    // Gives false when limit virtual seconds pass before done holds. WaitForWork comes before each
    // check, so done sees the results of work that has finished outside the loop.
    bool RunUntilTrue(const std::function<bool()>& done, double limit) {
        return loop.RunUntil(
            [&] {
                session->WaitForWork();
                return done();
            },
            limit);
    }
    void RunFor(double seconds) {
        // A condition that never holds makes the loop run for the full time.
        RunUntilTrue([] { return false; }, seconds);
    }
    // Both parts are needed: the status tells that the start-up has finished, the scene name that
    // the player is in the menu and not in a level.
    bool AtMenu() {
        return Shared::GameDefault::GameStatus == 1 && World().Scenes().ActiveSceneName() == "Main";
    }
    bool WindowShown() {
        // The container can still be null early in the start-up, when this is already being
        // polled; that counts as not shown.
        return App() != nullptr &&
               App()->Resolve<InterfacesAdapters::NoInternet::NoInternetViewModel>().Visible->Value();
    }
    // Needs the application container, so it is called after WindowShown has been true.
    void PressRetry() {
        App()->Resolve<InterfacesAdapters::NoInternet::NoInternetViewModel>().Retry->Execute();
    }
    // Console lines holding every fragment.
    std::vector<std::string> Said(std::initializer_list<std::string> fragments) const {
        std::vector<std::string> lines;
        // A line counts when it holds all the fragments, in whatever order; two lines with one
        // fragment each count for nothing. Tests compare the number with 1 to catch both silence
        // and repetition.
        for (const std::string& line : console)
            if (std::all_of(fragments.begin(), fragments.end(),
                            [&](const std::string& f) { return line.find(f) != std::string::npos; }))
                lines.push_back(line);
        return lines;
    }
    std::string AllSaid() const {
        std::string all;
        for (const std::string& line : console)
            all += line + "\n";
        return all;
    }

    // The folder, the calendar and the loop are declared before the session because it works with
    // them and must be destroyed before they are.
    corvel::testing::TempDir dir;
    platform::loop::ManualCalendarClock calendar{platform::loop::DateTime(2026, 3, 5, 12, 0, 0)};
    platform::loop::MainLoop loop;
    std::optional<GameSession> session;
    std::vector<std::string> console;
};

TEST_F(StartUpFailure, APlayerWhoStartsOfflineGetsInOnRetryOnceTheNetworkIsBack) {
    Start();
    // Set after Start but before the loop runs, so the start-up meets a missing network from its
    // first frame.
    World().App().SetInternetReachability(NetworkReachability::NotReachable);
    ASSERT_TRUE(RunUntilTrue([&] { return WindowShown(); }, 20.0)) << AllSaid();
    PressRetry();  // still offline: checked again, and the window stays
    RunFor(10.0);
    EXPECT_TRUE(WindowShown());
    // The window alone would not prove that the player was held back; the status and the first
    // scene do.
    EXPECT_EQ(Shared::GameDefault::GameStatus, 0);
    EXPECT_EQ(World().Scenes().ActiveSceneName(), GameSession::FirstScene);

    World().App().SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    PressRetry();
    ASSERT_TRUE(RunUntilTrue([&] { return AtMenu(); }, 60.0)) << AllSaid();
    EXPECT_FALSE(WindowShown());
}

TEST_F(StartUpFailure, AStartWhoseBackendDoesNotAnswerShowsTheWindowAndRetryLogsInOnceItAnswers) {
    // A port that nothing listens on, until the backend comes.
    be::ServiceOptions options;
    options.DataFolder = dir / "backend";
    options.ContentFolder = std::filesystem::path(CORVEL_CONTENT_DIR) / "backend";
    options.Secret = be::ServerSecret::FromValue("startup-failure-secret-0123456789");
    // The service's own messages are dropped; the test judges by the window and the menu.
    options.Log = [](be::LogLevel, const std::string&) {};
    be::Service service(options);
    int port = 0;
    {
        // Started just to be given a port number. The probe is destroyed at the end of this block,
        // so the number is known while nothing answers on it.
        be::HttpServer probe(service);
        port = probe.Start();
    }
    Start(CORVEL_CONTENT_DIR, port);
    ASSERT_TRUE(RunUntilTrue([&] { return WindowShown(); }, 30.0)) << AllSaid();
    EXPECT_EQ(Shared::GameDefault::GameStatus, 0);

    be::HttpServerOptions serving;
    // The session was given this number at Start, so Retry can reach the backend only if it comes
    // up on the same port.
    serving.Port = port;
    be::HttpServer server(service, serving);
    server.Start();
    PressRetry();
    ASSERT_TRUE(RunUntilTrue([&] { return AtMenu(); }, 60.0)) << AllSaid();
    EXPECT_FALSE(WindowShown());
    // The server and the service are locals and would be destroyed at the end of this body,
    // earlier than the fixture's destructor ends the session.
    session.reset();  // before the server goes
}

TEST_F(StartUpFailure, ALevelThatCannotLoadTakesThePlayerBackToTheMenuAndSaysWhyOnce) {
    const auto content = CopyContent();
    // The quotes turn a boolean into a string. The file is still well-formed JSON, so the load
    // fails on the type of this one field, and the message can name it.
    Replace(content / "scenes" / "levels" / "Level1.json", R"("isUsingMissionManager": false)",
            R"("isUsingMissionManager": "no")");
    Start(content);
    ASSERT_TRUE(RunUntilTrue([&] { return AtMenu(); }, 60.0)) << AllSaid();
    // Drops what the start-up said, so the count below covers the level load alone.
    console.clear();
    auto& screen = App()->Resolve<InterfacesAdapters::Loading::LevelLoadingViewModel>();

    App()
        ->Resolve<Domain::UseCases::SceneLoader::ISceneLoader>()
        .LoadLevelWithLoadingScreen("Level1", false)
        .Forget();
    // Checked before the loop runs again: the loading screen comes up within the call. Forget lets
    // the load go on unawaited, so the test follows it through this view model.
    EXPECT_TRUE(screen.Visible->Value());
    ASSERT_TRUE(RunUntilTrue([&] { return !screen.Visible->Value(); }, 30.0)) << "the loading screen goes\n"
                                                                              << AllSaid();
    // One more second gives a repeated message the time to appear before the lines are counted.
    RunFor(1.0);
    EXPECT_TRUE(AtMenu());
    EXPECT_EQ(Said({"Level1.json", "isUsingMissionManager"}).size(), 1u) << AllSaid();
    EXPECT_THAT(ReadFile(Data() / "corvel.log"), ::testing::HasSubstr("isUsingMissionManager"));
    // Nobody awaits the load, so an error that slipped through it would be listed here.
    EXPECT_TRUE(loop.UnhandledErrors().empty());
}

TEST_F(StartUpFailure, AnEventsFileThatIsAFolderIsSaidOnceOnTheConsoleAndInTheLogFile) {
    // A folder under the file's name makes opening it for writing fail. It has to be there before
    // Start, and the call creates the data folder along with it.
    std::filesystem::create_directories(Data() / "analytics-events.jsonl");
    Start();
    ASSERT_TRUE(RunUntilTrue([&] { return AtMenu(); }, 60.0)) << AllSaid();
    EXPECT_EQ(Said({"analytics-events.jsonl"}).size(), 1u) << AllSaid();
    EXPECT_THAT(ReadFile(Data() / "corvel.log"), ::testing::HasSubstr("analytics-events.jsonl"));
}

TEST_F(StartUpFailure, ABrokenStringTableIsSaidOnceOnTheConsole) {
    const auto content = CopyContent();
    // Well-formed JSON again, but with the number 5 under a key of the string table.
    std::ofstream(content / "localization" / "Campaign" / "en.json", std::ios::trunc) << R"({"Mission": 5})";
    Start(content);
    ASSERT_TRUE(RunUntilTrue([&] { return AtMenu(); }, 60.0)) << AllSaid();
    App()
        ->Resolve<Domain::UseCases::SceneLoader::ISceneLoader>()
        .LoadLevelWithLoadingScreen("Level1", false)
        .Forget();
    // Unlike a broken level file, a broken string table does not stop the level: it still has to
    // become the active scene.
    ASSERT_TRUE(RunUntilTrue([&] { return World().Scenes().ActiveSceneName() == "Level1"; }, 30.0))
        << AllSaid();
    RunFor(3.0);
    EXPECT_EQ(Said({"Campaign", "en.json"}).size(), 1u) << AllSaid();
}

TEST_F(StartUpFailure, AnErrorOfTheEmbeddedBackendIsSaidOnTheConsole) {
    Start();
    ASSERT_TRUE(RunUntilTrue([&] { return AtMenu(); }, 60.0)) << AllSaid();
    // A table taken from under the running service: its next read of it fails inside.
    sqlite3* db = nullptr;
    // A second connection to the file the running service uses. The drop is committed at once, as
    // no transaction is open, and SQLite lets the service's connection notice the changed schema
    // at its next statement.
    ASSERT_EQ(sqlite3_open((Data() / "backend" / be::Service::DatabaseFileName).c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "DROP TABLE title_data", nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
    console.clear();

    // The answer arrives through the loop, so the task is polled for up to 5 seconds. It has to
    // end faulted, not hang, with one console line naming both the call and the error.
    auto read = World().Module<HostServices>().client->GetTitleData({});
    ASSERT_TRUE(RunUntilTrue([&] { return read.IsCompleted(); }, 5.0));
    EXPECT_TRUE(read.IsFaulted());
    EXPECT_EQ(Said({"GetTitleData", "InternalError"}).size(), 1u) << AllSaid();
}

}  // namespace
}  // namespace corvel::testing::menu
