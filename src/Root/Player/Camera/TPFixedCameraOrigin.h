#pragma once

// A marker placed in the editor, found by type: on the character model: what the fixed chase camera follows
// and looks at.

#include "platform/engine/Behaviour.h"

namespace ZQ::Scripts::Root::Player {

class TPFixedCameraOrigin final : public platform::engine::Behaviour {};

}  // namespace ZQ::Scripts::Root::Player
