#pragma once

// Scrollbar: a bar whose handle covers `size` (0..1) of the bar, placed at `value` (0..1) along the
// free length; the handle rectangle's anchors follow both. Both clamp to 0..1 (NaN counts as 0);
// onValueChanged is raised when the value changes. The handle shows a share: health bars set the
// size alone. Dragging is not offered.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"

namespace platform::engine {
template <typename T>
class ComponentTypeBuilder;
}

namespace platform::ui {

class RectTransform;

class Scrollbar final : public engine::Behaviour {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    engine::Event<float> onValueChanged;

    void Awake() override;

    float Value() const { return _value; }
    void SetValue(float value);
    float Size() const { return _size; }
    void SetSize(float size);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    static void DescribeFields(engine::ComponentTypeBuilder<Scrollbar>& f);

private:
    void UpdateVisuals();

    float _value = 0.0f;
    float _size = 0.2f;
    Direction _direction = Direction::LeftToRight;
    engine::ObjectRef<RectTransform> _handleRect;
};

}  // namespace platform::ui
