#pragma once

// ScrollRect: moves its content rectangle inside a viewport by drags, with optional inertia.

#include <glm/vec2.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/PointerEvents.h"

namespace platform::engine {
template <typename T>
class ComponentTypeBuilder;
}

namespace platform::ui {

class RectTransform;

// The content follows the pointer from where it was pressed (the drag threshold's
// distance is not lost).
// Movement: Unrestricted lets the content go anywhere; Clamped keeps it inside the bounds; Elastic
// lets a drag pull it past them with growing resistance and brings it back over `elasticity`
// seconds after the release. With inertia the content glides on after a drag, its velocity
// (canvas units per second) multiplied by decelerationRate every second, stopping below 1 unit/s.
// Glides, returns and onValueChanged happen in the ScrollRect's LateUpdate on real time;
// onValueChanged is raised there with normalizedPosition whenever the content moved or the bounds
// changed since the previous LateUpdate (also for moves made in code).
// The content is expected to be a child of the viewport (or of an unscaled, unrotated chain to it):
// moves are made in the content's parent space with viewport distances.
class ScrollRect final : public engine::Behaviour,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    engine::ObjectRef<RectTransform> content;
    engine::ObjectRef<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds
    bool inertia = true;
    float decelerationRate = 0.135f;
    engine::Event<glm::vec2> onValueChanged;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    RectTransform& ViewRect() const;
    glm::vec2 Velocity() const { return _velocity; }
    void SetVelocity(glm::vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = glm::vec2(0.0f); }
    bool IsDragging() const { return _dragging; }

    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionAxis(value, 0); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionAxis(value, 1); }

    // The content's and the viewport's bounds in the viewport's space:
    //
    // Bounds: the content's rectangle and the viewport's (the ScrollRect's own rectangle when no
    // viewport is set), both in the viewport's space; content smaller than the viewport counts as the
    // viewport's size around the content's pivot. normalizedPosition is (0, 0) with the content's
    // lower-left corner at the viewport's, (1, 1) with its upper-right corner at the viewport's; it is
    // 0 or 1 along an axis where the content does not exceed the viewport.
    Rect ContentBounds() const;
    Rect ViewBounds() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    static void DescribeFields(engine::ComponentTypeBuilder<ScrollRect>& f);

private:
    void SetNormalizedPositionAxis(float value, int axis);
    // How far the content must move to be back inside the bounds after moving by delta.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentAnchoredPosition(glm::vec2 position);
    bool MayDrag(const PointerEventData& eventData) const;
    void RememberState();

    glm::vec2 _velocity{0.0f};
    bool _dragging = false;
    glm::vec2 _pointerStartLocal{0.0f};
    glm::vec2 _contentStartPosition{0.0f};
    glm::vec2 _prevPosition{0.0f};
    Rect _prevContentBounds{};
    Rect _prevViewBounds{};
    bool _hasPrev = false;
};

}  // namespace platform::ui
