/*
 * Holds a value and a size, both kept in 0 to 1, and shows them by setting the anchors of a handle
 * rectangle. The setters store their input and then redraw through UpdateVisuals. SetValue alone
 * raises onValueChanged, and it does so after the handle has moved, so a listener sees both in
 * step.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace platform::ui {

namespace {
// NaN is caught first because std::clamp would hand it back unchanged.
float Unit(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

void Scrollbar::Awake() {
    // Authored values follow the same rules as set ones.
    _value = Unit(_value);
    _size = Unit(_size);
    UpdateVisuals();
}

void Scrollbar::SetValue(float value) {
    const float next = Unit(value);
    if (next == _value) return;
    _value = next;
    UpdateVisuals();
    onValueChanged.Raise(_value);
}

void Scrollbar::SetSize(float size) {
    _size = Unit(size);
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    _handleRect = rect;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = _handleRect.Get();
    if (handle == nullptr) return;
    const bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
    const bool reversed = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    const int a = vertical ? 1 : 0;
    // The handle travels over the space it does not fill: size 0.2 and value 0.5 give 0.4 to 0.6.
    float lo = (1.0f - _size) * _value;
    float hi = lo + _size;
    if (reversed) {
        // Mirrors the span, so 0.2 to 0.4 becomes 0.6 to 0.8.
        const float flipped = 1.0f - hi;
        hi = 1.0f - lo;
        lo = flipped;
    }
    glm::vec2 min(0.0f);
    glm::vec2 max(1.0f);
    min[a] = lo;
    max[a] = hi;
    handle->SetAnchorMin(min);
    handle->SetAnchorMax(max);
}

}  // namespace platform::ui
