#pragma once

// The calendar clock is allowed, the loop beside it is not.
#include "platform/loop/CalendarClock.h"
#include "platform/loop/MainLoop.h"
