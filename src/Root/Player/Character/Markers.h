#pragma once

// The markers of the player rig and the weapon models.

#include "Root/Player/Camera/FPCameraOrigin.h"
#include "Root/Player/Camera/TPFixedCameraOrigin.h"
#include "Root/Player/Character/AimTarget.h"
#include "Root/Player/Character/PlayerHeadHelper.h"
#include "Root/Player/Movement/FPCrouchCheck.h"
#include "Root/Player/Movement/FPGroundCheck.h"
#include "Root/Player/Weapons/FPWeaponOrigin.h"
#include "Root/Player/Weapons/UtilityWeaponFireOrigin.h"
