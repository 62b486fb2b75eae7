#pragma once

// A marker placed in the editor, found by type: the first-person camera pivot; one per scene.

#include "platform/engine/Behaviour.h"

namespace ZQ::Scripts::Root::Player {

class FPCameraOrigin final : public platform::engine::Behaviour {};

}  // namespace ZQ::Scripts::Root::Player
