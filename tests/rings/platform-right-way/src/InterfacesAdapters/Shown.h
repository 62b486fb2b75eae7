#pragma once

#include "platform/engine/GameObject.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/sdk/ReviewClient.h"
