#pragma once

// Probe: a behaviour that writes every life-cycle callback it receives to a Journal as
// "<label>.<Callback>" (label defaults to the object's name). Optional hooks let a test act inside
// a callback. Registered as "Probe" by RegisterProbe, with the serialized field "label".

#include <functional>
#include <string>

#include "engine_testkit/Journal.h"
#include "platform/engine/Behaviour.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace platform::engine::testing {

class Probe : public Behaviour {
public:
    Probe() = default;
    explicit Probe(Journal& j, std::string l = {}) : label(std::move(l)), journal(&j) {}

    std::string label;
    Journal* journal = nullptr;
    // Called after the callback of that name has been written ("Awake", "Update", ...).
    std::function<void(Probe&, const std::string&)> hook;
    int updates = 0;
    int fixedUpdates = 0;
    int lateUpdates = 0;
    int starts = 0;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        ++starts;
        Note("Start");
    }
    void FixedUpdate() override {
        ++fixedUpdates;
        Note("FixedUpdate");
    }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void LateUpdate() override {
        ++lateUpdates;
        Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

    void DeclareMessages(MessageBinder& m) override;
    void Ping() { Note("Ping"); }
    void Hit(int amount) { Note("Hit(" + std::to_string(amount) + ")"); }

    std::string Label() const;

private:
    void Note(const std::string& what);
};

// A probe that records only the per-frame phases it is told to count (no journal traffic), for
// tests that step many frames.
class QuietProbe : public Behaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

// Registers Probe (with its "label" field) so that new probes write to `journal`.
void RegisterProbe(ComponentRegistry& registry, Journal& journal);

}  // namespace platform::engine::testing
