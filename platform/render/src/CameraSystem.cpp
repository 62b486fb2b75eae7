/*
 * Keeps the world's virtual cameras, brains and impulses, and updates the active brains from a
 * LateUpdate handler. Virtual cameras enter through Activate, whose growing sequence number
 * settles ties of priority in LiveCamera; brains ask for that camera during their update. The
 * camera and brain lists hold ObjectRefs, so a destroyed object reads as null and is skipped.
 */
#include "platform/render/CameraSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/World.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/VirtualCameraBase.h"

namespace platform::render {

CameraSystem::CameraSystem(engine::World& world) : _world(&world) {
    // After the behaviours' LateUpdate walk, so cameras placed there are shown this frame.
    _lateHandle = world.Loop().Add(
        loop::Phase::LateUpdate, [this] { UpdateBrains(); }, loop::HandlerOrder::ContainerTicks + 10);
}

CameraSystem::~CameraSystem() {
    // The handler captures this, so it must not outlive the system.
    _world->Loop().Remove(_lateHandle);
}

std::uint64_t CameraSystem::Activate(VirtualCameraBase& camera) {
    const auto same = [&](const engine::ObjectRef<VirtualCameraBase>& r) { return r.Get() == &camera; };
    // A camera already listed is not added again but still gets a newer number, which moves it
    // ahead among equals.
    if (std::find_if(_cameras.begin(), _cameras.end(), same) == _cameras.end())
        _cameras.emplace_back(&camera);
    return ++_sequence;
}

void CameraSystem::Deactivate(VirtualCameraBase& camera) {
    std::erase_if(_cameras, [&](const engine::ObjectRef<VirtualCameraBase>& r) {
        return r.Get() == &camera || r.Get() == nullptr;
    });
}

VirtualCameraBase* CameraSystem::LiveCamera() const {
    VirtualCameraBase* best = nullptr;
    for (const auto& ref : _cameras) {
        VirtualCameraBase* c = ref.Get();
        if (c == nullptr || !c->IsActiveAndEnabled()) continue;
        // Of priorities 10, 10 and 5 with sequences 3, 5 and 9, the second camera wins: the
        // sequence counts only between equal priorities.
        if (best == nullptr || c->Priority > best->Priority ||
            (c->Priority == best->Priority && c->ActivationSequence() > best->ActivationSequence()))
            best = c;
    }
    return best;
}

void CameraSystem::AddBrain(CameraBrain& brain) {
    const auto same = [&](const engine::ObjectRef<CameraBrain>& r) { return r.Get() == &brain; };
    if (std::find_if(_brains.begin(), _brains.end(), same) == _brains.end()) _brains.emplace_back(&brain);
}

void CameraSystem::RemoveBrain(CameraBrain& brain) {
    std::erase_if(_brains, [&](const engine::ObjectRef<CameraBrain>& r) {
        return r.Get() == &brain || r.Get() == nullptr;
    });
}

void CameraSystem::AddImpulse(const Impulse& impulse) {
    // The negated test also rejects NaN, and it keeps the division by duration in ImpulseOffset
    // valid.
    if (!(impulse.duration > 0.0f)) return;  // an impulse without length moves nothing
    _impulses.push_back(impulse);
}

glm::vec3 CameraSystem::ImpulseOffset() const {
    const double now = _world->Loop().GameTime();
    glm::vec3 sum{0.0f};
    for (const Impulse& i : _impulses) {
        const float t = static_cast<float>(now - i.start);
        if (t < 0.0f || t >= i.duration) continue;
        const float fade = 1.0f - t / i.duration;
        const float wave = std::cos(2.0f * std::numbers::pi_v<float> * i.frequency * t);
        // The offset starts at the full velocity value and fades to zero. Halfway through 1 second
        // at frequency 2, fade squared is 0.25 and the wave is cos(2 pi) = 1, so a quarter
        // remains.
        sum += i.velocity * (fade * fade * wave);
    }
    return sum;
}

void CameraSystem::UpdateBrains() {
    const double now = _world->Loop().GameTime();
    std::erase_if(_impulses, [&](const Impulse& i) { return now - i.start >= i.duration; });
    // A brain's update may disable or destroy another one: walk a copy, check each.
    const auto brains = _brains;
    for (const auto& ref : brains) {
        CameraBrain* b = ref.Get();
        if (b == nullptr || !b->IsActiveAndEnabled()) continue;
        const loop::MainLoop& l = _world->Loop();
        // Unscaled time lets a brain go on blending while game time is slowed; impulses still
        // follow game time.
        b->ManualUpdate(b->ignoreTimeScale ? l.UnscaledDeltaTime() : l.DeltaTime());
    }
}

}  // namespace platform::render
