#pragma once

// A marker placed in the editor, found by type: on a weapon model: where the aiming camera sits.

#include "platform/engine/Behaviour.h"

namespace ZQ::Scripts::Root::Player {

class FPWeaponOrigin final : public platform::engine::Behaviour {};

}  // namespace ZQ::Scripts::Root::Player
