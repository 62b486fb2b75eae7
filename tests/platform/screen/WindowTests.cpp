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
    void SetUp() override {
        std::string whyNot;
        window = Window::Open({}, whyNot);
        if (!window) GTEST_SKIP() << "no window opens here: " << whyNot;
    }
    // Events in, one frame, drawn and read back.
    Picture Frame() {
        window->PollEvents(w.GetWorld());
        w.Step();
        window->Draw(w.GetWorld());
        Picture p = window->ReadPixels();
        window->Present();
        return p;
    }
    void Push(SDL_Event e) {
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
    // The game's screen is 1080 high: this window shows it at two thirds.
    ASSERT_EQ(w->Module<ui::CanvasSystem>().ScreenSize(), glm::vec2(1920, 1080));
    EXPECT_EQ(Rgb(p, 640, 360), glm::ivec3(255, 0, 0)) << "the sphere ahead, lit by a white ambient light";
    const glm::ivec3 sky = Rgb(p, 5, 715);
    EXPECT_NE(sky, glm::ivec3(255, 0, 0));
    EXPECT_EQ(Rgb(p, 640, 620), sky) << "above the sphere";
    // The panel (screen x 460..660, y 290..390: pixels x 307..440, y 193..260) in its colour, with
    // the label's yellow letters on it.
    EXPECT_EQ(Rgb(p, 310, 197), glm::ivec3(0, 0, 255));
    EXPECT_NE(Rgb(p, 302, 197), glm::ivec3(0, 0, 255));
    int yellow = 0;
    for (int y = 194; y < 260; ++y)
        for (int x = 307; x < 440; ++x)
            yellow += Rgb(p, x, y) == glm::ivec3(255, 255, 0) ? 1 : 0;
    EXPECT_GT(yellow, 50);

    // Written as a PNG and read back alike.
    corvel::testing::TempDir dir;
    WritePng(p, dir / "frame.png");
    const Picture back = ReadPng(dir / "frame.png");
    EXPECT_EQ(back.width, p.width);
    EXPECT_EQ(back.rgba, p.rgba);
}

TEST_F(WindowOnDisplay, TheMousesLeftButtonIsOneFingerOnTheTouchScreen) {
    Frame();
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 620);  // window points, from the top left
    Frame();
    input::Touchscreen& touch = Input().GetTouchscreen();
    EXPECT_TRUE(touch.PrimaryTouch().IsInProgress());
    EXPECT_EQ(touch.PrimaryTouch().Position().ReadVector2(), glm::vec2(150, 150))
        << "on the game's 1080-high screen, from the bottom";
    EXPECT_TRUE(Input().GetMouse().LeftButton().IsPressed());

    Mouse(SDL_MOUSEMOTION, 300, 520);
    Frame();
    EXPECT_EQ(touch.PrimaryTouch().Position().ReadVector2(), glm::vec2(450, 300)) << "a drag";
    Mouse(SDL_MOUSEBUTTONUP, 300, 520);
    Frame();
    EXPECT_FALSE(touch.PrimaryTouch().IsInProgress());

    // While the game lets the mouse make its own touch, the window does not make a second one.
    Input().SetTouchSimulation(true);
    Mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
    Frame();
    EXPECT_EQ(touch.PrimaryTouch().TouchId(), input::InputSystem::SimulatedTouchId);
    EXPECT_FALSE(touch.Touch(1).IsInProgress());
}

TEST_F(WindowOnDisplay, TheDisplaysTouchesAreFingersOnTheTouchScreen) {
    Frame();
    auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;  // 0..1 across the window, from the top left
        e.tfinger.y = y;
        e.tfinger.pressure = 1.0f;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    };
    finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f);
    finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f);
    Frame();
    input::Touchscreen& touch = Input().GetTouchscreen();
    EXPECT_TRUE(touch.Touch(0).IsInProgress());
    EXPECT_TRUE(touch.Touch(1).IsInProgress());
    EXPECT_EQ(touch.Touch(0).Position().ReadVector2(), glm::vec2(480, 270));
    EXPECT_EQ(touch.Touch(1).Position().ReadVector2(), glm::vec2(960, 540));
    finger(SDL_FINGERMOTION, 9, 0.75f, 0.5f);
    finger(SDL_FINGERUP, 7, 0.25f, 0.75f);
    Frame();
    EXPECT_FALSE(touch.Touch(0).IsInProgress());
    EXPECT_EQ(touch.Touch(1).Position().ReadVector2(), glm::vec2(1440, 540)) << "the second finger moved on";
    EXPECT_FALSE(Input().GetMouse().LeftButton().IsPressed()) << "a touch is not the mouse";
}

TEST_F(WindowOnDisplay, AGameControllerIsTheGamepad) {
    // A controller of SDL's own making, seen by the window as a plugged-in one.
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    Frame();
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed away: up
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    Frame();
    input::Gamepad& gamepad = Input().GetGamepad();
    EXPECT_TRUE(gamepad.Button(input::GamepadButton::South).IsPressed());
    EXPECT_EQ(gamepad.Stick(input::GamepadStick::Left).ReadVector2(), glm::vec2(0.0f, 1.0f));
    EXPECT_FLOAT_EQ(gamepad.Trigger(input::GamepadTrigger::Right).ReadFloat(), 1.0f);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    Frame();
    EXPECT_FALSE(gamepad.Button(input::GamepadButton::South).IsPressed());
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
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
    EXPECT_TRUE(Input().GetKeyboard().Key(input::Key::W).IsPressed());
}

TEST_F(WindowOnDisplay, TheGamesScreenSizeFollowsTheWindowAndClosingIsAskedOnce) {
    Frame();
    window->SetSize(1000, 1000);
    for (int i = 0; i < 50 && window->DrawableSize() != glm::ivec2(1000, 1000); ++i)
        SDL_Delay(10), SDL_PumpEvents();
    const Picture p = Frame();
    EXPECT_EQ(p.width, 1000);
    EXPECT_EQ(w->App().ScreenWidth(), 1080);
    EXPECT_EQ(w->App().ScreenHeight(), 1080);
    EXPECT_EQ(w->Module<ui::CanvasSystem>().ScreenSize(), glm::vec2(1080, 1080));

    EXPECT_FALSE(window->CloseRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Frame();
    EXPECT_TRUE(window->CloseRequested());
}

}  // namespace
}  // namespace platform::screen::testing
