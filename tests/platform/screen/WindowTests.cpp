// The window on a display (xvfb-run gives one): what it draws of a small world, read back from
// its own pixels, and the events put into SDL's queue reaching the input devices. Skipped, saying
// why, where no window opens.

#include <SDL.h>
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "common/TempDir.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/SphereCollider.h"
#include "platform/screen/Picture.h"
#include "platform/screen/Window.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform::screen::testing {
namespace {

class WindowOnDisplay : public ScreenFixture {
protected:
    WindowOnDisplay() : ScreenFixture({1280.0f, 720.0f}) {}
    // The window is opened here and not in the constructor because a skip raised in SetUp keeps
    // the test body from running, so the bodies can use the window without a check.
    void SetUp() override {
        std::string whyNot;
        window = Window::Open({}, whyNot);
        if (!window) GTEST_SKIP() << "no window opens here: " << whyNot;
    }
    // Events in, one frame, drawn and read back.
    Picture Frame() {
        // Events are polled before the step so that the game sees them in this same frame. The
        // pixels are read before Present, since the contents of the back buffer are undefined
        // after a swap.
        window->PollEvents(w.GetWorld());
        w.Step();
        window->Draw(w.GetWorld());
        Picture p = window->ReadPixels();
        window->Present();
        return p;
    }
    void Push(SDL_Event e) {
        // SDL_Event is a union in which key, button and motion events keep the window id at the
        // same place, so writing it through the button member serves them all. A quit event has no
        // such field and is not affected.
        e.button.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        Push(e);
    }
    void Key(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        // The symbol is derived from the scancode through the current keyboard layout, as in a
        // real key event.
        e.key.keysym.sym = SDL_GetKeyFromScancode(code);
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        Push(e);
    }
    input::InputSystem& Input() { return w->Module<input::InputSystem>(); }

