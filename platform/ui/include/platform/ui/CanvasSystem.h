#pragma once

// CanvasSystem: the world's UI state of screen and layout (world.Module<CanvasSystem>()).

#include <glm/vec2.hpp>
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/loop/MainLoop.h"

namespace platform::engine {
class World;
class Transform;
}  // namespace platform::engine

namespace platform::ui {

class Canvas;

// Cost: linear in the objects under active canvases, times the depth of the tree for rectangle
// reads. Loop thread only.
class CanvasSystem {
public:
    // Where in the LateUpdate phase the layout pass runs.
    static constexpr int LayoutOrder = loop::HandlerOrder::ContainerTicks + 100;

    explicit CanvasSystem(engine::World& world);
    ~CanvasSystem();
    CanvasSystem(const CanvasSystem&) = delete;
    CanvasSystem& operator=(const CanvasSystem&) = delete;

    // Screen size in pixels; 1920 x 1080 until set. Root canvases follow a change at once. A
    // size with a negative, infinite or NaN component is refused (std::invalid_argument).
    glm::vec2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(glm::vec2 size);

    // The layout pass runs once a frame, in the LateUpdate phase after every behaviour's LateUpdate and the
    // containers' late ticks, and whenever ForceUpdateCanvases is called. For each root canvas on an
    // active object, in creation order: the canvas is sized to the screen; then, children before
    // their parents, every enabled ContentSizeFitter sizes its rectangle to its preferred size; then,
    // parents before their children, every enabled layout group places (and where it controls them,
    // sizes) its active children. Inactive subtrees are skipped. The same tree gives the same layout
    // every time (no state is carried from frame to frame).
    void ForceUpdateCanvases();
    // Layout passes run so far (frames and forced updates).
    std::uint64_t LayoutPasses() const { return _passes; }

    // Root canvases on active objects, bottom first (the order they are drawn in).
    std::vector<Canvas*> RootCanvasesInDrawOrder() const;

    // Canvas bookkeeping (the Canvas component calls these).
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void ApplyScreenRect(Canvas& canvas) const;

private:
    void FitSizes(engine::Transform& t);
    void ArrangeChildren(engine::Transform& t);

    engine::World* _world;
    glm::vec2 _screenSize{1920.0f, 1080.0f};
    std::vector<engine::ObjectRef<Canvas>> _canvases;  // creation order
    loop::PhaseHandle _layoutHandle;
    std::uint64_t _passes = 0;
};

}  // namespace platform::ui
