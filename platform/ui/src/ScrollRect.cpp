/*
 * Moves a content rect behind a view by dragging, gliding and springing back, and reports its
 * position. The drag handlers place the content from the pointer, while LateUpdate moves it when
 * no drag is on, measures drag speed for the later glide and raises onValueChanged. Bounds are
 * compared in the view's local space, and CalculateOffset supplies the correction that drag and
 * glide share. RememberState has to run after the comparisons in LateUpdate, as it overwrites what
 * they compare with.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/loop/MainLoop.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

namespace {

// How far a drag past the bounds moves the content: ever less the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result approaches viewSize: with a view of 100, pulls of 100 and 200 give about 35 and
    // 52.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// Critically damped approach of target in smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) without a call to exp, and stays between 0 and 1 even for a long frame.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step has passed the target from either side; it then stops there instead of
    // swinging back.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0.0f;
    }
    return out;
}

// Encloses all four corners, so a rotated rect still gets an upright box that holds it.
Rect BoundsIn(const RectTransform& of, const RectTransform& space) {
    const auto corners = of.GetWorldCorners();
    glm::vec2 lo(INFINITY);
    glm::vec2 hi(-INFINITY);
    for (const glm::vec3& c : corners) {
        const glm::vec2 p = space.ScreenToLocal({c.x, c.y});
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

void ScrollRect::Awake() {
    RectTransform::Ensure(GetGameObject());
}

void ScrollRect::OnEnable() {
    _dragging = false;
    _velocity = glm::vec2(0.0f);
    // Makes the next LateUpdate record a baseline instead of raising an event.
    _hasPrev = false;
}

RectTransform& ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return *v;
    return RectTransform::Ensure(GetGameObject());
}

Rect ScrollRect::ViewBounds() const {
    const Rect r = ViewRect().GetRect();
    return r;
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    if (c == nullptr) return Rect{};
    Rect b = BoundsIn(*c, ViewRect());
    const Rect view = ViewBounds();
    const glm::vec2 pivot = c->Pivot();
    // Content smaller than the view counts as the view's size around its pivot.
    if (b.width < view.width) {
        // Content 60 wide in a view of 100 with pivot 0.5 gains 20 on each side, which leaves
        // nothing to scroll.
        b.x -= (view.width - b.width) * pivot.x;
        b.width = view.width;
    }
    if (b.height < view.height) {
        b.y -= (view.height - b.height) * pivot.y;
        b.height = view.height;
    }
    return b;
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    glm::vec2 out(0.0f);
    for (int a = 0; a < 2; ++a) {
        // Position 0 means the minimum edges meet, 1 the maximum edges. A view from 0 to 100 and
        // content from -50 to 250 hide 200, so the position is 50 / 200 = 0.25.
        const float hidden = bounds.Size()[a] - view.Size()[a];
        if (hidden <= 0.0f) {
            out[a] = view.Min()[a] > bounds.Min()[a] + 1e-3f ? 1.0f : 0.0f;
        } else {
            out[a] = (view.Min()[a] - bounds.Min()[a]) / hidden;
        }
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
    SetNormalizedPositionAxis(value.x, 0);
    SetNormalizedPositionAxis(value.y, 1);
}

void ScrollRect::SetNormalizedPositionAxis(float value, int axis) {
    RectTransform* c = content.Get();
    if (c == nullptr || std::isnan(value)) return;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // Inverse of NormalizedPosition; values outside 0 to 1 aren't clamped here and put the content
    // past its bounds.
    const float targetMin = view.Min()[axis] - value * hidden;
    const float delta = targetMin - bounds.Min()[axis];
    if (std::fabs(delta) < 1e-4f) return;
    glm::vec2 position = c->AnchoredPosition();
    position[axis] += delta;
    c->SetAnchoredPosition(position);
    _velocity[axis] = 0.0f;
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        // Content that would start at 20 in a view starting at 0 gets -20. The small tolerance
        // keeps rounding from counting as overshoot.
        const float lo = bounds.Min()[a] + delta[a];
        const float hi = bounds.Max()[a] + delta[a];
        if (lo > view.Min()[a] + 1e-3f)
            offset[a] = view.Min()[a] - lo;
        else if (hi < view.Max()[a] - 1e-3f)
            offset[a] = view.Max()[a] - hi;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    const glm::vec2 now = c->AnchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    c->SetAnchoredPosition(position);
}

bool ScrollRect::MayDrag(const PointerEventData& eventData) const {
    return eventData.button == PointerButton::Left && IsActiveAndEnabled() && content.Get() != nullptr;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // A press stops a running glide even if no drag follows.
    _velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    // The press point is used, so movement made before the drag began counts too.
    _pointerStartLocal = ViewRect().ScreenToLocal(eventData.pressPosition);
    _contentStartPosition = content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || !MayDrag(eventData)) return;
    const glm::vec2 local = ViewRect().ScreenToLocal(eventData.position);
    // Measured from the drag's start rather than the last event, so the elastic reduction below
    // doesn't build up from event to event.
    glm::vec2 position = _contentStartPosition + (local - _pointerStartLocal);
    const glm::vec2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    // The position now sits on the bound; subtracting the damped offset lets it go part of the way
    // past. Pulling 20 beyond a view of 100 shows about 9.9.
    if (movementType == MovementType::Elastic) {
        const Rect view = ViewBounds();
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0.0f) position[a] -= RubberDelta(offset[a], view.Size()[a]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // The velocity is kept, so LateUpdate can glide on from it.
    _dragging = false;
}

void ScrollRect::RememberState() {
    if (RectTransform* c = content.Get()) _prevPosition = c->AnchoredPosition();
    _prevContentBounds = ContentBounds();
    _prevViewBounds = ViewBounds();
    _hasPrev = true;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    const float dt = GetWorld().Loop().UnscaledDeltaTime();
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!_dragging && dt > 0.0f && (offset != glm::vec2(0.0f) || _velocity != glm::vec2(0.0f))) {
        glm::vec2 position = c->AnchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
                float speed = _velocity[a];
                position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                _velocity[a] = speed;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.135, a speed of 200 becomes 27.
                _velocity[a] *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
                if (std::fabs(_velocity[a]) < 1.0f) _velocity[a] = 0.0f;
                position[a] += _velocity[a] * dt;
            } else {
                _velocity[a] = 0.0f;
            }
        }
        // The glide may have carried the content past a bound in this step, so it is put back
        // before being applied.
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (_dragging && inertia && dt > 0.0f && _hasPrev) {
        const glm::vec2 moved = (c->AnchoredPosition() - _prevPosition) / dt;
        // Blending keeps one jerky frame from setting the glide: at dt 0.02 the newest speed has
        // weight 0.2, and from 0.1 on it replaces the old one.
        _velocity = glm::mix(_velocity, moved, std::min(dt * 10.0f, 1.0f));
    }
    const bool changed = !_hasPrev || c->AnchoredPosition() != _prevPosition ||
                         ContentBounds() != _prevContentBounds || ViewBounds() != _prevViewBounds;
    const bool first = !_hasPrev;
    // Stored before raising, so a move made by a handler counts as a change in the next
    // LateUpdate.
    RememberState();
    if (changed && !first) onValueChanged.Raise(NormalizedPosition());
}

}  // namespace platform::ui
