#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "platform/async/Task.h"
#include "platform/di/Inject.h"
#include "platform/loop/CalendarClock.h"
