#pragma once

// The touch surface of the look stick on the HUD: passes its pointer events (down, drag begin,
// each drag step, up; screen pixels) to the player's JoystickRight, found by type, and lends it
// the HUD's knob and background when the player's stick has none of its own. Drags start at the
// first move (no drag threshold), so a short swipe turns the view.

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/ui/PointerEvents.h"

namespace ZQ::Scripts::Root::Player {

class JoystickRight;

class LookTouchArea final : public platform::engine::Behaviour,
                            public platform::ui::IPointerDownHandler,
                            public platform::ui::IInitializePotentialDragHandler,
                            public platform::ui::IBeginDragHandler,
                            public platform::ui::IDragHandler,
                            public platform::ui::IPointerUpHandler {
public:
    platform::engine::ObjectRef<platform::engine::Transform> stick;            // the knob
    platform::engine::ObjectRef<platform::engine::Transform> backgroundImage;  // follows the finger

    void OnPointerDown(platform::ui::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(platform::ui::PointerEventData& eventData) override;
    void OnBeginDrag(platform::ui::PointerEventData& eventData) override;
    void OnDrag(platform::ui::PointerEventData& eventData) override;
    void OnPointerUp(platform::ui::PointerEventData& eventData) override;

    JoystickRight* Joystick();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<LookTouchArea>& f);

private:
    platform::engine::ObjectRef<JoystickRight> _joystick;
};

}  // namespace ZQ::Scripts::Root::Player
