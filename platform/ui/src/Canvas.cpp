/*
 * Ties a canvas to its world's CanvasSystem: Awake gives the object a RectTransform and registers
 * it, and OnDestroy takes it out again. A canvas with no live canvas above it is a root, and
 * enabling a root sets its rectangle to the screen.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

void Canvas::Awake() {
    RectTransform::Ensure(GetGameObject());
    GetWorld().Module<CanvasSystem>().Register(*this);
}

void Canvas::OnEnable() {
    if (IsRootCanvas()) GetWorld().Module<CanvasSystem>().ApplyScreenRect(*this);
}

void Canvas::OnDestroy() {
    if (auto* system = GetWorld().FindModule<CanvasSystem>()) system->Unregister(*this);
}

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, so the canvas does not find itself; a disabled canvas above still
    // counts.
    for (engine::Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent())
        if (auto* c = t->GetGameObject().GetComponent<Canvas>(); c != nullptr && !c->IsDestroyed())
            return false;
    return true;
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = RootCanvasOf(GetGameObject());
    return root != nullptr ? *root : *this;
}

RectTransform& Canvas::GetRectTransform() {
    return RectTransform::Ensure(GetGameObject());
}

void Canvas::ForceUpdateCanvases(engine::World& world) {
    world.Module<CanvasSystem>().ForceUpdateCanvases();
}

Canvas* Canvas::RootCanvasOf(const engine::GameObject& object) {
    Canvas* found = nullptr;
    // No early exit: the last canvas met on the way up is the outermost one.
    for (const engine::Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent())
        if (auto* c = t->GetGameObject().GetComponent<Canvas>(); c != nullptr && !c->IsDestroyed()) found = c;
    return found;
}

}  // namespace platform::ui
