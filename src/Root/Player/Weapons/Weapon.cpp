/*
 * Answers weapon look-ups by scanning the rows in order, and binds the row list to its authored
 * key.
 */
#include "Root/Player/Weapons/Weapon.h"

#include "platform/engine/ComponentFields.h"
#include "platform/engine/EngineLog.h"

namespace ZQ::Scripts::Root::Player {

WeaponData Weapon::GetDataByID(std::string_view id, platform::engine::EngineLog* log) const {
    if (log != nullptr) log->Log("GetDataByID id " + std::string(id));
    for (const WeaponData& row : weapons)
        if (row.id.find(id) != std::string::npos) return row;
    throw WeaponRowMissingError(std::string(id));
}

}  // namespace ZQ::Scripts::Root::Player

namespace platform::engine {

void FieldCodec<ZQ::Scripts::Root::Player::Weapon>::Describe(
    RecordFields<ZQ::Scripts::Root::Player::Weapon>& f) {
    using R = ZQ::Scripts::Root::Player::Weapon;
    f.Field("weapons", &R::weapons);
}

}  // namespace platform::engine
