#pragma once

// Button: raises onClick when clicked (pressed and released on it with the left button or a touch,
// without a drag in between) while active and interactable. Listeners run in the event system's
// delivery of the release (see EventSystem), authored connections first.

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace platform::engine {
template <typename T>
class ComponentTypeBuilder;
}

namespace platform::ui {

class Button final : public Selectable, public IPointerClickHandler {
public:
    engine::Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Raises onClick as a click would (when active and interactable).
    void Press();

    static void DescribeFields(engine::ComponentTypeBuilder<Button>& f);
};

}  // namespace platform::ui
