// corvel: the game. Headless for now: it runs the game on its content and prints what a player
// would see (scenes, screens and windows shown and hidden, the loading progress). By default a bot
// plays the main road through the touch screen, saying what it sees and touches, and the program
// ends when the bot has quit the game; with --watch nobody plays, and the menu runs until it is
// interrupted (Ctrl-C ends it cleanly, saving what the game saves on quit). --stop-after ends either
// once a named screen or scene has been shown.

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Installers/GameSession.h"
#include "ScreenReporter.h"
#include "Shared/RandomSeeds.h"
#include "WindowRun.h"
#include "bot/RoadBot.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"

namespace {

// Set by the signal handler and by the window's close request, and read once per pass of the main
// loop. It is atomic because a handler may interrupt the program at any instruction.
std::atomic<bool> stopRequested{false};

// Only raises the flag, since printing, allocating or saving is not allowed inside a signal
// handler. The frame in progress finishes, and the normal end of main does the rest.
extern "C" void OnStopSignal(int) {
    stopRequested = true;
}

}  // namespace

// Settles who plays first (window, person or bot), then the seed, then builds the loop and the
// session and steps them until something asks for the end. Status 2 is a malformed --screenshot, 1
// a failed start, a stopped road or an exception, and 0 everything else that gets past the command
// line, a road cut short included.
int main(int argc, char** argv) {
    CLI::App app{
        "corvel: a single-player 3D touch shooter. Where there is a display it opens a window and a person\n"
        "plays (--bot: the bot plays); without one, or with --headless, it prints what a player would "
        "see.\n\n"
        "By default the backend service runs inside the game, on a data folder under the game's\n"
        "data folder ($XDG_DATA_HOME/Corvel/Corvel, else ~/.local/share/Corvel/Corvel); delete that\n"
        "folder to start again as a new player. Ctrl-C ends the game, saving what it saves on quit.\n\n"
        "Unless --watch is given, a bot plays the main road as a new player would, through the touch\n"
        "screen only: the start-up, the daily reward, a weapon bought and equipped in the weapon store,\n"
        "the first level played to its reward screen, the level selector, home, and quitting the game.\n"
        "Each of its steps is a line starting with \"bot:\"; at the end it prints the level run's state\n"
        "hash.\n"
        "Exit status 0 when the road was played to its end, 1 when it stopped or the game did not start\n"
        "(among others: another game is using the data folder, or a file of it cannot be read or written;\n"
        "one line on standard error says which)."};
    std::string contentFolder = CORVEL_CONTENT_DIR;
    std::string dataFolder;
    std::optional<int> backendPort;
    std::string stopAfter;
    bool virtualTime = false;
    // Compared with the loop's RealTime, not the wall clock. --stop-after later overwrites it with
    // a deadline of its own.
    double seconds = 0.0;
    bool watch = false;
    std::string level;
    double step = platform::loop::MainLoop::DefaultStep;
    // Left empty when the option is absent, which differs from an explicit 0: only an absent seed
    // can be replaced by the bot's default.
    std::optional<std::uint32_t> seed;
    app.add_option("--content", contentFolder, "The game's content folder")->capture_default_str();
    app.add_option("--data", dataFolder, "Where the game keeps its files (preferences, backend, logs)");
    app.add_option("--backend-port", backendPort,
                   "Use a corvel-backend serving on this port of 127.0.0.1 instead of the built-in one")
        ->check(CLI::Range(1, 65535));
    app.add_option("--stop-after", stopAfter,
                   "End once this screen or scene has been shown (for example Main)");
    app.add_flag("--virtual-time", virtualTime, "Run on virtual time, as fast as the machine goes");
    app.add_option("--seconds", seconds, "End after this many seconds of the run (0: no limit)")
        ->check(CLI::Validator(
            [](std::string& text) {
                char* end = nullptr;
                const double value = std::strtod(text.c_str(), &end);
                // An empty string means the value is accepted here. Text without a leading number,
                // such as "abc", leaves end at the start and passes, so that CLI11's own
                // conversion to double refuses it; "-1" gets the message below.
                return end != text.c_str() && value < 0.0
                           ? std::string("a run cannot last a negative time (0: no limit)")
                           : std::string();
            },
            "SECONDS"));
    app.add_flag("--watch", watch,
                 "Nobody plays: show the start-up and the menu until Ctrl-C (or --stop-after, --seconds)");
    app.add_option(
        "--level", level,
        "The level the bot expects to play (default: the first of the title's level order, where a new\n"
        "player's play button leads)");
    app.add_option("--step", step, "With --virtual-time: the seconds each frame advances")
        ->capture_default_str()
        ->check(CLI::Range(0.001, 0.1));
    app.add_option("--seed", seed,
                   "Seeds the game's random draws, so that a run replays alike (0: the device's entropy).\n"
                   "Default: 1 while the bot plays, so that its road and state hash are the same on every\n"
                   "run on virtual time; the device's entropy with --watch");
    bool headless = false;
    bool botInWindow = false;
    std::vector<std::string> screenshotOptions;
    app.add_flag("--headless", headless, "No window even where there is a display: the run as on a server");
    app.add_flag("--bot", botInWindow, "In the window, the bot plays the main road (a person watches)");
    app.add_option(
        "--screenshot", screenshotOptions,
        "NAME=FILE.png: in the window, write its picture to FILE once the screen or scene NAME has\n"
        "been shown and drawn (may be given several times)");
    // This macro returns from main on a bad option, and also after printing --help.
    CLI11_PARSE(app, argc, argv);
    // A window where there is a display, and a person plays in it unless --bot; without a display
    // the game says so and runs headless, the bot playing, as on a server.
    std::unique_ptr<corvel::WindowRun> window;
    if (!headless) {
        // Parsed before the window opens, so a malformed option ends the program without one
        // flashing up. With --headless the options are not looked at.
        std::vector<corvel::Screenshot> screenshots;
        try {
            for (const std::string& option : screenshotOptions)
                screenshots.push_back(corvel::ParseScreenshot(option));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "corvel: %s\n", e.what());
            return 2;
        }
        window = corvel::WindowRun::Open(std::move(screenshots), stdout);
        // Must come before the seed is chosen: a person playing counts as watch, so no bot is
        // created and no default seed applies.
        if (window && !botInWindow) watch = true;
    }
    // With the bot and no --seed the seed becomes 1. With --seed 0 the optional holds a value, so
    // it stays 0 and the next line fixes nothing.
    if (!seed && !watch) seed = 1;
    // Done before the session is built, so that draws made during its construction are covered
    // too.
    if (seed && *seed != 0) Corvel::Shared::RandomSeeds::Fix(*seed);

    // Installed before the session starts, so a Ctrl-C during a slow start-up is remembered and
    // the loop below ends before its first frame.
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    int status = 0;
    try {
        // Declared before the session, the reporter and the bot, so it is destroyed after them;
        // the session and the bot's world work on this loop.
        platform::loop::MainLoop loop;
        Corvel::Root::Installers::GameSessionOptions options;
        options.contentRoot = contentFolder;
        options.dataFolder = dataFolder;
        options.backendPort = backendPort;
        // Lives outside the inner try, so that block catches only failures of construction; what
        // is thrown later reaches the outer catch.
        std::unique_ptr<Corvel::Root::Installers::GameSession> made;
        try {
            made = std::make_unique<Corvel::Root::Installers::GameSession>(loop, std::move(options));
        } catch (const std::exception& e) {
            // Storage the game cannot use, a data folder another game holds, settings it cannot read.
            std::fprintf(stderr, "corvel: the game could not start: %s\n", e.what());
            return 1;
        }
        Corvel::Root::Installers::GameSession& session = *made;
        std::printf("corvel: data folder %s\n", session.DataFolder().string().c_str());
        ScreenReporter reporter(stdout);
        std::optional<corvel::bot::RoadBot> bot;
        if (!watch) {
            corvel::bot::RoadOptions road;
            road.level = level;
            // The bot keeps a reference to the session's world, so it must be declared after the
            // session and go before it.
            bot.emplace(session.World(), stdout, road);
            bot->Start();
        }

        using Clock = std::chrono::steady_clock;
        auto last = Clock::now();
        bool stopShown = false;
        // One pass is one frame: step the game, report what it shows, then test the reasons to
        // end. A break leaves through the summary below, so the bot's result is still printed.
        while (!stopRequested) {
            if (window) {
                window->Frame(loop, session.World(), reporter, virtualTime ? step : 0.0,
                              [&] { session.WaitForWork(); });
                // Takes the same way out as Ctrl-C: the rest of this pass still runs, and the loop
                // ends at its next test.
                if (window->CloseRequested()) stopRequested = true;
            } else if (virtualTime) {
                session.WaitForWork();
                // The game advances by the fixed step however long the frame took to compute,
                // which is what lets two runs with the same seed see the same frame times.
                loop.Step(static_cast<float>(step));
            } else {
                // Read again each frame, so a changed target takes effect on the next one. Zero or
                // less falls back to 60, which also keeps the division below from dividing by
                // zero; 60 gives frames of 16,666 microseconds.
                const int rate = loop.TargetFrameRate() > 0 ? loop.TargetFrameRate() : 60;
                const auto frame = std::chrono::microseconds(1'000'000 / rate);
                // Returns at once when the last frame overran. Lost time is not made up with extra
                // frames but shows as a longer dt: after 40 ms of work the next step is about 0.04
                // s.
                std::this_thread::sleep_until(last + frame);
                const auto now = Clock::now();
                const float dt = std::chrono::duration<float>(now - last).count();
                last = now;
                loop.Step(dt);
            }
            // Comes before the --stop-after test, which asks this reporter what has been shown.
            reporter.AfterFrame(session.World());
            if (session.FirstSceneDone() && !session.FirstSceneError().empty()) {
                std::fprintf(stderr, "corvel: the game could not start: %s\n",
                             session.FirstSceneError().c_str());
                // Set before leaving, and not reset by the summary: a bot that is still under way
                // is reported as cut short, yet the status stays 1.
                status = 1;
                break;
            }
            if (!stopAfter.empty() && reporter.HasShown(stopAfter)) {
                // One more second so that what the screen starts is seen too.
                if (!stopShown) {
                    // Without this flag the deadline would move on by a second every frame and
                    // never be reached. A screen first seen at 12.4 s ends the run at 13.4 s, even
                    // if --seconds allowed more.
                    stopShown = true;
                    seconds = loop.RealTime() + 1.0;
                }
            }
            if (seconds > 0.0 && loop.RealTime() >= seconds) break;
            if (loop.QuitRequested()) break;
            if (bot && bot->Done()) break;
        }
        if (bot) {
            const corvel::bot::RoadResult& r = bot->Result();
            if (!r.levelRun.stateHash.empty())
                std::printf("corvel: state hash %s (%s, %d samples, step %.4f s)\n",
                            r.levelRun.stateHash.c_str(), r.level.c_str(), r.levelRun.samples, step);
            // Done alone does not tell success from failure, so success is asked first; what is
            // left is either a stopped road or one still running.
            if (bot->Succeeded()) {
                std::printf("corvel: the bot played the road to its end\n");
            } else if (bot->Done()) {
                std::fprintf(stderr, "corvel: the bot's road stopped: %s\n", bot->Failure().c_str());
                status = 1;
            } else {
                // Cut short by the run's own limits (Ctrl-C, --seconds, --stop-after): not a failure.
                std::printf("corvel: the bot's road was cut short during %s\n", r.reached.c_str());
            }
        }
        // Printed while the session still exists. The closing brace then destroys the bot, the
        // reporter, the session and the loop, in that order.
        std::printf("corvel: ending; saving\n");
    } catch (const std::exception& e) {
        // By now unwinding has already destroyed the session and the loop, so nothing here may
        // refer to them.
        std::fprintf(stderr, "corvel: %s\n", e.what());
        return 1;
    }
    return status;
}