    std::unique_ptr<Window> window;
};

glm::ivec3 Rgb(const Picture& p, int x, int y) {
    return glm::ivec3(p.At(x, y));
}

TEST_F(WindowOnDisplay, DrawsTheWorldFromTheMainCameraAndTheCanvasOverIt) {
    Renderer("Red", {0.0f, 0.0f, 5.0f}, glm::vec4(1, 0, 0, 1))
        .GetGameObject()
        .AddComponent<physics::SphereCollider>();
    auto& panel = Ui("Panel", {200, 100}, {-400, -200}).GetGameObject().AddComponent<ui::Image>();
    panel.color = {0, 0, 1, 1};
    auto& label = Ui("Label", {200, 100}, {-400, -200}).GetGameObject().AddComponent<ui::Text>();
    label.SetText("Fire");
    label.SetFontSize(40);
    label.SetAlignment(ui::TextAnchor::MiddleCenter);
    label.color = {1, 1, 0, 1};

    const Picture p = Frame();
    ASSERT_EQ(p.width, 1280);
    ASSERT_EQ(p.height, 720);
    // The sphere lies on the camera's axis, so it covers the middle of the picture.
    EXPECT_EQ(Rgb(p, 640, 360), glm::ivec3(255, 0, 0)) << "the sphere ahead, lit by a white ambient light";
    const glm::ivec3 sky = Rgb(p, 5, 715);
    EXPECT_NE(sky, glm::ivec3(255, 0, 0));
    EXPECT_EQ(Rgb(p, 640, 620), sky) << "above the sphere";
    // The panel (x 140..340, y 110..210) in its colour, with the label's yellow letters on it.
    EXPECT_EQ(Rgb(p, 145, 115), glm::ivec3(0, 0, 255));
    // Only pixels of pure yellow are counted. Smoothed letter edges mix with the blue panel and
    // fall out, so the threshold is low against the panel's 20000 pixels.
    int yellow = 0;
    for (int y = 110; y < 210; ++y)
        for (int x = 140; x < 340; ++x)
            yellow += Rgb(p, x, y) == glm::ivec3(255, 255, 0) ? 1 : 0;
    EXPECT_GT(yellow, 100);

    // Written as a PNG and read back alike.
    corvel::testing::TempDir dir;
    WritePng(p, dir / "frame.png");
    const Picture back = ReadPng(dir / "frame.png");
    EXPECT_EQ(back.width, p.width);
    // PNG is lossless, so the bytes must agree exactly.
    EXPECT_EQ(back.rgba, p.rgba);
}

TEST_F(WindowOnDisplay, TheMousesLeftButtonIsOneFingerOnTheTouchScreen) {
    Frame();
    // SDL counts y from the top and the game from the bottom: 720 - 620 gives the 100 expected
    // below, and 720 - 520 the 200 of the drag.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 620);  // window points, from the top left
    Frame();
    input::Touchscreen& touch = Input().GetTouchscreen();
    EXPECT_TRUE(touch.PrimaryTouch().IsInProgress());
    EXPECT_EQ(touch.PrimaryTouch().Position().ReadVector2(), glm::vec2(100, 100))
        << "screen pixels from the bottom";
    EXPECT_TRUE(Input().GetMouse().LeftButton().IsPressed());

    Mouse(SDL_MOUSEMOTION, 300, 520);
    Frame();
    EXPECT_EQ(touch.PrimaryTouch().Position().ReadVector2(), glm::vec2(300, 200)) << "a drag";
    Mouse(SDL_MOUSEBUTTONUP, 300, 520);
    Frame();
    EXPECT_FALSE(touch.PrimaryTouch().IsInProgress());

    // While the game lets the mouse make its own touch, the window does not make a second one.
    Input().SetTouchSimulation(true);
    Mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
    Frame();
    // The finger now carries the id of the input system's own simulation, and the second touch
    // slot must stay idle.
    EXPECT_EQ(touch.PrimaryTouch().TouchId(), input::InputSystem::SimulatedTouchId);
    EXPECT_FALSE(touch.Touch(1).IsInProgress());
}

TEST_F(WindowOnDisplay, KeysReachTheKeyboardAndEscapeIsTheBackButton) {
    Key(SDL_SCANCODE_W, true);
    Key(SDL_SCANCODE_ESCAPE, true);
    Frame();
    EXPECT_TRUE(Input().GetKeyboard().Key(input::Key::W).IsPressed());
    EXPECT_TRUE(Input().GetKeyboard().Key(input::Key::Escape).IsPressed());
    EXPECT_TRUE(Input().GetGamepad().Button(input::GamepadButton::East).IsPressed());
    Key(SDL_SCANCODE_ESCAPE, false);
    Frame();
    EXPECT_FALSE(Input().GetGamepad().Button(input::GamepadButton::East).IsPressed());
    // No new event came for W, so a held key stays pressed until its release arrives.
    EXPECT_TRUE(Input().GetKeyboard().Key(input::Key::W).IsPressed());
}

TEST_F(WindowOnDisplay, TheGamesScreenSizeFollowsTheWindowAndClosingIsAskedOnce) {
    Frame();
    window->SetSize(1000, 1000);
    // The window system may resize later than asked, so this waits up to 50 times 10 ms. Pumping
    // gathers events without taking them from the queue, which leaves them for the poll in Frame.
    for (int i = 0; i < 50 && window->DrawableSize() != glm::ivec2(1000, 1000); ++i)
        SDL_Delay(10), SDL_PumpEvents();
    const Picture p = Frame();
    EXPECT_EQ(p.width, 1000);
    EXPECT_EQ(w->App().ScreenWidth(), 1000);
    EXPECT_EQ(w->App().ScreenHeight(), 1000);
    EXPECT_EQ(w->Module<ui::CanvasSystem>().ScreenSize(), glm::vec2(1000, 1000));

    EXPECT_FALSE(window->CloseRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // The request is only recorded: the same frame is still drawn and read after it.
    Frame();
    EXPECT_TRUE(window->CloseRequested());
}

}  // namespace
}  // namespace platform::screen::testing
