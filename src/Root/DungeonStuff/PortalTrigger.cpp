/*
 * Slides a portal root between two authored poses. Both ways in share MoveRootTo: a delayed call,
 * which waits in a detached task and then goes through ActivateFirstPortalNow, and the player's
 * entry, which also repositions the portals when the slide ends. Awake must have run first, since
 * the sound and the one-entry gate depend on the components it looks up.
 */
#include "Root/DungeonStuff/PortalTrigger.h"

#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace ZQ::Scripts::Root::DungeonStuff {

namespace {

platform::async::Task<> ActivateLater(platform::engine::ObjectRef<PortalTrigger> self, int milliseconds,
                                      platform::loop::MainLoop& loop) {
    co_await platform::async::Delay(milliseconds, loop);
    // The component may be destroyed during the wait, so the task holds a reference and looks it
    // up again before the call.
    if (auto* portal = self.Get()) {
        portal->ActivateFirstPortalNow();
    }
}

}  // namespace

void PortalTrigger::Awake() {
    _boxCollider = GetComponent<platform::physics::BoxCollider>();
    _audioSource = GetComponent<platform::audio::AudioSource>();
}

int PortalTrigger::DelayMilliseconds(float seconds) {
    // The cast truncates: 10 s gives 10000, 0.0019 s gives 1.
    return static_cast<int>(seconds * 1000.0f);
}

void PortalTrigger::ActivateFirstPortal(float delay) {
    ActivateLater(platform::engine::ObjectRef<PortalTrigger>(this), DelayMilliseconds(delay),
                  GetWorld().Loop())
        .Forget();
}

void PortalTrigger::ActivateFirstPortalNow() {
    MoveRootTo(portalRootActive, false);
    if (auto* source = _audioSource.Get()) source->Play();
}

void PortalTrigger::MoveRootTo(const TransformRef& pose, bool placePortalsAfter) {
    auto* root = portalRoot.Get();
    const auto* to = pose.Get();
    // Without a root or pose there is no slide and the portals stay put; callers still play their
    // sound.
    if (root == nullptr || to == nullptr) return;
    TransformRef rootRef(root);
    auto tween = platform::tween::To<glm::vec3>(GetWorld().Loop(), root->Position(), to->Position(),
                                                timeToMove, [rootRef](const glm::vec3& p) {
                                                    if (auto* r = rootRef.Get()) r->SetPosition(p);
                                                });
    tween.SetEase(platform::tween::Ease::InCubic).SetOwner(_tweens);
    if (!placePortalsAfter) return;
    // Captures copies of both lists, so this step reads nothing from the component.
    tween.OnComplete([portals = portals, targets = portalsNewPosition] {
        // Pairs by index, at most two: three portals and one target move just the first portal.
        for (std::size_t i = 0; i < 2 && i < portals.size() && i < targets.size(); ++i) {
            auto* portal = portals[i].Get();
            const auto* target = targets[i].Get();
            if (portal != nullptr && target != nullptr) portal->SetPosition(target->Position());
        }
    });
}

void PortalTrigger::OnTriggerEnter(platform::physics::Collider& other) {
    if (!other.CompareTag("Player")) return;
    auto* box = _boxCollider.Get();
    // The disabled box marks a spent entry, so a further callback neither restarts the slide nor
    // replays the sound.
    if (box != nullptr && !box->IsEnabled()) return;
    MoveRootTo(portalRootDisabled, true);
    if (auto* source = _audioSource.Get()) source->Play();
    if (box != nullptr) box->SetEnabled(false);
}

void PortalTrigger::DescribeFields(platform::engine::ComponentTypeBuilder<PortalTrigger>& f) {
    f.Field("portalRoot", &PortalTrigger::portalRoot)
        .Field("portalRootActive", &PortalTrigger::portalRootActive)
        .Field("portalRootDisabled", &PortalTrigger::portalRootDisabled)
        .Field("portals", &PortalTrigger::portals)
        .Field("portalsNewPosition", &PortalTrigger::portalsNewPosition)
        .Field("timeToMove", &PortalTrigger::timeToMove)
        .Method("ActivateFirstPortal", &PortalTrigger::ActivateFirstPortal);
}

}  // namespace ZQ::Scripts::Root::DungeonStuff
