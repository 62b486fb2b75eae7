#pragma once

#include "platform/loop/MainLoop.h"
