#pragma once

#include "App/Services/Outer.h"
