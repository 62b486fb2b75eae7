#pragma once

// The windowed run: the game in a window where a person sees it and plays (or watches the bot).
// Each frame takes the window's events into the input devices, steps the loop (the wall clock's
// time since the last frame, or a fixed step on virtual time), draws the world after its
// LateUpdate, writes the pictures asked for, and shows the frame (paced by vsync, else by the
// game's target frame rate).
//
// Pictures: `--screenshot NAME=FILE.png` writes the window's picture to FILE once the screen or
// scene NAME has been shown (as the ScreenReporter tells) and has settled: drawn for a second of
// real time with no loading screen over it, so that its opening transition is over. A screen that
// hides before it settles is taken in the first frame drawn after that.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/screen/Window.h"

class ScreenReporter;

namespace platform::engine {
class World;
}
namespace platform::loop {
class MainLoop;
}

namespace corvel {

struct Screenshot {
    std::string name;
    std::filesystem::path file;
    bool written = false;
    double shownAt = -1.0;  // the loop's real time when NAME was first seen shown
};

// "NAME=FILE.png"; throws std::invalid_argument with a readable message otherwise.
Screenshot ParseScreenshot(const std::string& option);

class WindowRun {
public:
    // The window, or nullptr after printing to `out` why the run stays headless (its first line).
    static std::unique_ptr<WindowRun> Open(std::vector<Screenshot> screenshots, std::FILE* out);

    // One frame (see above). virtualStep > 0: advance by it, after beforeStep (the host's pending
    // work), without waiting for the wall clock.
    void Frame(platform::loop::MainLoop& loop, platform::engine::World& world, const ScreenReporter& reporter,
               double virtualStep = 0.0, const std::function<void()>& beforeStep = {});
    // The window was closed: end the run as on Ctrl-C.
    bool CloseRequested() const { return _window->CloseRequested(); }

    platform::screen::Window& GetWindow() { return *_window; }
    const std::vector<Screenshot>& Screenshots() const { return _screenshots; }

private:
    WindowRun(std::unique_ptr<platform::screen::Window> window, std::vector<Screenshot> screenshots,
              std::FILE* out);
    void TakePictures(const ScreenReporter& reporter, double realTime);

    static constexpr double SettleSeconds = 1.0;

    std::unique_ptr<platform::screen::Window> _window;
    std::vector<Screenshot> _screenshots;
    std::FILE* _out;
    double _lastFrame = -1.0;  // steady clock, seconds
};

}  // namespace corvel
