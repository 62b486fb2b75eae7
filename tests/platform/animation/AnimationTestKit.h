#pragma once

// Shared pieces of the animation tests: a receiver of animation events that writes down what it
// got (with the layer-0 state time at that moment) and a way to make an animated object from a
// controller document written in the test.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine_testkit/TestWorld.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Behaviour.h"

namespace platform::animation::testing {

struct Received {
    std::string name;
    std::string argument;  // the argument as text ("" without one)
    float stateTime;       // layer 0's normalized time when it arrived
    std::uint64_t frame;
};

class EventRecorder final : public engine::Behaviour {
public:
    std::vector<Received> received;

    void DeclareMessages(engine::MessageBinder& m) override {
        Behaviour::DeclareMessages(m);
        m.On("Hit", &EventRecorder::Hit);
        m.On("Mark", &EventRecorder::Mark);
        m.On("IntEvent", &EventRecorder::IntEvent);
        m.On("FloatEvent", &EventRecorder::FloatEvent);
        m.On("TextEvent", &EventRecorder::TextEvent);
    }
    void Hit() { Note("Hit", ""); }
    void Mark() { Note("Mark", ""); }
    void IntEvent(int v) { Note("IntEvent", std::to_string(v)); }
    void FloatEvent(float v) { Note("FloatEvent", std::to_string(v)); }
    void TextEvent(const std::string& v) { Note("TextEvent", v); }

    std::size_t Count(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& r : received)
            if (r.name == name) ++n;
        return n;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& r : received)
            out.push_back(r.name);
        return out;
    }

private:
    void Note(const std::string& name, std::string argument) {
        const Animator* a = GetComponent<Animator>();
        const float t = a != nullptr ? a->GetCurrentAnimatorStateInfo(0).normalizedTime : 0.0f;
        received.push_back(Received{name, std::move(argument), t, GetWorld().Loop().FrameCount()});
    }
};

inline std::shared_ptr<const AnimatorController> Controller(const std::string& json) {
    return AnimatorController::FromJsonText(json, "test.controller.json");
}

struct Rig {
    Animator* animator;
    EventRecorder* events;
};

// An object with an event recorder and an animator playing `json`.
inline Rig MakeRig(engine::testing::TestWorld& world, const std::string& json,
                   const std::string& name = "Rig") {
    engine::GameObject& go = world.Create(name);
    auto& recorder = go.AddComponent<EventRecorder>();
    auto& animator = go.AddComponent<Animator>();
    animator.SetRuntimeAnimatorController(Controller(json));
    return Rig{&animator, &recorder};
}

}  // namespace platform::animation::testing
