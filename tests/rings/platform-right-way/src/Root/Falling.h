#pragma once

#include "platform/physics/Rigidbody.h"
