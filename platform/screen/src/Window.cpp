/*
 * Opens an SDL window with an OpenGL 3.3 core context, feeds its events to the world's input
 * system and draws the world into it. In a frame, PollEvents turns SDL events into queued input
 * and passes on the drawable size, Draw builds and renders the frame into the back buffer, and
 * Present shows it. Positions handed to the input system are drawable pixels with the origin at
 * the bottom left. The state shared between events, such as finger numbers, stick positions and
 * open controllers, lives in Impl, which also owns the SDL objects and releases them in order.
 */
#include "platform/screen/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "GlRenderer.h"
#include "platform/engine/Application.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/screen/DrawList.h"
#include "platform/screen/GlyphAtlas.h"
#include "platform/ui/CanvasSystem.h"

namespace platform::screen {

namespace {

// The finger the mouse's left button makes on the touch screen.
constexpr int MouseFinger = 1000;

// A variable that is set but empty counts as no display.
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

// Returns false for a key the game has no name for and then leaves `key` as it was.
bool KeyOf(SDL_Scancode code, input::Key& key) {
    using input::Key;
    // The ranges are mapped by offset, so Key must list its letters, digits 1 to 9 and F1 to F12
    // in SDL's order without gaps. SDL_SCANCODE_C is 2 past SDL_SCANCODE_A and so becomes Key::A +
    // 2.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        key = static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
        return true;
    }
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        key = static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
        return true;
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        key = static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
        return true;
    }
    // Keys that fit no range. Digit 0 is here because SDL places it after 9, not before 1. Both
    // Enter keys give the same Key, so the game cannot tell them apart.
    static const std::map<SDL_Scancode, Key> others{
        {SDL_SCANCODE_0, Key::Digit0},
        {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_TAB, Key::Tab},
        {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_DELETE, Key::Delete},
        {SDL_SCANCODE_INSERT, Key::Insert},
        {SDL_SCANCODE_HOME, Key::Home},
        {SDL_SCANCODE_END, Key::End},
        {SDL_SCANCODE_PAGEUP, Key::PageUp},
        {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
        {SDL_SCANCODE_LEFT, Key::LeftArrow},
        {SDL_SCANCODE_RIGHT, Key::RightArrow},
        {SDL_SCANCODE_UP, Key::UpArrow},
        {SDL_SCANCODE_DOWN, Key::DownArrow},
        {SDL_SCANCODE_LSHIFT, Key::LeftShift},
        {SDL_SCANCODE_RSHIFT, Key::RightShift},
        {SDL_SCANCODE_LCTRL, Key::LeftCtrl},
        {SDL_SCANCODE_RCTRL, Key::RightCtrl},
        {SDL_SCANCODE_LALT, Key::LeftAlt},
        {SDL_SCANCODE_RALT, Key::RightAlt},
        {SDL_SCANCODE_GRAVE, Key::Backquote},
        {SDL_SCANCODE_APOSTROPHE, Key::Quote},
        {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
        {SDL_SCANCODE_COMMA, Key::Comma},
        {SDL_SCANCODE_PERIOD, Key::Period},
        {SDL_SCANCODE_SLASH, Key::Slash},
        {SDL_SCANCODE_BACKSLASH, Key::Backslash},
        {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
        {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
        {SDL_SCANCODE_MINUS, Key::Minus},
        {SDL_SCANCODE_EQUALS, Key::Equals},
    };
    auto it = others.find(code);
    if (it == others.end()) return false;
    key = it->second;
    return true;
}

// Face buttons are mapped by their place on the pad, not by their letter. Returns false, with
// `out` untouched, for a button that is not listed.
bool ButtonOf(Uint8 button, input::GamepadButton& out) {
    using B = input::GamepadButton;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            out = B::South;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = B::East;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = B::West;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = B::North;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            out = B::LeftShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            out = B::RightShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            out = B::LeftStickPress;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            out = B::RightStickPress;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = B::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = B::Select;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = B::DpadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = B::DpadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = B::DpadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = B::DpadRight;
            return true;
        default:
            return false;
    }
}

// Maps SDL's -32768..32767 to -1..1. Dividing by 32767 makes full positive travel exactly 1;
// -32768 would come out just below -1, so it is clamped.
float AxisValue(Sint16 v) {
    return std::fmax(-1.0f, static_cast<float>(v) / 32767.0f);
}

}  // namespace

// Everything the window owns. `controllers` is keyed by SDL's instance id, `fingers` maps SDL's
// finger ids to the numbers given to the touch screen, and `sticks` holds the last left (0) and
// right (1) stick positions.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<GlyphAtlas> atlas;
    std::unique_ptr<detail::GlRenderer> renderer;
    DrawListBuilder builder;
    FrameDraw frame;
    std::map<SDL_JoystickID, SDL_GameController*> controllers;
    std::map<SDL_FingerID, int> fingers;
    int nextFinger = 1;
    bool mouseFingerDown = false;
    glm::vec2 sticks[2]{};

    ~Impl() {
        // These go first, while the context still exists. Left to the members' own destruction
        // they would outlive it, since that runs after this body.
        renderer.reset();
        atlas.reset();
        for (auto& [id, pad] : controllers)
            SDL_GameControllerClose(pad);
        // Open can fail halfway, so either handle may still be null here. The context goes before
        // the window it was made for.
        if (context != nullptr) SDL_GL_DeleteContext(context);
        if (window != nullptr) SDL_DestroyWindow(window);
        // Balances the SDL_InitSubSystem in Open; an Impl is made only after that call has
        // succeeded.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    }

    // A window point (top-left origin, points) in drawable pixels with the origin at the bottom left.
    glm::vec2 ToScreen(float x, float y) const {
        // Window size and drawable size differ on high-density displays. With an 800x600 window
        // and a 1600x1200 drawable, the point (100, 50) becomes (200, 1200 - 100) = (200, 1100).
        // The fallback to 1 avoids a division by zero.
        int ww = 1, wh = 1, dw = 1, dh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        const float sx = static_cast<float>(dw) / static_cast<float>(ww > 0 ? ww : 1);
        const float sy = static_cast<float>(dh) / static_cast<float>(wh > 0 ? wh : 1);
        return {x * sx, static_cast<float>(dh) - y * sy};
    }
};

// On failure returns null and puts the reason in `whyNot`; the exceptions caught below are
// reported the same way.
std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& whyNot) {
    if (!HasDisplay()) {
        whyNot = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    // A touch is a finger only; the mouse is the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A failure here returns before Impl exists, so its destructor does not quit subsystems that
    // were never started.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        whyNot = std::string("the display did not open: ") + SDL_GetError();
        return nullptr;
    }
    // From here on every early return releases what has been made so far through Impl's
    // destructor.
    auto impl = std::make_unique<Impl>();
    // The GL attributes must be set before the window is created, as SDL uses them when it makes
    // the window and the context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    impl->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (impl->window == nullptr) {
        whyNot = std::string("the window did not open: ") + SDL_GetError();
        return nullptr;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (impl->context == nullptr) {
        whyNot = std::string("OpenGL 3.3 is not available: ") + SDL_GetError();
        return nullptr;
    }
    // Applies to the current context, which SDL_GL_CreateContext has just made current. The result
    // is not checked, so a driver that refuses the setting does not stop the window from opening.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // Built only now, with a current context in place for their GL work.
    try {
        impl->atlas = std::make_unique<GlyphAtlas>();
        impl->renderer = std::make_unique<detail::GlRenderer>();
    } catch (const std::exception& e) {
        whyNot = e.what();
        return nullptr;
    }
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

// Defined here because destroying the unique_ptr needs the complete Impl.
Window::~Window() = default;

glm::ivec2 Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_impl->window, &w, &h);
    return {w, h};
}

