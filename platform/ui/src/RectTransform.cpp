/*
 * Computes a rect from the parent's rect, anchors, pivot and size delta, and keeps the Transform's
 * local x and y in step with it. SyncSelf writes the position derived from the anchored values and
 * remembers it in _syncedLocal. If the Transform is later found elsewhere, TakeExternalMove turns
 * that move back into an anchored position. Such moves must be taken in before anchors, size or
 * parent change, because the point they are measured from changes too; ChangeShape keeps that
 * order for the setters. Rects are worked out up the parent chain on each call.
 */
#include "platform/ui/RectTransform.h"

#include <glm/common.hpp>
#include <glm/glm.hpp>

#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace platform::ui {

RectTransform& RectTransform::Ensure(engine::GameObject& object) {
    if (RectTransform* existing = Of(object)) return *existing;
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::Of(const engine::GameObject& object) {
    // The rect transform is nearly always the component right after the Transform.
    const std::size_t count = object.ComponentCount();
    for (std::size_t i = 1; i < count; ++i) {
        // A destroyed component still in the list is passed over, so Ensure adds a new one.
        engine::Component& c = object.GetComponentAt(i);
        if (auto* rt = dynamic_cast<RectTransform*>(&c); rt != nullptr && !rt->IsDestroyed()) return rt;
    }
    return nullptr;
}

void RectTransform::Awake() {
    SyncSubtree();
}

RectTransform* RectTransform::ParentRectTransform() const {
    engine::Transform* parent = GetTransform().Parent();
    return parent == nullptr ? nullptr : Of(parent->GetGameObject());
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = ParentRectTransform();
    return parent == nullptr ? Rect{} : parent->GetRect();
}

Rect RectTransform::GetRect() const {
    return RectUnder(ParentRect());
}

// The result is in local space with the pivot at the origin. A parent 200 wide, anchors 0 and 1,
// size delta -20 and pivot 0.5 give a width of 180 starting at -90.
Rect RectTransform::RectUnder(const Rect& parentRect) const {
    const glm::vec2 parentSize = parentRect.Size();
    const glm::vec2 size = parentSize * (_anchorMax - _anchorMin) + _sizeDelta;
    const glm::vec2 min = -_pivot * size;
    return Rect{min.x, min.y, size.x, size.y};
}

// The point in the parent's space from which the anchored position is measured. For a parent from
// -100 to 100, anchors 0.5 and 1 and pivot 0.5 it is -100 + 200 * 0.75 = 50.
glm::vec2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    return parent.Min() + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

void RectTransform::TakeExternalMove() const {
    // Before the first sync there is no written position to compare with.
    if (!_synced) return;
    const glm::vec3& local = GetTransform().LocalPosition();
    const glm::vec2 now{local.x, local.y};
    if (now == _syncedLocal) return;
    _anchoredPosition = now - AnchorReference();
    _syncedLocal = now;
}

// The walk ends at a child without a RectTransform, since rects below it don't depend on this one.
void RectTransform::TakeExternalMovesBelow() const {
    TakeExternalMove();
    for (engine::Transform* child : GetTransform().Children())
        if (RectTransform* rt = Of(child->GetGameObject())) rt->TakeExternalMovesBelow();
}

void RectTransform::SyncSelf() {
    engine::Transform& t = GetTransform();
    const glm::vec2 xy = AnchorReference() + _anchoredPosition;
    // Only x and y are derived here; z stays as the Transform has it.
    glm::vec3 local = t.LocalPosition();
    local.x = xy.x;
    local.y = xy.y;
    t.SetLocalPosition(local);
    _syncedLocal = xy;
    _synced = true;
}

void RectTransform::SyncSubtree() {
    TakeExternalMove();
    SyncSelf();
    for (engine::Transform* child : GetTransform().Children()) {
        if (RectTransform* rt = Of(child->GetGameObject())) {
            rt->TakeExternalMove();
            rt->SyncSubtree();
        }
    }
}

template <typename F>
void RectTransform::ChangeShape(F&& change) {
    // A new shape also shifts the children's reference points, so their pending moves are read
    // while the old ones still hold.
    TakeExternalMovesBelow();
    change();
    SyncSubtree();
}

glm::vec2 RectTransform::AnchoredPosition() const {
    TakeExternalMove();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    TakeExternalMove();
    if (_anchoredPosition == value && _synced) return;
    _anchoredPosition = value;
    SyncSelf();
}

void RectTransform::SetAnchorMin(glm::vec2 value) {
    // Until the first sync even an equal value goes through, so that the Transform gets written.
    if (_anchorMin == value && _synced) return;
    ChangeShape([&] { _anchorMin = value; });
}
void RectTransform::SetAnchorMax(glm::vec2 value) {
    if (_anchorMax == value && _synced) return;
    ChangeShape([&] { _anchorMax = value; });
}
void RectTransform::SetSizeDelta(glm::vec2 value) {
    if (_sizeDelta == value && _synced) return;
    ChangeShape([&] { _sizeDelta = value; });
}
void RectTransform::SetPivot(glm::vec2 value) {
    if (_pivot == value && _synced) return;
    ChangeShape([&] { _pivot = value; });
}

glm::vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - _sizeDelta * _pivot;
}
glm::vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + _sizeDelta * (glm::vec2(1.0f) - _pivot);
}

