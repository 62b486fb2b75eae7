#pragma once

// The head-shot banner: every head-shot hit of the player's weapons shows the banner, plays
// "headshot" and hides the banner 1000 ms (real time) later; overlapping hits each start their own
// wait, so the banner goes 1000 ms after the first of them. When enabled it hides the banner and
// looks once, 1000 ms later, for the weapon manager to listen to; disabling it stops listening.

#include "platform/async/RoutineOwner.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace ZQ::Scripts::Root::Player {

class WeaponManager;

class HeadShotHelper final : public platform::engine::Behaviour {
public:
    static constexpr int ShowMilliseconds = 1000;
    static constexpr int FindDelayMilliseconds = 1000;

    platform::engine::ObjectRef<platform::engine::GameObject> text;  // authored: the banner
    platform::engine::ObjectRef<WeaponManager> _weaponManager;       // found 1000 ms after enabling

    void OnEnable() override;
    void OnDisable() override;

    void ShowText();

    static void DescribeFields(platform::engine::ComponentTypeBuilder<HeadShotHelper>& f);

private:
    platform::async::RoutineHandle _find;
};

}  // namespace ZQ::Scripts::Root::Player
