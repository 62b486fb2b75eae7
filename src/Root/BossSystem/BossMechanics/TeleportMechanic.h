#pragma once

#include "platform/engine/Behaviour.h"

// A marker component with no behaviour of its own (the teleport is Boss::Teleport).
class TeleportMechanic final : public platform::engine::Behaviour {};
