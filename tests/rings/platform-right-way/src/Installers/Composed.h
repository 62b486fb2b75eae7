#pragma once

#include "platform/screen/Window.h"
