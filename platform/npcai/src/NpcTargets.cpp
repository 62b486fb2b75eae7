/*
 * Holds the world's targets as object references, without duplicates, and hands them out as plain
 * pointers.
 */
#include "platform/npcai/NpcTargets.h"

#include <algorithm>

#include "platform/npcai/NpcTarget.h"

namespace platform::npcai {

NpcTargets::NpcTargets(engine::World&) {}

void NpcTargets::Add(NpcTarget& target) {
    const engine::ObjectRef<NpcTarget> ref(target);
    if (std::find(_targets.begin(), _targets.end(), ref) == _targets.end()) _targets.push_back(ref);
}

void NpcTargets::Remove(NpcTarget& target) {
    const engine::ObjectRef<NpcTarget> ref(target);
    // References whose target is already gone are swept out as well.
    std::erase_if(_targets, [&](const engine::ObjectRef<NpcTarget>& t) { return t == ref || !t; });
}

// The result is a separate list, so targets may join or leave while a caller walks it.
std::vector<NpcTarget*> NpcTargets::All() const {
    std::vector<NpcTarget*> out;
    out.reserve(_targets.size());
    for (const auto& t : _targets)
        if (NpcTarget* p = t.Get(); p != nullptr && p->IsActiveAndEnabled()) out.push_back(p);
    return out;
}

}  // namespace platform::npcai