void RectTransform::SetOffsetMin(glm::vec2 value) {
    // The fields are read inside the callback, after external moves are taken in. The opposite
    // corner stays put: with position 0, size delta 100 and pivot 0.5, moving the minimum from -50
    // to -30 gives size delta 80 and position 10, so the maximum remains 50.
    ChangeShape([&] {
        const glm::vec2 offset = value - (_anchoredPosition - _sizeDelta * _pivot);
        _sizeDelta -= offset;
        _anchoredPosition += offset * (glm::vec2(1.0f) - _pivot);
    });
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    // Here the minimum stays put, so the position moves by the pivot's share of the growth.
    ChangeShape([&] {
        const glm::vec2 offset = value - (_anchoredPosition + _sizeDelta * (glm::vec2(1.0f) - _pivot));
        _sizeDelta += offset;
        _anchoredPosition += offset * _pivot;
    });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = static_cast<int>(axis);
    const glm::vec2 parentSize = ParentRect().Size();
    // With a parent 200 wide and anchors 0 and 1, a size of 150 needs a delta of -50.
    const float delta = size - parentSize[a] * (_anchorMax[a] - _anchorMin[a]);
    if (_synced && _sizeDelta[a] == delta) return;
    ChangeShape([&] { _sizeDelta[a] = delta; });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const int a = horizontal ? 0 : 1;
    const bool end = edge == Edge::Right || edge == Edge::Top;
    const float anchor = end ? 1.0f : 0.0f;
    // Needed before the comparison below, which would otherwise test a stale position and could
    // skip the write.
    TakeExternalMove();
    // Both anchors will sit on the edge, so the size delta is the size itself. Inset 10, size 40
    // and pivot 0.5 give 30 from the left and -30 from the top.
    const float position = end ? -inset - size * (1.0f - _pivot[a]) : inset + size * _pivot[a];
    if (_synced && _anchorMin[a] == anchor && _anchorMax[a] == anchor && _sizeDelta[a] == size &&
        _anchoredPosition[a] == position)
        return;
    ChangeShape([&] {
        _anchorMin[a] = anchor;
        _anchorMax[a] = anchor;
        _sizeDelta[a] = size;
        _anchoredPosition[a] = position;
    });
}

// The order is bottom left, top left, top right, bottom right, as seen in local axes.
std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = GetRect();
    const engine::Transform& t = GetTransform();
    const_cast<RectTransform*>(this)->EnsureLocal();
    return {t.TransformPoint({r.x, r.y, 0.0f}), t.TransformPoint({r.x, r.y + r.height, 0.0f}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0.0f}),
            t.TransformPoint({r.x + r.width, r.y, 0.0f})};
}

// Screen points are taken as world points at z = 0, so one screen unit equals one world unit.
glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screenPoint) const {
    const_cast<RectTransform*>(this)->EnsureLocal();
    const glm::vec3 local = GetTransform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0.0f});
    return {local.x, local.y};
}

glm::vec2 RectTransform::LocalToScreen(glm::vec2 localPoint) const {
    const_cast<RectTransform*>(this)->EnsureLocal();
    const glm::vec3 world = GetTransform().TransformPoint({localPoint.x, localPoint.y, 0.0f});
    return {world.x, world.y};
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    return GetRect().Contains(ScreenToLocal(screenPoint));
}

glm::vec3 RectTransform::Position() const {
    const_cast<RectTransform*>(this)->EnsureLocal();
    return GetTransform().Position();
}

void RectTransform::SetPosition(const glm::vec3& worldPosition) {
    // Has to come first: on an unsynced rect TakeExternalMove would return early, and the next
    // sync would overwrite the new position.
    EnsureLocal();
    GetTransform().SetPosition(worldPosition);
    TakeExternalMove();
}

glm::vec3 RectTransform::LocalScale() const {
    return GetTransform().LocalScale();
}
void RectTransform::SetLocalScale(const glm::vec3& scale) {
    GetTransform().SetLocalScale(scale);
}
int RectTransform::GetSiblingIndex() const {
    return GetTransform().GetSiblingIndex();
}
void RectTransform::SetSiblingIndex(int index) {
    GetTransform().SetSiblingIndex(index);
}
void RectTransform::SetAsFirstSibling() {
    GetTransform().SetAsFirstSibling();
}
void RectTransform::SetAsLastSibling() {
    GetTransform().SetAsLastSibling();
}

bool RectTransform::SetParent(engine::Transform* parent, bool worldPositionStays) {
    EnsureLocal();
    TakeExternalMovesBelow();
    const glm::vec2 kept = _anchoredPosition;
    if (!GetTransform().SetParent(parent, worldPositionStays)) return false;
    // Keeping the world position means working out a new anchored position under the new parent;
    // otherwise the anchored position is kept and the object follows its new reference point.
    if (worldPositionStays) {
        const glm::vec3& local = GetTransform().LocalPosition();
        _anchoredPosition = glm::vec2(local.x, local.y) - AnchorReference();
    } else {
        _anchoredPosition = kept;
    }
    // The size may depend on the new parent; the children follow it.
    SyncSubtree();
    return true;
}

void RectTransform::EnsureLocal() {
    if (!_synced) SyncSelf();
}

void RectTransform::DescribeFields(engine::ComponentTypeBuilder<RectTransform>& f) {
    f.Field("anchorMin", &RectTransform::_anchorMin)
        .Field("anchorMax", &RectTransform::_anchorMax)
        .Field("anchoredPosition", &RectTransform::_anchoredPosition)
        .Field("sizeDelta", &RectTransform::_sizeDelta)
        .Field("pivot", &RectTransform::_pivot);
}

}  // namespace platform::ui