// Takes window units, not drawable pixels. The world learns the resulting size at the next
// SyncScreenSize.
void Window::SetSize(int width, int height) {
    SDL_SetWindowSize(_impl->window, width, height);
}

void Window::SyncScreenSize(engine::World& world) {
    const glm::ivec2 size = DrawableSize();
    // A window without a drawable area leaves the last size in force, so the game is not given a
    // zero-sized screen.
    if (size.x <= 0 || size.y <= 0) return;
    engine::Application& app = world.App();
    // The application and the canvases are compared separately, and each is set only when its own
    // size differs.
    if (app.ScreenWidth() != size.x || app.ScreenHeight() != size.y) app.SetScreenSize(size.x, size.y);
    ui::CanvasSystem& canvases = world.Module<ui::CanvasSystem>();
    const glm::vec2 fsize(static_cast<float>(size.x), static_cast<float>(size.y));
    if (canvases.ScreenSize() != fsize) canvases.SetScreenSize(fsize);
}

// Empties SDL's queue first and syncs the size afterwards, so a resize handled in this call
// reaches the world before the next Draw.
void Window::PollEvents(engine::World& world) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        FeedEvent(world, &event);
    SyncScreenSize(world);
}

// `raw` must point to an SDL_Event. Input is only queued here, and a close request only sets a
// flag; the window stays open.
void Window::FeedEvent(engine::World& world, const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    input::InputSystem& input = world.Module<input::InputSystem>();
    Impl& impl = *_impl;
    switch (e.type) {
        case SDL_QUIT:
            _closeRequested = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) _closeRequested = true;
            break;
        case SDL_MOUSEMOTION: {
            // Mouse events that SDL makes out of touches are skipped, as the finger events already
            // report them.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            const glm::vec2 p = impl.ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            input.GetMouse().QueuePosition(p);
            // While the left button holds the mouse's finger down, moving the mouse drags that
            // finger too.
            if (impl.mouseFingerDown) input.GetTouchscreen().QueueMove(MouseFinger, p);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            const glm::vec2 p = impl.ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            // Queued before the button, so that the press or release happens at the event's own
            // position.
            input.GetMouse().QueuePosition(p);
            // Buttons other than left, right and middle leave the switch before QueueButton; only
            // their position has been queued.
            input::MouseButton button = input::MouseButton::Left;
            if (e.button.button == SDL_BUTTON_RIGHT)
                button = input::MouseButton::Right;
            else if (e.button.button == SDL_BUTTON_MIDDLE)
                button = input::MouseButton::Middle;
            else if (e.button.button != SDL_BUTTON_LEFT)
                break;
            input.GetMouse().QueueButton(button, down);
            // With touch simulation on, the mouse's own touch is the finger.
            if (button != input::MouseButton::Left || input.TouchSimulation()) break;
            // The flag pairs each begin with one end: a second press starts no new touch, and a
            // release without a begun touch ends nothing.
            if (down && !impl.mouseFingerDown) {
                impl.mouseFingerDown = true;
                input.GetTouchscreen().QueueBegin(MouseFinger, p);
            } else if (!down && impl.mouseFingerDown) {
                impl.mouseFingerDown = false;
                input.GetTouchscreen().QueueEnd(MouseFinger, p);
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            input.GetMouse().QueueScroll({e.wheel.preciseX, e.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window from the top left. On an
            // 800x600 drawable, (0.25, 0.25) becomes (200, 450).
            const glm::ivec2 size = DrawableSize();
            const glm::vec2 p{e.tfinger.x * static_cast<float>(size.x),
                              (1.0f - e.tfinger.y) * static_cast<float>(size.y)};
            auto it = impl.fingers.find(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                // A new SDL finger gets the next number, starting at 1; one that is still in the
                // map keeps its number.
                if (it == impl.fingers.end())
                    it = impl.fingers.emplace(e.tfinger.fingerId, impl.nextFinger++).first;
                input.GetTouchscreen().QueueBegin(it->second, p);
            } else if (it != impl.fingers.end()) {
                // Moves and lifts of a finger whose touch was never begun are ignored.
                if (e.type == SDL_FINGERMOTION) {
                    input.GetTouchscreen().QueueMove(it->second, p);
                } else {
                    input.GetTouchscreen().QueueEnd(it->second, p);
                    // Forgotten once lifted, so if SDL uses the id again, the new touch gets a
                    // fresh number: first 1, then 2.
                    impl.fingers.erase(it);
                }
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so a held key gives one press and one release.
            if (e.key.repeat != 0) break;
            const bool down = e.type == SDL_KEYDOWN;
            input::Key key{};
            if (KeyOf(e.key.keysym.scancode, key)) input.GetKeyboard().QueueKey(key, down);
            // Escape is the device's back button.
            if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE)
                input.GetGamepad().QueueButton(input::GamepadButton::East, down);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // On arrival `which` is a device index, but on removal it is an instance id. The pad
            // is therefore stored under its instance id, where the removal below can find it.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                impl.controllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = impl.controllers.find(e.cdevice.which); it != impl.controllers.end()) {
                SDL_GameControllerClose(it->second);
                impl.controllers.erase(it);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            input::GamepadButton button{};
            if (ButtonOf(e.cbutton.button, button))
                input.GetGamepad().QueueButton(button, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const float v = AxisValue(e.caxis.value);
            switch (e.caxis.axis) {
                // Up on a stick is +y for the game, -y for SDL.
                case SDL_CONTROLLER_AXIS_LEFTX:
                    // SDL reports one axis per event while QueueStick takes both, so the other
                    // axis is remembered. After x = 0.5, a raw y of -32767 queues (0.5, 1).
                    impl.sticks[0].x = v;
                    break;
                case SDL_CONTROLLER_AXIS_LEFTY:
                    impl.sticks[0].y = -v;
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTX:
                    impl.sticks[1].x = v;
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    impl.sticks[1].y = -v;
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                    // Negative values are cut to 0, so a trigger runs from 0 to 1. Returning here
                    // skips the stick queueing below.
                    input.GetGamepad().QueueTrigger(input::GamepadTrigger::Left, std::fmax(v, 0.0f));
                    return;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    input.GetGamepad().QueueTrigger(input::GamepadTrigger::Right, std::fmax(v, 0.0f));
                    return;
                default:
                    return;
            }
            const bool left =
                e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY;
            input.GetGamepad().QueueStick(left ? input::GamepadStick::Left : input::GamepadStick::Right,
                                          impl.sticks[left ? 0 : 1]);
            break;
        }
        default:
            break;
    }
}

// Builds the frame from the world and renders it, recording the counts and times in `_stats`.
// Nothing is shown until Present swaps the buffers.
void Window::Draw(engine::World& world) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const glm::ivec2 size = DrawableSize();
    _impl->builder.Build(world, size, *_impl->atlas, _impl->frame);
    const auto built = Clock::now();
    _stats.drawCalls = _impl->renderer->Draw(_impl->frame, *_impl->atlas);
    // Counts the entries of all opaque and blended lists in the scene; the rest of the frame is
    // not included.
    int instances = 0;
    for (const auto& l : _impl->frame.scene.opaque)
        instances += static_cast<int>(l.size());
    for (const auto& l : _impl->frame.scene.blended)
        instances += static_cast<int>(l.size());
    _stats.instances = instances;
    // Taken after the count above, so drawMs covers the renderer's call and that count, but not
    // the buffer swap.
    const auto drawn = Clock::now();
    _stats.buildMs = std::chrono::duration<double, std::milli>(built - start).count();
    _stats.drawMs = std::chrono::duration<double, std::milli>(drawn - built).count();
}

void Window::Present() {
    SDL_GL_SwapWindow(_impl->window);
}

// Reads the back buffer, so call it after Draw and before Present; after a swap its contents are
// undefined. At on the result uses the same bottom-left origin as the input positions.
Picture Window::ReadPixels() const {
    Picture picture;
    const glm::ivec2 size = DrawableSize();
    picture.width = size.x;
    picture.height = size.y;
    picture.rgba.resize(static_cast<std::size_t>(size.x) * size.y * 4);
    std::vector<std::uint8_t> bottomUp(picture.rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    // OpenGL returns the bottom row first and Picture stores the top row first, so the rows are
    // copied in reverse. At height 600, row 0 comes from row 599.
    for (int y = 0; y < size.y; ++y)
        std::copy_n(bottomUp.data() + static_cast<std::size_t>(size.y - 1 - y) * row, row,
                    picture.rgba.data() + static_cast<std::size_t>(y) * row);
    // Blending can leave any alpha in the buffer; forcing 255 keeps the saved picture opaque, as
    // it looks on screen.
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4)
        picture.rgba[i] = 255;
    return picture;
}

}  // namespace platform::screen
