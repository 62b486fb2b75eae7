#pragma once

#include "Root/Player/Character/Hero.h"
#include "Root/Player/Core/Shared.h"
