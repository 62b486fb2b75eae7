#pragma once

// A marker placed in the editor, found by type: the head bone of the character model, which the first-person
// camera follows.

#include "platform/engine/Behaviour.h"

namespace ZQ::Scripts::Root::Player {

class PlayerHeadHelper final : public platform::engine::Behaviour {};

}  // namespace ZQ::Scripts::Root::Player
