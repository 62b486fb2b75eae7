#pragma once

// The three pools of short-lived marks: fires (FireFXPoolManager), bullet holes
// (BulletHolePoolManager) and scorch decals (ExplosionHolePoolManager). Each item hands itself back
// 10 s (game time) after it was enabled; an item handed back when `maxPoolSize` items already idle
// is destroyed. Idle items are inactive children of their manager at the world origin. A decal's
// user places it after the take and parents it to what it marks, so a decal whose object is
// destroyed first goes with it and never comes back.

#include "Root/Player/Effects/BulletHolePoolManager.h"
#include "Root/Player/Effects/BulletHolePoolNode.h"
#include "Root/Player/Effects/DecalPoolManager.h"
#include "Root/Player/Effects/ExplosionHolePoolManager.h"
#include "Root/Player/Effects/ExplosionHolePoolNode.h"
#include "Root/Player/Effects/FireFXPoolManager.h"
#include "Root/Player/Effects/FireFXPoolNode.h"
