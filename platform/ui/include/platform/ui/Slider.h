#pragma once

// Slider: a value between minValue and maxValue (whole numbers only with wholeNumbers), shown by a
// fill rectangle and a handle rectangle whose anchors follow the normalized value.

#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Selectable.h"

namespace platform::engine {
template <typename T>
class ComponentTypeBuilder;
}

namespace platform::ui {

class RectTransform;

class Slider final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    engine::Event<float> onValueChanged;

    void Awake() override;

    // Setting the value clamps it to the range (NaN counts as minValue) and rounds it with
    // wholeNumbers; onValueChanged is raised with the new value when it changes (never by
    // SetValueWithoutNotify). Changing the range or wholeNumbers re-applies the rules to the value.
    float Value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);

    RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    // A press on the handle keeps the grab offset; a press elsewhere in the slide area (the
    // handle's parent rectangle, else the fill's parent, else the slider's own) jumps the value to that
    // point. Drags move it from the first move (no drag threshold). Only the left button or a touch,
    // only while active and interactable.
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    static void DescribeFields(engine::ComponentTypeBuilder<Slider>& f);

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    RectTransform* SlideArea() const;
    int AxisIndex() const;
    bool Reversed() const;

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    Direction _direction = Direction::LeftToRight;
    engine::ObjectRef<RectTransform> _fillRect;
    engine::ObjectRef<RectTransform> _handleRect;
    glm::vec2 _grabOffset{0.0f};
};

}  // namespace platform::ui
