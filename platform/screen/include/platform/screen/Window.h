#pragma once

// Window: the display of a desktop run. One SDL2 window (resizable, high-DPI aware) with an OpenGL
// 3.3 core context (functions through libepoxy), the world drawn into it, and its events fed to
// the world's input devices, so the game sees a person only through the devices the headless run
// and the bot use.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/screen/Picture.h"

namespace platform::engine {
class World;
}

namespace platform::screen {

struct WindowOptions {
    std::string title = "Corvel";
    int width = 1280;  // points; landscape, as a phone is held for the game
    int height = 720;
    bool vsync = true;
};

struct FrameStats {
    int drawCalls = 0;     // of the last Draw
    int instances = 0;     // shapes drawn in the last Draw
    double buildMs = 0.0;  // reading the world into the draw lists
    double drawMs = 0.0;   // issuing the GL calls (not waiting for them)
};

// Each frame: PollEvents before the loop's step, Draw after it (after LateUpdate), then Present, which
// waits for the display's refresh when vsync is on. Loop thread only (the thread that opened it).
class Window {
public:
    // The window, or nullptr with `whyNot` saying why (no display, or SDL or OpenGL refused).
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& whyNot);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Takes every waiting event and brings the game's screen size to the window's.
    //
    // Events feed the world's devices:
    //   - the mouse moves the virtual mouse; its left button is also one finger on the touch screen
    //     (press, drag, release), unless the game lets the mouse drive a touch itself (touch
    //     simulation), which then does;
    //   - SDL's touch events are fingers on the touch screen;
    //   - keys go to the keyboard; a game controller to the gamepad (sticks, triggers, buttons);
    //     Escape is also the gamepad's East button, the device's back button;
    //   - closing the window (or SDL's quit) sets CloseRequested: the caller ends the run as it ends
    //     on Ctrl-C.
    void PollEvents(engine::World& world);
    bool CloseRequested() const { return _closeRequested; }

    // Draws the world's view and canvases into the back buffer.
    void Draw(engine::World& world);
    // Shows the back buffer (waits for vsync when on).
    void Present();
    // The back buffer as drawn by the last Draw (before Present).
    Picture ReadPixels() const;

    // Resizes the window as a person dragging its border would (SDL then sends the change).
    void SetSize(int width, int height);
    glm::ivec2 DrawableSize() const;
    static constexpr int ReferenceHeight = 1080;
    // The game's screen size for the current window. The content is laid out for a screen ReferenceHeight
    // units high (as a canvas scaler that matches the height does it): the screen the game reads
    // (Application::ScreenWidth/ Height, the canvases' screen size, touch and mouse positions) is
    // ReferenceHeight high and as wide as the window's shape makes it, from the first PollEvents on; the
    // window shows it scaled to its drawable pixels. A 1920 x 1080 window is one unit a pixel; 1280 x 720
    // shows the same layout at two thirds; 1000 x 1000 gives a screen of 1080 x 1080.
    glm::ivec2 ScreenSize() const;
    const FrameStats& Stats() const { return _stats; }

    struct Impl;

private:
    explicit Window(std::unique_ptr<Impl> impl);
    void FeedEvent(engine::World& world, const void* event);
    void SyncScreenSize(engine::World& world);

    std::unique_ptr<Impl> _impl;
    bool _closeRequested = false;
    FrameStats _stats;
};

}  // namespace platform::screen
