#pragma once

// The marker that makes an object count as an enemy for the level hub: the hub counts the active,
// enabled markers under its enemy root. It holds nothing.

#include "platform/engine/Behaviour.h"

class EnemyType final : public platform::engine::Behaviour {};
