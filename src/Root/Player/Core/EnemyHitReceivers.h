#pragma once

// What the player's weapons reach on the enemy side, by the tag of the struck object. The enemy
// components implement these; a weapon finds them on the struck object (or its parents, where the
// rule says so) with GetComponent. A missing receiver makes the hit do nothing further.
//
// A behaviour-tree enemy ("EnemyBoss") is reached through its AIHealth.
//
// Every call is made on the main loop, from a physics callback, a ray hit or an explosion.

#include "Root/Player/Core/IBossController.h"
#include "Root/Player/Core/IDebrisController.h"
#include "Root/Player/Core/IDummyTargetController.h"
#include "Root/Player/Core/IEnemyTakeDamage.h"
