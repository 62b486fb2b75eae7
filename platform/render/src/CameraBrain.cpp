/*
 * Drives a real camera from the virtual camera that CameraSystem picks as live. Enabling registers
 * the brain there, and the system calls ManualUpdate while the brain is active: it detects a
 * change of live camera, starts or advances a blend, mixes the two views and writes the result to
 * the object's transform and Camera. The last view is kept in _output without impulse shake, so a
 * new blend starts from the steady pose.
 */
#include "platform/render/CameraBrain.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraImpulseListener.h"
#include "platform/render/CameraSystem.h"

namespace platform::render {

namespace {

CameraState Mix(const CameraState& a, const CameraState& b, float w) {
    CameraState s;
    s.position = a.position + (b.position - a.position) * w;
    // Slerp follows the shorter arc and keeps the quaternion at unit length, which a
    // component-wise lerp would not.
    s.rotation = glm::slerp(a.rotation, b.rotation, w);
    const auto lerp = [w](float x, float y) { return x + (y - x) * w; };
    s.lens.FieldOfView = lerp(a.lens.FieldOfView, b.lens.FieldOfView);
    s.lens.OrthographicSize = lerp(a.lens.OrthographicSize, b.lens.OrthographicSize);
    s.lens.NearClipPlane = lerp(a.lens.NearClipPlane, b.lens.NearClipPlane);
    s.lens.FarClipPlane = lerp(a.lens.FarClipPlane, b.lens.FarClipPlane);
    return s;
}

}  // namespace

float CameraBrain::BlendWeight(BlendStyle style, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (style) {
        case BlendStyle::Cut:
            return 1.0f;
        case BlendStyle::Linear:
            return t;
        case BlendStyle::EaseIn:
            return t * t;
        case BlendStyle::EaseOut:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case BlendStyle::EaseInOut:
            break;
    }
    // Smoothstep, with zero slope at both ends: t = 0.25 gives 0.0625 * 2.5 = 0.156.
    return t * t * (3.0f - 2.0f * t);
}

float CameraBrain::BlendProgress() const {
    if (!_blending || _duration <= 0.0f) return 1.0f;
    return std::clamp(_elapsed / _duration, 0.0f, 1.0f);
}

void CameraBrain::OnEnable() {
    GetWorld().Module<CameraSystem>().AddBrain(*this);
}

void CameraBrain::OnDisable() {
    if (auto* system = GetWorld().FindModule<CameraSystem>()) system->RemoveBrain(*this);
}

void CameraBrain::ManualUpdate(float deltaTime) {
    if (!(deltaTime >= 0.0f)) deltaTime = 0.0f;  // a NaN or negative step moves no blend
    CameraSystem& system = GetWorld().Module<CameraSystem>();
    VirtualCameraBase* live = system.LiveCamera();
    VirtualCameraBase* previous = _live.Get();
    // A destroyed live camera reads as null too, so without IsGone its loss with no successor
    // would look like no change.
    const bool changed = live != previous || (_live.IsGone() && live == nullptr);

    if (changed) {
        // The negated test also treats a NaN time as a cut, so a blend has a positive _duration to
        // divide by.
        const bool cut = defaultBlend.style == BlendStyle::Cut || !(defaultBlend.time > 0.0f);
        if (_hasOutput && live != nullptr && !cut) {
            // A running blend is frozen where it stands; otherwise the old camera keeps moving.
            const bool fromLive = !_blending && previous != nullptr && previous->IsActiveAndEnabled();
            _from = fromLive ? engine::ObjectRef<VirtualCameraBase>(previous) : nullptr;
            _fromState = _output;
            _blending = true;
            _elapsed = 0.0f;
            _duration = defaultBlend.time;
            _style = defaultBlend.style;
        } else {
            _blending = false;
            _from = nullptr;
        }
        _live = live;
    } else if (_blending) {
        // The frame that starts a blend skips this, so it shows weight 0, the old view.
        _elapsed += deltaTime;
        if (_elapsed >= _duration) {
            _blending = false;
            _from = nullptr;
        }
    }

    if (live == nullptr && !_blending) {
        if (changed) cameraActivatedEvent.Raise(nullptr, previous);
        return;  // nothing to show: the camera keeps its pose
    }

    CameraState target = live != nullptr ? live->UpdateState(deltaTime) : _output;
    CameraState shown = target;
    if (_blending) {
        // The old camera may be disabled or destroyed during the blend; _fromState then holds its
        // last view.
        if (VirtualCameraBase* from = _from.Get(); from != nullptr && from->IsActiveAndEnabled())
            _fromState = from->UpdateState(deltaTime);
        shown = Mix(_fromState, target, BlendWeight(_style, _elapsed / _duration));
    }
    _output = shown;
    _hasOutput = true;
    Apply(shown);
    // Raised last, so handlers find the new pose already applied. previous is null if that camera
    // was gone when this update began.
    if (changed) cameraActivatedEvent.Raise(live, previous);
}

void CameraBrain::Apply(const CameraState& state) {
    glm::vec3 position = state.position;
    // Added to a local copy only, so the shake does not build up in _output from frame to frame.
    if (auto* listener = GetComponent<CameraImpulseListener>()) position += listener->CurrentOffset();
    GetTransform().SetPositionAndRotation(position, state.rotation);
    if (auto* camera = GetComponent<Camera>()) {
        camera->fieldOfView = state.lens.FieldOfView;
        camera->orthographicSize = state.lens.OrthographicSize;
        camera->nearClipPlane = state.lens.NearClipPlane;
        camera->farClipPlane = state.lens.FarClipPlane;
    }
}

}  // namespace platform::render
