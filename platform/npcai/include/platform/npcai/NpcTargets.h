#pragma once

// NpcTargets: the world's enabled NpcTargets, in the order they were enabled; one per world,
// world.Module<npcai::NpcTargets>(). Loop thread only.

#include <vector>

#include "platform/engine/ObjectRef.h"

namespace platform::engine {
class World;
}

namespace platform::npcai {

class NpcTarget;

class NpcTargets {
public:
    explicit NpcTargets(engine::World& world);

    void Add(NpcTarget& target);
    void Remove(NpcTarget& target);
    // The live ones; a copy, so hits raised while walking it may enable or disable targets.
    std::vector<NpcTarget*> All() const;

private:
    std::vector<engine::ObjectRef<NpcTarget>> _targets;
};

}  // namespace platform::npcai
