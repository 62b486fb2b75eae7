/*
 * Opens the game window and drives it frame by frame, saving pictures of named screens on the way.
 * ParseScreenshot turns an option into a Screenshot, whose shownAt and written fields then carry
 * its progress from one frame to the next. Frame draws, lets TakePictures read the pixels and
 * presents last, so a picture holds the frame just drawn. The steady clock paces the frames, while
 * the loop's real time measures how long a screen has been up.
 */
#include "WindowRun.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "ScreenReporter.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"
#include "platform/screen/Picture.h"

namespace corvel {

namespace {

// Only differences between two results mean anything; the steady clock does not jump when the
// system time is set.
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Screenshot ParseScreenshot(const std::string& option) {
    // Splits at the first equals sign, so Menu=a=b.png gives the name Menu and the file a=b.png.
    const std::size_t eq = option.find('=');
    if (eq == std::string::npos || eq == 0 || eq + 1 == option.size())
        throw std::invalid_argument(
            "--screenshot takes NAME=FILE.png (a screen or scene and a picture file), not \"" + option +
            "\"");
    return Screenshot{option.substr(0, eq), option.substr(eq + 1)};
}

std::unique_ptr<WindowRun> WindowRun::Open(std::vector<Screenshot> screenshots, std::FILE* out) {
    std::string whyNot;
    std::unique_ptr<platform::screen::Window> window = platform::screen::Window::Open({}, whyNot);
    if (!window) {
        std::fprintf(out, "corvel: %s: running headless\n", whyNot.c_str());
        std::fflush(out);
        return nullptr;
    }
    // The constructor is private, which std::make_unique cannot reach.
    return std::unique_ptr<WindowRun>(new WindowRun(std::move(window), std::move(screenshots), out));
}

WindowRun::WindowRun(std::unique_ptr<platform::screen::Window> window, std::vector<Screenshot> screenshots,
                     std::FILE* out)
    : _window(std::move(window)), _screenshots(std::move(screenshots)), _out(out) {}

void WindowRun::Frame(platform::loop::MainLoop& loop, platform::engine::World& world,
                      const ScreenReporter& reporter, double virtualStep,
                      const std::function<void()>& beforeStep) {
    _window->PollEvents(world);
    const double now = Now();
    if (virtualStep > 0.0) {
        // The host's work runs on virtual time only. Calling an empty std::function would throw,
        // hence the test.
        if (beforeStep) beforeStep();
        loop.Step(static_cast<float>(virtualStep));
    } else {
        // The first frame has no predecessor and steps by a sixtieth of a second.
        const double dt = _lastFrame < 0.0 ? 1.0 / 60.0 : now - _lastFrame;
        loop.Step(static_cast<float>(dt));
    }
    _window->Draw(world);
    TakePictures(reporter, loop.RealTime());
    _window->Present();
    if (virtualStep <= 0.0) {
        // Where the display does not pace the swap, the game's target frame rate does.
        const int rate = loop.TargetFrameRate() > 0 ? loop.TargetFrameRate() : 60;
        // Counted from the frame's start: at 60 frames a second, 10 ms of work leaves about 6.7 ms
        // to sleep.
        const double until = now + 1.0 / rate;
        if (Now() < until - 0.001) std::this_thread::sleep_for(std::chrono::duration<double>(until - Now()));
    }
    _lastFrame = now;
}

void WindowRun::TakePictures(const ScreenReporter& reporter, double realTime) {
    for (Screenshot& shot : _screenshots) {
        if (shot.written || !reporter.HasShown(shot.name)) continue;
        if (shot.shownAt < 0.0) shot.shownAt = realTime;
        const bool settled = realTime - shot.shownAt >= SettleSeconds && !reporter.LoadingShows();
        if (!settled && reporter.IsShowing(shot.name)) continue;
        // Set before the attempt, so a picture that fails is reported once and not tried again
        // every frame.
        shot.written = true;
        try {
            platform::screen::WritePng(_window->ReadPixels(), shot.file);
            std::fprintf(_out, "corvel: picture of %s written to %s\n", shot.name.c_str(),
                         shot.file.string().c_str());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "corvel: %s\n", e.what());
        }
        std::fflush(_out);
    }
}

}  // namespace corvel
