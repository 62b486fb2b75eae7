/*
 * Steps registered animators in the loop's LateUpdate phase and loads animator controllers,
 * caching them by path. The constructor hooks Tick into the world's loop and the destructor
 * unhooks it, so the world must outlive this object. The list holds plain pointers it does not
 * own; a removal during a tick only blanks its slot, and Tick compacts the list after its pass.
 */
#include "platform/animation/AnimatorSystem.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerError.h"
#include "platform/engine/World.h"

namespace platform::animation {

AnimatorSystem::AnimatorSystem(engine::World& world) : _world(&world) {
    _handle = world.Loop().Add(
        loop::Phase::LateUpdate, [this] { Tick(); }, StepOrder);
}

AnimatorSystem::~AnimatorSystem() {
    _world->Loop().Remove(_handle);
    // Animators outlive nothing of ours, but one destroyed after us must not reach back.
    for (Animator* a : _animators)
        if (a != nullptr) a->_system = nullptr;
}

void AnimatorSystem::Add(Animator& animator) {
    if (std::find(_animators.begin(), _animators.end(), &animator) != _animators.end()) return;
    _animators.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    const auto it = std::find(_animators.begin(), _animators.end(), &animator);
    if (it == _animators.end()) return;
    *it = nullptr;
    ++_holes;
    // Erasing mid-tick would shift later animators: with [a, b, c] and b removed while a steps, c
    // would slide to index 1 and the pass would still read index 2.
    if (!_ticking) {
        _animators.erase(std::remove(_animators.begin(), _animators.end(), nullptr), _animators.end());
        _holes = 0;
    }
}

void AnimatorSystem::Tick() {
    const float delta = _world->Loop().DeltaTime();
    _ticking = true;
    const std::size_t count = _animators.size();  // later arrivals wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        // Indexing afresh stays valid when a Step adds an animator and the vector reallocates.
        Animator* a = _animators[i];
        if (a == nullptr || a->IsDestroyed() || !a->IsActiveAndEnabled()) continue;
        a->Step(delta);
    }
    _ticking = false;
    if (_holes > 0) {
        _animators.erase(std::remove(_animators.begin(), _animators.end(), nullptr), _animators.end());
        _holes = 0;
    }
}

std::shared_ptr<const AnimatorController> AnimatorSystem::LoadController(const std::string& path) {
    if (const auto it = _controllers.find(path); it != _controllers.end()) return it->second;
    const std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute() || relative.has_root_name())
        throw AnimatorControllerError(path, "", "a controller path must be relative to the content folder");
    // Normalising first lets a/../b through as b, while a/../../b becomes ../b and is refused.
    for (const auto& part : relative.lexically_normal())
        if (part == "..")
            throw AnimatorControllerError(path, "", "a controller path must stay inside the content folder");
    const std::filesystem::path file = _world->Settings().contentRoot / relative;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw AnimatorControllerError(path, "", "no controller file at this path");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AnimatorControllerError(path, "", "the controller file cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw AnimatorControllerError(path, "", "the controller file cannot be read");
    auto controller = AnimatorController::FromJsonText(text.str(), path);
    // Reached only if nothing threw, so a load that throws is tried afresh next time. The key is
    // the path as given: a/b and a/./b load separately.
    _controllers.emplace(path, controller);
    return controller;
}

}  // namespace platform::animation
