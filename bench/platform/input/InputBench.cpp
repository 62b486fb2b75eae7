// One frame of input with 20 enabled actions bound to the touchscreen, the gamepad and the
// keyboard, and a change on each device every frame: what the Input phase costs a busy frame.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/input/InputAction.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/MainLoop.h"

namespace {

using namespace platform;

// Builds the asset's JSON by joining strings: one pass over the table fills the action list and
// the binding list together, and the composite binding is appended afterwards. Values go in
// without escaping, so a quote or backslash in the table would break the text.
std::string TwentyActions() {
    struct A {
        const char* name;
        const char* type;
        const char* path;
        const char* interactions;
        const char* processors;
    };
    const A actions[] = {
        {"Press", "Button", "<Touchscreen>/primaryTouch/press", "Press(behavior=2)", ""},
        {"Position", "PassThrough", "<Touchscreen>/primaryTouch/position", "", ""},
        {"Delta", "PassThrough", "<Touchscreen>/primaryTouch/delta", "", ""},
        {"Hold", "Button", "<Touchscreen>/primaryTouch/press", "Hold", ""},
        {"Tap", "Button", "<Touchscreen>/primaryTouch/tap", "MultiTap(tapCount=1)", ""},
        {"DoubleTap", "PassThrough", "<Touchscreen>/primaryTouch/tap", "MultiTap", ""},
        {"Touch", "PassThrough", "<Touchscreen>/primaryTouch", "", ""},
        {"Drag", "Value", "<Touchscreen>/touch1/delta", "", "StickDeadzone"},
        {"Move", "Value", "<Gamepad>/leftStick", "", "StickDeadzone"},
        {"Look", "Value", "<Gamepad>/rightStick", "", ""},
        {"Fire", "Button", "<Gamepad>/rightTrigger", "", "AxisDeadzone"},
        {"Jump", "Button", "<Gamepad>/buttonSouth", "", ""},
        {"Crouch", "Button", "<Gamepad>/buttonEast", "Hold(duration=0.3)", ""},
        {"Reload", "Button", "<Gamepad>/buttonWest", "Press", ""},
        {"Cycle", "Value", "<Gamepad>/dpad", "", ""},
        {"Run", "Button", "<Keyboard>/shift", "", ""},
        {"Space", "Button", "<Keyboard>/space", "", ""},
        {"Back", "Button", "<Keyboard>/escape", "Press", ""},
        {"SlotA", "Button", "<Keyboard>/1", "", ""},
        {"Walk", "Value", "", "", ""},
    };
    std::string acts, binds;
    for (const A& a : actions) {
        if (!acts.empty()) acts += ",";
        acts += std::string(R"({"name": ")") + a.name + R"(", "type": ")" + a.type + R"("})";
        // Walk has an empty path: it is listed as an action here, and its binding, a composite of
        // four keys, is written after the loop.
        if (std::string(a.name) == "Walk") continue;
        if (!binds.empty()) binds += ",";
        binds += std::string(R"({"path": ")") + a.path + R"(", "action": ")" + a.name +
                 R"(", "interactions": ")" + a.interactions + R"(", "processors": ")" + a.processors +
                 R"("})";
    }
    // The leading comma relies on the loop having written at least one binding before this one.
    binds += R"(, {"name": "WASD", "path": "2DVector", "action": "Walk", "isComposite": true})";
    // Nothing in a part names its composite beyond the shared action, so the four entries are
    // written directly after it.
    for (const char* part : {"up", "down", "left", "right"}) {
        const std::string key = part == std::string("up")     ? "w"
                                : part == std::string("down") ? "s"
                                : part == std::string("left") ? "a"
                                                              : "d";
        binds += std::string(R"(, {"name": ")") + part + R"(", "path": "<Keyboard>/)" + key +
                 R"(", "action": "Walk", "isPartOfComposite": true})";
    }
    return R"({"name": "Bench", "maps": [{"name": "M", "actions": [)" + acts + R"(], "bindings": [)" + binds +
           "]}]}";
}

// Setup, including the parsing of the asset, lies outside the timed loop; queueing the device
// changes lies inside, so its cost is counted with the frame's.
void InputFrame(benchmark::State& state) {
    loop::MainLoop loop;
    input::InputSystem system(loop);
    auto asset = input::InputActionAsset::FromJson(TwentyActions(), system);
    asset->Enable();
    int callbacks = 0;
    for (input::InputAction* a : asset->Actions()) {
        a->started.Add([&](const input::InputCallbackContext&) { ++callbacks; });
        a->performed.Add([&](const input::InputCallbackContext&) { ++callbacks; });
        a->canceled.Add([&](const input::InputCallbackContext&) { ++callbacks; });
    }
    auto& touch = system.GetTouchscreen();
    auto& pad = system.GetGamepad();
    auto& keys = system.GetKeyboard();
    int frame = 0;
    for (auto _ : state) {
        // The coordinate wraps at 120, a multiple of the 30-frame touch cycle, so the jump from
        // 119 to 0 falls between two touches and never inside one.
        const float f = static_cast<float>(frame % 120);
        // Frame 0 of each cycle puts the finger down, 1 to 19 move it, 20 lifts it and 21 to 29
        // queue no touch. In frame 35 phase is 5, so the finger moves to (36, 35).
        const int phase = frame % 30;
        if (phase == 0)
            touch.QueueBegin(1, {f, f});
        else if (phase == 20)
            touch.QueueEnd(1, {f, f});
        else if (phase < 20)
            touch.QueueMove(1, {f + 1.0f, f});
        pad.QueueStick(input::GamepadStick::Left, {0.5f * static_cast<float>(frame % 3), 0.3f});
        pad.QueueStick(input::GamepadStick::Right, {0.0f, static_cast<float>(frame % 5) * 0.2f});
        // South is down in even frames and Space in odd ones, so from the second frame on one goes
        // down as the other comes up.
        pad.QueueButton(input::GamepadButton::South, frame % 2 == 0);
        pad.QueueTrigger(input::GamepadTrigger::Right, static_cast<float>(frame % 4) * 0.3f);
        keys.QueueKey(input::Key::W, frame % 6 < 3);
        keys.QueueKey(input::Key::Space, frame % 2 == 1);
        loop.Step(1.0f / 60.0f);
        ++frame;
    }
    benchmark::DoNotOptimize(callbacks);
    // frame equals the number of iterations by now, so this is the average number of callbacks in
    // one frame.
    state.counters["callbacks/frame"] =
        benchmark::Counter(static_cast<double>(callbacks) / static_cast<double>(frame));
}
BENCHMARK(InputFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
