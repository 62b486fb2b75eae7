#pragma once

// BossPathNode: marks an object of the dungeon boss's patrol path. It holds nothing.

#include "platform/engine/Behaviour.h"

namespace ZQ::Scripts::Root::DungeonStuff {

class BossPathNode final : public platform::engine::Behaviour {};

}  // namespace ZQ::Scripts::Root::DungeonStuff
