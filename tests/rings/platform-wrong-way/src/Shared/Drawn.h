#pragma once

#include "platform/core/Assert.h"
#include "platform/ui/Text.h"
