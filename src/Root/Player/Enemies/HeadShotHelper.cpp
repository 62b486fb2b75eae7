/*
 * Once enabled, the helper waits, looks up the weapon manager and subscribes ShowText to its
 * head-shot event. Each event switches the banner on, plays the sound through the manager's audio
 * service and starts a separate wait that switches the banner off. OnDisable undoes both halves,
 * the pending search and the subscription.
 */
#include "Root/Player/Enemies/HeadShotHelper.h"

#include "Root/Player/Weapons/WeaponManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace ZQ::Scripts::Root::Player {

namespace {

platform::async::Task<> HideLater(platform::engine::ObjectRef<platform::engine::GameObject> banner,
                                  platform::loop::MainLoop& loop) {
    co_await platform::async::Delay(HeadShotHelper::ShowMilliseconds, loop);
    if (auto* b = banner.Get()) b->SetActive(false);
}

}  // namespace

void HeadShotHelper::OnEnable() {
    if (auto* banner = text.Get()) banner->SetActive(false);
    _find = StartRoutine([this]() -> platform::async::Task<> {
        co_await platform::async::Delay(FindDelayMilliseconds, GetWorld().Loop());
        _weaponManager = FindObjectOfType<WeaponManager>();
        // The manager is looked for once, so if none exists at this moment the banner stays silent
        // until the component is enabled again.
        if (auto* weapons = _weaponManager.Get()) weapons->headShotEvent.Add(this, &HeadShotHelper::ShowText);
    });
}

void HeadShotHelper::OnDisable() {
    // Stopped first, so that a search still waiting cannot subscribe after the component is
    // disabled.
    StopRoutine(_find);
    if (auto* weapons = _weaponManager.Get()) weapons->headShotEvent.RemoveAll(this);
}

void HeadShotHelper::ShowText() {
    if (auto* banner = text.Get()) banner->SetActive(true);
    if (auto* weapons = _weaponManager.Get())
        if (auto* audio = weapons->AudioService()) audio->PlaySFX("headshot");
    // Detached from this component: the banner may sit on the helper's own object.
    HideLater(text, GetWorld().Loop()).Forget();
}

void HeadShotHelper::DescribeFields(platform::engine::ComponentTypeBuilder<HeadShotHelper>& f) {
    f.Field("text", &HeadShotHelper::text).Method("ShowText", &HeadShotHelper::ShowText);
}

}  // namespace ZQ::Scripts::Root::Player
