/*
 * Looks up weapons by type name in the authored list and remembers which one is held. The held
 * weapon is stored as a name, not a pointer, so it is found afresh on each query and changes to
 * the list take effect at once.
 */
#include "platform/npcai/NpcItems.h"

#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"

namespace platform::engine {
template <>
struct FieldCodec<npcai::NpcWeapon> {
    static void Describe(RecordFields<npcai::NpcWeapon>& f) {
        f.Field("typeName", &npcai::NpcWeapon::typeName)
            .Field("damage", &npcai::NpcWeapon::damage)
            .Field("attackRange", &npcai::NpcWeapon::attackRange)
            .Field("attackInterval", &npcai::NpcWeapon::attackInterval)
            .Field("ranged", &npcai::NpcWeapon::ranged)
            .Field("projectileSpeed", &npcai::NpcWeapon::projectileSpeed);
    }
};
}  // namespace platform::engine

namespace platform::npcai {

bool NpcItems::EquipWeapon(std::string_view typeName) {
    // With duplicate type names the first entry wins, here and in EquippedWeapon, so both settle
    // on the same weapon.
    for (const NpcWeapon& w : weapons) {
        if (w.typeName != typeName) continue;
        _equipped = w.typeName;
        _hasEquipped = true;
        return true;
    }
    Log().LogWarning("NPC '" + Name() + "' carries no weapon of type '" + std::string(typeName) + "'");
    return false;
}

const NpcWeapon* NpcItems::EquippedWeapon() const {
    if (!_hasEquipped) return nullptr;
    for (const NpcWeapon& w : weapons)
        if (w.typeName == _equipped) return &w;
    // Reached when the held weapon's entry has since left the list or been renamed; callers then
    // see the NPC as unarmed.
    return nullptr;
}

void NpcItems::RegisterComponent(engine::ComponentRegistry& registry) {
    registry.Register<NpcItems>("NpcItems").Field("weapons", &NpcItems::weapons);
}

}  // namespace platform::npcai
