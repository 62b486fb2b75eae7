#pragma once

// AnimatorSystem: the world's animation state (world.Module<AnimatorSystem>()): the animators to
// step, the state behaviour registry and the controller documents read so far.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/StateMachineBehaviourRegistry.h"
#include "platform/loop/MainLoop.h"

namespace platform::engine {
class World;
}

namespace platform::animation {

class Animator;

// The step is one handler in the loop's LateUpdate phase, ahead of the behaviours' LateUpdate walk
// (so after Update, task continuations and end-of-update waits). It steps every registered animator
// that is active and enabled and has a controller, in the order they woke, by the frame's scaled
// delta. Animators that wake during the step join from the next frame; one destroyed meanwhile is
// skipped. Cost: per animator and layer a few comparisons per transition and event; no allocation
// in a step without events or state changes.
// Threading: loop thread only.
class AnimatorSystem {
public:
    // The order of the step handler within LateUpdate: before the behaviours' walk.
    static constexpr int StepOrder = loop::HandlerOrder::Behaviours - 10;

    explicit AnimatorSystem(engine::World& world);
    ~AnimatorSystem();
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    StateMachineBehaviourRegistry& StateBehaviours() { return _behaviours; }
    engine::World& GetWorld() const { return *_world; }

    // The controller document at `path`, relative to the content folder (it must stay inside it),
    // read once per world and shared afterwards. Throws AnimatorControllerError (unreadable file,
    // bad document, a path that leaves the content folder).
    std::shared_ptr<const AnimatorController> LoadController(const std::string& path);

    std::size_t AnimatorCount() const { return _animators.size() - _holes; }

private:
    friend class Animator;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Tick();

    engine::World* _world;
    StateMachineBehaviourRegistry _behaviours;
    std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> _controllers;
    std::vector<Animator*> _animators;  // wake order; null where one left
    std::size_t _holes = 0;
    bool _ticking = false;
    loop::PhaseHandle _handle;
};

}  // namespace platform::animation
