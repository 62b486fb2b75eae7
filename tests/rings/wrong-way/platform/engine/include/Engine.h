#pragma once

#include "Domain/Services/Anything.h"
