#pragma once

// A firearm's muzzle-flash mesh, shown for 50 ms (real time) on every shot of the weapon in hand.
// It subscribes once, the first time it is enabled, to the player controller's fireMuzzleEvent; the
// subscription lasts as long as the component, so `isActive` (set by the weapon change on the model
// in hand, cleared on the others) is what limits the flash to the weapon in hand.

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"

namespace platform::render {
class MeshRenderer;
}

namespace ZQ::Scripts::Root::Player {

class PlayerController;

class MuzzleFlashHelper final : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<platform::render::MeshRenderer> _meshRenderer;  // authored
    bool isActive = false;

    void OnEnable() override;
    void OnDestroy() override;
    void OnFireChange();
    void Flash();
    bool IsShowing() const;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<MuzzleFlashHelper>& f);

private:
    void SetShown(bool shown);

    platform::engine::ObjectRef<PlayerController> _playerController;
    bool _subscribing = false;
};

}  // namespace ZQ::Scripts::Root::Player
