/*
 * Keeps a value between two bounds and shows it as a fraction along one axis, through the anchors
 * of a fill and a handle. Pointer presses and drags take the opposite path: a screen position
 * becomes a fraction of the slide area, which SetNormalizedValue maps back onto the bounds.
 * ClampValue holds the rules for a stored value, and UpdateVisuals must follow a change to
 * anything the fraction or the axis depends on.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

void Slider::Awake() {
    Selectable::Awake();
    // Authored values may break the rules; the stored value is brought inside without a callback.
    _value = ClampValue(_value);
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    const float lo = std::min(_minValue, _maxValue);
    const float hi = std::max(_minValue, _maxValue);
    if (std::isnan(value)) value = _minValue;
    value = std::clamp(value, lo, hi);
    if (_wholeNumbers) value = std::round(value);
    return std::clamp(value, lo, hi);
}

void Slider::Set(float value, bool notify) {
    const float next = ClampValue(value);
    // Comparing after clamping means that pushing past a bound already reached raises no callback.
    if (next == _value) return;
    _value = next;
    UpdateVisuals();
    if (notify) onValueChanged.Raise(_value);
}

float Slider::NormalizedValue() const {
    // Equal bounds would divide by zero. Bounds in falling order still work: from 10 to 0, the
    // value 7 gives -3 / -10 = 0.3.
    if (_maxValue == _minValue) return 0.0f;
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    if (std::isnan(value)) value = 0.0f;
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::SetMinValue(float value) {
    if (!std::isfinite(value)) return;
    _minValue = value;
    SetValue(_value);
    // Needed even when the value stays the same, since the bound alone moves the fraction: 5 in 0
    // to 10 is 0.5, but with a minimum of 4 it is about 0.17.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (!std::isfinite(value)) return;
    _maxValue = value;
    SetValue(_value);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    SetValue(_value);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    _fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handleRect = rect;
    UpdateVisuals();
}

int Slider::AxisIndex() const {
    return _direction == Direction::BottomToTop || _direction == Direction::TopToBottom ? 1 : 0;
}

bool Slider::Reversed() const {
    return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    const int a = AxisIndex();
    const float n = NormalizedValue();
    if (RectTransform* fill = _fillRect.Get()) {
        glm::vec2 lo(0.0f);
        glm::vec2 hi(1.0f);
        // The fill grows from the end where the value is lowest: a fraction of 0.3 covers 0 to
        // 0.3, or 0.7 to 1 when reversed.
        if (Reversed())
            lo[a] = 1.0f - n;
        else
            hi[a] = n;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        glm::vec2 lo(0.0f);
        glm::vec2 hi(1.0f);
        // Equal anchors on the slide axis pin the handle to a point, while the other axis stays
        // stretched from 0 to 1.
        lo[a] = hi[a] = Reversed() ? 1.0f - n : n;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

// The handle's parent comes first because the handle's anchors are fractions of it. A parent with
// no length along the axis is passed over, as it could not be divided by.
RectTransform* Slider::SlideArea() const {
    if (RectTransform* handle = _handleRect.Get())
        if (RectTransform* parent = handle->ParentRectTransform();
            parent != nullptr && parent->GetRect().Size()[AxisIndex()] > 0.0f)
            return parent;
    if (RectTransform* fill = _fillRect.Get())
        if (RectTransform* parent = fill->ParentRectTransform();
            parent != nullptr && parent->GetRect().Size()[AxisIndex()] > 0.0f)
            return parent;
    return RectTransform::Of(GetGameObject());
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = SlideArea();
    if (area == nullptr) return;
    const Rect r = area->GetRect();
    const int a = AxisIndex();
    if (r.Size()[a] <= 0.0f) return;
    const glm::vec2 local = area->ScreenToLocal(eventData.position) - r.Min();
    // With an area 200 long, a pointer 60 from its start and a grab offset of 10 give 50 / 200 =
    // 0.25.
    const float n = std::clamp((local - _grabOffset)[a] / r.Size()[a], 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayAct(eventData)) return;
    Selectable::OnPointerDown(eventData);
    // Cleared on each press, so a press off the handle jumps straight to the pointer without an
    // offset from an earlier grab.
    _grabOffset = glm::vec2(0.0f);
    RectTransform* handle = _handleRect.Get();
    if (handle != nullptr && handle->ContainsScreenPoint(eventData.position)) {
        // The handle's own point under the pointer, from its centre, stays under the pointer.
        _grabOffset = handle->ScreenToLocal(eventData.position) - handle->GetRect().Center();
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!MayAct(eventData)) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

}  // namespace platform::ui
