#pragma once

// A marker placed in the editor, found by type: the aim point the view keeps ahead of it.

#include "platform/engine/Behaviour.h"

namespace ZQ::Scripts::Root::Player {

class AimTarget final : public platform::engine::Behaviour {};

}  // namespace ZQ::Scripts::Root::Player
