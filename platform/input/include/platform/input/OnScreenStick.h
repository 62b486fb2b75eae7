#pragma once

// OnScreenStick: a UI element that acts as a stick of a virtual device.

#include <glm/vec2.hpp>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/ui/PointerEvents.h"

namespace platform::input {

enum class StickBehaviour : int {
    RelativePositionWithStaticOrigin = 0,
    ExactPositionWithStaticOrigin = 1,
    ExactPositionWithDynamicOrigin = 2,
};

// While a pointer drags on it, it writes to `controlPath` (a 2-vector control, "<Gamepad>/leftStick")
// the drag offset from its anchor, clamped to a length of `movementRange` pixels and divided by it (so
// -1..1 per axis, length at most 1); at the release it writes (0, 0). Writes go through the world's
// InputSystem and apply in the next frame's Input phase; only changed values are written.
//
// Positions are screen pixels (the pointer events' own). The knob's drawn offset from Origin() is
// KnobOffset() (pixels, length at most movementRange); a UI layer places the knob with it.
// Only the pointer that pressed drives it until it lifts. Disabling it while held releases it.
// A movementRange of 0 or less writes (0, 0). A path that names no writable 2-vector control
// throws InputError at the press.
class OnScreenStick final : public engine::Behaviour,
                            public ui::IPointerDownHandler,
                            public ui::IDragHandler,
                            public ui::IPointerUpHandler {
public:
    std::string controlPath = "<Gamepad>/leftStick";  // authored
    float movementRange = 50.0f;                      // authored, pixels
    // The anchor, by `behaviour`:
    //   RelativePositionWithStaticOrigin  the press position; the stick's drawing stays at `origin`
    //   ExactPositionWithStaticOrigin     the authored centre `origin` (a press off-centre counts at once)
    //   ExactPositionWithDynamicOrigin    the press position; the drawing moves there (Origin())
    StickBehaviour behaviour = StickBehaviour::RelativePositionWithStaticOrigin;  // authored
    glm::vec2 origin{0.0f};  // authored: the stick's centre on screen

    void OnPointerDown(ui::PointerEventData& eventData) override;
    void OnDrag(ui::PointerEventData& eventData) override;
    void OnPointerUp(ui::PointerEventData& eventData) override;
    void OnDisable() override;

    bool IsHeld() const { return _pointerId != NoPointer; }
    // Where the stick is drawn now: `origin`, or the press position with a dynamic origin.
    glm::vec2 Origin() const { return _drawnOrigin; }
    glm::vec2 KnobOffset() const { return _knobOffset; }
    // The value last written (-1..1 per axis).
    glm::vec2 Value() const { return _sent; }

private:
    static constexpr int NoPointer = -1000;
    void MoveTo(glm::vec2 position);
    void Send(glm::vec2 value);
    int _pointerId = NoPointer;
    glm::vec2 _anchor{0.0f};
    glm::vec2 _drawnOrigin{0.0f};
    glm::vec2 _knobOffset{0.0f};
    glm::vec2 _sent{0.0f};
    bool _started = false;
};

}  // namespace platform::input
