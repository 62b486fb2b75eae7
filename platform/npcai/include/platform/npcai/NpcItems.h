#pragma once

// NpcItems: the weapons an NPC carries and the one it holds. Without an equipped weapon the NPC
// fights with its NpcSystem's own melee attack.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/npcai/NpcTypes.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace platform::npcai {

class NpcItems final : public engine::Behaviour {
public:
    std::vector<NpcWeapon> weapons;  // authored

    // Holds the first weapon of that type name; an unknown name changes nothing, answers false
    // and writes a warning to the engine log. Equipping the held weapon again is harmless.
    bool EquipWeapon(std::string_view typeName);
    // The held weapon, or nullptr.
    const NpcWeapon* EquippedWeapon() const;

    static void RegisterComponent(engine::ComponentRegistry& registry);

private:
    std::string _equipped;
    bool _hasEquipped = false;
};

}  // namespace platform::npcai
