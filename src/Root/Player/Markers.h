#pragma once

// The markers of the player rig and the weapon models.

#include "Root/Player/FPCameraOrigin.h"
#include "Root/Player/FPGroundCheck.h"
#include "Root/Player/FPCrouchCheck.h"
#include "Root/Player/AimTarget.h"
#include "Root/Player/FPWeaponOrigin.h"
#include "Root/Player/UtilityWeaponFireOrigin.h"
#include "Root/Player/PlayerHeadHelper.h"
#include "Root/Player/TPFixedCameraOrigin.h"
