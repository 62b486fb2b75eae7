/*
 * Drives the input code frame by frame without real devices or a real clock. A test loads an asset
 * into the fixture's InputSystem, queues events through the device references and calls Step or
 * RunFor. It then asserts on the controls or on the calls the Recorder collected. Time moves only
 * when the loop is stepped, by dt a frame, so results do not depend on the machine's speed.
 */
#pragma once

// Shared helpers of the input tests: a loop with an InputSystem on virtual time, the authored
// assets, a one-action asset builder and a recorder of action callbacks.

#include <gtest/gtest.h>

#include <fstream>
#include <glm/vec2.hpp>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/input/InputAction.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputActionMap.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/MainLoop.h"

namespace platform::input::testing {

// A file that cannot be opened gives an empty string and no error here, so a wrong name first
// shows up when the text is parsed.
inline std::string ReadAsset(const std::string& file) {
    std::ifstream in(std::string(INPUT_ASSETS_DIR) + "/" + file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// An asset with one map "M" and one action "A" bound to each of `paths`.
inline std::string OneAction(const std::string& type, const std::vector<std::string>& paths,
                             const std::string& interactions = "", const std::string& processors = "",
                             bool initialStateCheck = false) {
    std::string bindings;
    for (const auto& p : paths) {
        if (!bindings.empty()) bindings += ",";
        // The arguments are pasted in without escaping, so they must not contain quotes or
        // backslashes. Every binding gets the same interactions and processors.
        bindings += R"({"path": ")" + p + R"(", "action": "A", "interactions": ")" + interactions +
                    R"(", "processors": ")" + processors + R"("})";
    }
    return R"({"name": "T", "maps": [{"name": "M", "actions": [{"name": "A", "type": ")" + type +
           R"(", "initialStateCheck": )" + (initialStateCheck ? "true" : "false") + R"(}], "bindings": [)" +
           bindings + "]}]}";
}

struct Call {
    std::string action;
    InputActionPhase phase;
    double time;
    double startTime;
    std::string interaction;
    // Kept whole so that a test can still ask for things such as Duration() after the run.
    InputCallbackContext context;
};

class Recorder {
public:
    // The handlers hold a pointer to this recorder and are never removed, so it must stay in place
    // while the action can fire. Watching an action twice records each call twice.
    void Watch(InputAction& action) {
        for (auto* event : {&action.started, &action.performed, &action.canceled})
            event->Add([this, name = action.Name()](const InputCallbackContext& c) {
                calls.push_back(Call{name, c.phase, c.time, c.startTime, c.interaction, c});
            });
    }
    void WatchAll(InputActionAsset& asset) {
        for (InputAction* a : asset.Actions())
            Watch(*a);
    }
    // "Action:Phase" per call, in order.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const Call& c : calls)
            out.push_back(c.action + ":" + PhaseName(c.phase));
        return out;
    }
    std::vector<std::string> NamesOf(const std::string& action) const {
        std::vector<std::string> out;
        for (const Call& c : calls)
            if (c.action == action) out.push_back(PhaseName(c.phase));
        return out;
    }
    // Searches from the newest call back and returns null if none matches. The pointer goes into
    // calls, so the next recorded call or Clear may invalidate it.
    const Call* Last(const std::string& action, InputActionPhase phase) const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->action == action && it->phase == phase) return &*it;
        return nullptr;
    }
    void Clear() { calls.clear(); }
    std::vector<Call> calls;
};

class InputTest : public ::testing::Test {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            loop.Step(dt);
    }
    // Steps frames until at least `seconds` more of real time have passed.
    void RunFor(double seconds) {
        // The small margin absorbs rounding, so a span of whole frames costs no extra one: 0.1 s
        // at 1/60 runs six frames. Zero or negative seconds run none.
        const double end = loop.RealTime() + seconds - 1e-9;
        while (loop.RealTime() < end)
            loop.Step(dt);
    }
    std::unique_ptr<InputActionAsset> Load(const std::string& json) {
        return InputActionAsset::FromJson(json, input);
    }
    std::unique_ptr<InputActionAsset> LoadFile(const std::string& file) { return Load(ReadAsset(file)); }

    float dt = 1.0f / 60.0f;
    // Members are built in this order and destroyed in reverse: input needs the loop, and the
    // device references below need input.
    loop::MainLoop loop;
    InputSystem input{loop};
    Touchscreen& touch = input.GetTouchscreen();
    Mouse& mouse = input.GetMouse();
    Keyboard& keyboard = input.GetKeyboard();
    Gamepad& pad = input.GetGamepad();
    Recorder rec;
};

}  // namespace platform::input::testing
