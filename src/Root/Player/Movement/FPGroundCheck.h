#pragma once

// A marker placed in the editor, found by type: the point of the ground test under the player.

#include "platform/engine/Behaviour.h"

namespace ZQ::Scripts::Root::Player {

class FPGroundCheck final : public platform::engine::Behaviour {};

}  // namespace ZQ::Scripts::Root::Player
