#pragma once

#include "Root/Player/Core/Shared.h"
#include "Root/Player/Weapons/Gun.h"
