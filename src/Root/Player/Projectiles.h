#pragma once

// The player's projectiles: the pool manager and, on each pooled projectile, its controller, look
// and pool node.

#include "Root/Player/PoolNode.h"
#include "Root/Player/ProjectileAbility.h"
#include "Root/Player/ProjectileController.h"
#include "Root/Player/ProjectilePoolManager.h"
