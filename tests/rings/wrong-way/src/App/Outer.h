#pragma once

#include "Entities/Inner.h"
