#pragma once

// Depth of field on the scene's post-processing volume while a sniper weapon aims.

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace platform::render {
class Volume;
}

namespace ZQ::Scripts::Root::Player {

class WeaponManager;

class VolumeFxs final : public platform::engine::Behaviour {
public:
    void SetSniperFXs(bool isAiming);
    void ToggleDepthOfField(bool isEnabled);

private:
    platform::engine::ObjectRef<platform::render::Volume> _volume;
    platform::engine::ObjectRef<WeaponManager> _weaponManager;
};

}  // namespace ZQ::Scripts::Root::Player
