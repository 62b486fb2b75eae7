#pragma once

// The animation-rigging parts the weapon system drives. Pose solving is the renderer's business;
// these hold the values that gameplay writes.

#include "Root/Player/Character/MultiAimConstraint.h"
#include "Root/Player/Character/Rig.h"
