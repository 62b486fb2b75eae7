#pragma once

// On each scorch decal: hands it back to its pool 10 s (game time) after each enable.

#include "Root/Player/Effects/BulletHolePoolNode.h"

namespace ZQ::Scripts::Root::Player {

class ExplosionHolePoolNode final : public BulletHolePoolNode {};

}  // namespace ZQ::Scripts::Root::Player
