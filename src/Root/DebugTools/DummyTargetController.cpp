/*
 * Caches the renderer's material at start and flashes it from a routine on each hit, so OnHit
 * returns without waiting for the flash to finish.
 */
#include "Root/DebugTools/DummyTargetController.h"

#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/render/Color.h"

void DummyTargetController::Start() {
    _renderer = GetComponent<platform::render::MeshRenderer>();
    if (auto* r = _renderer.Get()) material = r->GetMaterial();
}

void DummyTargetController::OnHit() {
    // The material is null before Start and when there is no renderer.
    if (material == nullptr || !GetGameObject().ActiveInHierarchy()) return;
    StartRoutine([this]() -> platform::async::Task<> {
        material->SetColor(platform::render::Color{1.0f, 0.0f, 0.0f, 1.0f});
        co_await platform::async::WaitForSeconds(0.2f, GetWorld().Loop());
        // The colour returns to plain white, not to the one the material had before the hit.
        material->SetColor(platform::render::White);
    });
}

void DummyTargetController::DescribeFields(platform::engine::ComponentTypeBuilder<DummyTargetController>& f) {
    f.Method("OnHit", &DummyTargetController::OnHit);
}
