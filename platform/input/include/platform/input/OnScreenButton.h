#pragma once

// OnScreenButton: a UI element that acts as a button of a virtual device. Pressing it (pointer
// down) writes 1 to `controlPath`, releasing it (pointer up) writes 0, through the world's
// InputSystem; so bindings to that path ("<Gamepad>/buttonSouth") see it like the real control.

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/ui/PointerEvents.h"

namespace platform::input {

class OnScreenButton final : public engine::Behaviour,
                             public ui::IPointerDownHandler,
                             public ui::IPointerUpHandler {
public:
    std::string controlPath;  // authored, e.g. "<Gamepad>/buttonSouth"

    // The writes are queued: they apply in the next frame's Input phase. Disabling the component
    // while pressed writes 0. Another pointer pressing it while it is held changes nothing.
    // A path that names no writable button or axis throws InputError at the press.
    void OnPointerDown(ui::PointerEventData& eventData) override;
    void OnPointerUp(ui::PointerEventData& eventData) override;
    void OnDisable() override;

    bool IsHeld() const { return _pointerId != NoPointer; }

private:
    static constexpr int NoPointer = -1000;
    void Send(float value);
    int _pointerId = NoPointer;
};

}  // namespace platform::input
