// corvel: the game. Headless for now: it runs the game on its content and prints what a player
// would see (scenes, screens and windows shown and hidden, the loading progress), until it is
// interrupted (Ctrl-C ends it cleanly, saving what the game saves on quit) or, with --stop-after,
// once a named screen or scene has been shown.

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "Installers/GameSession.h"
#include "ScreenReporter.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"

namespace {

std::atomic<bool> stopRequested{false};

extern "C" void OnStopSignal(int) {
    stopRequested = true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "corvel: a single-player 3D touch shooter, run headless: it prints what a player would see.\n\n"
        "By default the backend service runs inside the game, on a data folder under the game's\n"
        "data folder ($XDG_DATA_HOME/Corvel/Corvel, else ~/.local/share/Corvel/Corvel); delete that\n"
        "folder to start again as a new player. Ctrl-C ends the game, saving what it saves on quit."};
    std::string contentFolder = CORVEL_CONTENT_DIR;
    std::string dataFolder;
    std::optional<int> backendPort;
    std::string stopAfter;
    bool virtualTime = false;
    double seconds = 0.0;
    app.add_option("--content", contentFolder, "The game's content folder")->capture_default_str();
    app.add_option("--data", dataFolder, "Where the game keeps its files (preferences, backend, logs)");
    app.add_option("--backend-port", backendPort,
                   "Use a corvel-backend serving on this port of 127.0.0.1 instead of the built-in one")
        ->check(CLI::Range(1, 65535));
    app.add_option("--stop-after", stopAfter, "End once this screen or scene has been shown (for example Main)");
    app.add_flag("--virtual-time", virtualTime, "Run on virtual time, as fast as the machine goes");
    app.add_option("--seconds", seconds, "End after this many seconds of the run (0: no limit)")
        ->check(CLI::NonNegativeNumber);
    CLI11_PARSE(app, argc, argv);

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    int status = 0;
    try {
        platform::loop::MainLoop loop;
        Corvel::Root::Installers::GameSessionOptions options;
        options.contentRoot = contentFolder;
        options.dataFolder = dataFolder;
        options.backendPort = backendPort;
        Corvel::Root::Installers::GameSession session(loop, std::move(options));
        std::printf("corvel: data folder %s\n", session.DataFolder().string().c_str());
        ScreenReporter reporter(stdout);

        using Clock = std::chrono::steady_clock;
        auto last = Clock::now();
        bool stopShown = false;
        while (!stopRequested) {
            if (virtualTime) {
                session.WaitForWork();
                loop.Step(platform::loop::MainLoop::DefaultStep);
            } else {
                const int rate = loop.TargetFrameRate() > 0 ? loop.TargetFrameRate() : 60;
                const auto frame = std::chrono::microseconds(1'000'000 / rate);
                std::this_thread::sleep_until(last + frame);
                const auto now = Clock::now();
                const float dt = std::chrono::duration<float>(now - last).count();
                last = now;
                loop.Step(dt);
            }
            reporter.AfterFrame(session.World());
            if (session.FirstSceneDone() && !session.FirstSceneError().empty()) {
                std::fprintf(stderr, "corvel: the game could not start: %s\n", session.FirstSceneError().c_str());
                status = 1;
                break;
            }
            if (!stopAfter.empty() && reporter.HasShown(stopAfter)) {
                // One more second so that what the screen starts is seen too.
                if (!stopShown) {
                    stopShown = true;
                    seconds = loop.RealTime() + 1.0;
                }
            }
            if (seconds > 0.0 && loop.RealTime() >= seconds) break;
        }
        std::printf("corvel: ending; saving\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "corvel: %s\n", e.what());
        return 1;
    }
    return status;
}
