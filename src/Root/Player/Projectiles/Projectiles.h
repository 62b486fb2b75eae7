#pragma once

// The player's projectiles: the pool manager and, on each pooled projectile, its controller, look
// and pool node.

#include "Root/Player/Projectiles/PoolNode.h"
#include "Root/Player/Projectiles/ProjectileAbility.h"
#include "Root/Player/Projectiles/ProjectileController.h"
#include "Root/Player/Projectiles/ProjectilePoolManager.h"
