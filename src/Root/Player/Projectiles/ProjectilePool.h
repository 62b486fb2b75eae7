#pragma once

// The pool of the player's projectiles (see ProjectilePoolManager).

#include "platform/engine/ObjectPool.h"

namespace ZQ::Scripts::Root::Player {

class ProjectileController;

using ProjectilePool = platform::engine::ObjectPool<ProjectileController*>;

}  // namespace ZQ::Scripts::Root::Player
