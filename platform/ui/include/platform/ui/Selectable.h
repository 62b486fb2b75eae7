#pragma once

// Selectable: the base of interactive widgets (buttons, toggles, sliders). It follows the pointer
// (inside, pressed), the event system's selection and its own interactable flag.

#include <glm/vec4.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/PointerEvents.h"

namespace platform::engine {
template <typename T>
class ComponentTypeBuilder;
}

namespace platform::ui {

class Graphic;

struct ColorBlock {
    glm::vec4 normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    glm::vec4 pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    glm::vec4 selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    glm::vec4 disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;  // 1..5 in authoring tools; any value here
    float fadeDuration = 0.1f;     // seconds
    bool operator==(const ColorBlock&) const = default;
};

// It tints its target graphic with the colour of the state it is in:
//   disabled     not interactable (its own flag, or a canvas group above that forbids it)
//   pressed      a pointer went down on it and is still down and inside
//   selected     the event system's selected object
//   highlighted  a pointer is inside
//   normal       otherwise
// The tint is the state's colour times colorMultiplier (each component clamped to 0..1), applied
// to the target graphic with the block's fade duration, whenever the state may have changed and on
// every read of CurrentTint.
class Selectable : public engine::Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None = 0, ColorTint = 1 };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Transition transition = Transition::ColorTint;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Interactable and allowed by the canvas groups above.
    bool IsInteractable() const;

    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);

    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    SelectionState CurrentSelectionState() const;
    // The tint of the current state (white with Transition::None).
    glm::vec4 CurrentTint() const;
    bool IsPointerInside() const { return _pointerInside; }
    bool IsPointerDown() const { return _pointerDown; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    // Pushes the current tint to the target graphic.
    void RefreshTint() const;

protected:
    // The authored fields every selectable shares (defined beside the registrations).
    template <typename T>
    static void DescribeSelectableFields(engine::ComponentTypeBuilder<T>& f);

    Selectable() = default;
    // Whether a left-button event may act on the widget now.
    bool MayAct(const PointerEventData& eventData) const;

    bool _interactable = true;
    ColorBlock _colors;
    engine::ObjectRef<Graphic> _targetGraphic;

private:
    bool _pointerInside = false;
    bool _pointerDown = false;
};

}  // namespace platform::ui
