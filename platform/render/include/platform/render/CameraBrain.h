#pragma once

// CameraBrain: sits on the main camera and gives it the view of the live virtual camera (see
// VirtualCameraBase for which one is live), blending when the live camera changes.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/VirtualCameraBase.h"

namespace platform::render {

enum class BlendStyle { Cut = 0, EaseInOut = 1, EaseIn = 2, EaseOut = 3, Linear = 4 };

struct CameraBlendDefinition {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 2.0f;  // seconds
};

// It updates once a frame, after every LateUpdate of the behaviours (so cameras moved in LateUpdate are
// seen in the same frame), for every brain that is active and enabled.
// Impulses: a CameraImpulseListener on the brain's object adds its offset to the position.
// The pose is written to the brain's object (world position and rotation) and the lens to the
// Camera on that object when there is one (field of view, orthographic size, clip planes).
class CameraBrain final : public engine::Behaviour {
public:
    CameraBlendDefinition defaultBlend;
    // The blend's clock: game time (a blend stands still at time scale 0), or real time with ignoreTimeScale.
    // On the frame of a change the blend shows its start; it ends `time` seconds of the clock later.
    bool ignoreTimeScale = false;

    // (new live camera, previous one)
    //
    // When the live camera differs from last frame's, cameraActivatedEvent(new, previous) is
    // raised (either may be nullptr: no camera) and, when a camera was shown before and
    // defaultBlend is not a cut (style Cut or time <= 0), a blend starts: from the view shown now to
    // the new camera's view, over defaultBlend.time seconds. A blend follows a previous camera that is
    // still live-updating; a change during a blend starts a new blend from the mixed view as it stood
    // at that moment. A camera that is disabled while blended from keeps its last view.
    // Without any live camera the camera object keeps its last pose.
    engine::Event<VirtualCameraBase*, VirtualCameraBase*> cameraActivatedEvent;

    VirtualCameraBase* ActiveVirtualCamera() const { return _live.Get(); }
    bool IsBlending() const { return _blending; }
    // 0..1 of the blend running now (1 without a blend); the blend's length in seconds.
    float BlendProgress() const;
    float BlendDuration() const { return _blending ? _duration : 0.0f; }
    // The view given to the camera at the last update.
    const CameraState& CurrentState() const { return _output; }

    // The frame's step (the module calls it; tests may call it directly). dt in seconds.
    void ManualUpdate(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

    // Weight of the target view at progress t (0..1) for a style.
    static float BlendWeight(BlendStyle style, float t);

private:
    void Apply(const CameraState& state);

    engine::ObjectRef<VirtualCameraBase> _live;
    bool _hasOutput = false;
    CameraState _output;
    bool _blending = false;
    engine::ObjectRef<VirtualCameraBase> _from;  // live source of the blend, when there is one
    CameraState _fromState;                      // its last view, or the frozen start
    float _elapsed = 0.0f;                       // seconds of the blend's clock
    float _duration = 0.0f;                      // seconds
    BlendStyle _style = BlendStyle::EaseInOut;
};

}  // namespace platform::render
