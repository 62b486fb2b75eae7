#pragma once

// A marker placed in the editor, found by type: on a weapon model: its muzzle.

#include "platform/engine/Behaviour.h"

namespace ZQ::Scripts::Root::Player {

class UtilityWeaponFireOrigin final : public platform::engine::Behaviour {};

}  // namespace ZQ::Scripts::Root::Player
