/*
 * Switches to another camera for a while when the player enters, then hands back. OnTriggerEnter
 * makes its changes at once and leaves the return to ComeBack, a detached task that works on
 * references and not on the component. The blend times apply just when cameraBrain was authored or
 * found by Start.
 */
#include "Root/DungeonStuff/TriggerAnimation.h"

#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::DungeonStuff {

namespace {

platform::async::Task<> ComeBack(platform::engine::ObjectRef<platform::render::VirtualCameraBase> camera,
                                 platform::engine::ObjectRef<platform::render::CameraBrain> brain,
                                 platform::loop::MainLoop& loop) {
    co_await platform::async::Delay(3000, loop);
    // Each reference is checked separately after the wait, so losing the camera doesn't stop the
    // blend time from being set.
    if (auto* c = camera.Get()) c->Priority = 1;
    if (auto* b = brain.Get()) b->defaultBlend.time = 0.1f;
}

}  // namespace

void TriggerAnimation::Start() {
    if (!cameraBrain) cameraBrain = GetWorld().FindObjectOfType<platform::render::CameraBrain>();
}

void TriggerAnimation::OnTriggerEnter(platform::physics::Collider& other) {
    if (!other.CompareTag("Player")) return;
    // Set before the priority rises, so the 2 s blend is in place for the switch to vCam.
    if (auto* b = cameraBrain.Get()) b->defaultBlend.time = 2.0f;
    if (auto* o = objectToShow.Get()) o->SetActive(true);
    if (auto* c = vCam.Get()) c->Priority = 20;
    if (auto* t = triggerCollider.Get()) t->SetEnabled(false);
    ComeBack(vCam, cameraBrain, GetWorld().Loop()).Forget();
}

void TriggerAnimation::DescribeFields(platform::engine::ComponentTypeBuilder<TriggerAnimation>& f) {
    f.Field("objectToShow", &TriggerAnimation::objectToShow)
        .Field("vCam", &TriggerAnimation::vCam)
        .Field("cameraBrain", &TriggerAnimation::cameraBrain)
        .Field("triggerCollider", &TriggerAnimation::triggerCollider);
}

}  // namespace ZQ::Scripts::Root::DungeonStuff
