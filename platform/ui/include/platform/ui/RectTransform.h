#pragma once

// RectTransform: the layout rectangle of a UI object, a component beside the object's Transform.

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/ui/Geometry.h"

namespace platform::engine {
class GameObject;
class Transform;
template <typename T>
class ComponentTypeBuilder;
}  // namespace platform::engine

namespace platform::ui {

// The rectangle is placed relative to the parent's rectangle (the parent object's RectTransform;
// none: an empty rectangle at the parent's origin):
//   size            = parentSize * (anchorMax - anchorMin) + sizeDelta
//   rect            = (-pivot * size, size), in the object's own space (the pivot at its origin)
//   anchorReference = parentRect.min + parentRect.size * mix(anchorMin, anchorMax, pivot)
//   localPosition.xy (of the Transform) = anchorReference + anchoredPosition
// So the world position, the local scale, the rotation and the sibling index are the Transform's,
// and setting any of them on the Transform is seen here.
// Cost: reading the rectangle walks the chain of parents (no cache); a size, anchor or pivot change
// walks the subtree. Loop thread only.
class RectTransform final : public engine::Behaviour {
public:
    // The object's RectTransform, added when it has none.
    static RectTransform& Ensure(engine::GameObject& object);
    // The object's RectTransform, or nullptr.
    static RectTransform* Of(const engine::GameObject& object);

    void Awake() override;

    // The anchored position, anchors, size delta and pivot are the stored values; every
    // setter keeps the others (changing the pivot or the anchors keeps the anchored position, so the
    // rectangle moves, as a layout author expects). A change of the rectangle's size updates the
    // Transforms of every RectTransform below it at once, so world positions read right after any
    // setter are current. A direct write to the Transform's local position (or a Transform::SetParent,
    // or a world position set through the Transform) is taken over as the anchored position it gives
    // under the parent's rectangle at the time it is next looked at; the z coordinate is never touched.
    // A rect transform places its object from its own values when it first wakes (or is first read),
    // so an authored anchored position wins over the Transform's authored position.
    glm::vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(glm::vec2 value);
    glm::vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(glm::vec2 value);
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 value);
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 value);
    glm::vec2 Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 value);

    // The lower-left and upper-right corners relative to the anchors.
    glm::vec2 OffsetMin() const;
    void SetOffsetMin(glm::vec2 value);
    glm::vec2 OffsetMax() const;
    void SetOffsetMax(glm::vec2 value);

    // Makes the rectangle `size` wide (Horizontal) or high (Vertical) under the current anchors;
    // the anchored position is kept.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of the parent, `inset` from it, `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in the object's own space.
    Rect GetRect() const;
    // The rectangle this one would have under a parent rectangle (for walks that carry it down).
    Rect RectUnder(const Rect& parentRect) const;
    // The parent's rectangle in the parent's own space (empty without a parent RectTransform).
    Rect ParentRect() const;
    RectTransform* ParentRectTransform() const;

    // World-space corners: lower left, upper left, upper right, lower right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // A screen point (canvas units of a root canvas) in the object's own space (z dropped).
    glm::vec2 ScreenToLocal(glm::vec2 screenPoint) const;
    // The screen point of a point of the object's own space.
    glm::vec2 LocalToScreen(glm::vec2 localPoint) const;
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;

    // ---- through the Transform
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& worldPosition);
    glm::vec3 LocalScale() const;
    void SetLocalScale(const glm::vec3& scale);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // worldPositionStays true: the world position is kept (the anchored position follows from it);
    // false: the anchored position, anchors, size delta and pivot are kept under the new parent.
    // Answers false (and changes nothing) when the move would make a cycle.
    bool SetParent(engine::Transform* parent, bool worldPositionStays = true);

    // Writes the Transform's local position of this rectangle and of every one below it from the
    // stored values (the layout pass and the setters do this; exposed for the layout system).
    void SyncSubtree();

    static void DescribeFields(engine::ComponentTypeBuilder<RectTransform>& f);

private:
    glm::vec2 AnchorReference() const;
    // Takes over a move made through the Transform since the last sync.
    void TakeExternalMove() const;
    void TakeExternalMovesBelow() const;
    void SyncSelf();
    // Writes the Transform once before a rect that was never placed is read through it.
    void EnsureLocal();
    template <typename F>
    void ChangeShape(F&& change);

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    mutable glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f, 100.0f};
    glm::vec2 _pivot{0.5f};
    mutable glm::vec2 _syncedLocal{0.0f};  // the Transform's x, y as last written here
    mutable bool _synced = false;
};

}  // namespace platform::ui
