#pragma once

// The weapon table: ordered rows, looked up by substring. Row order decides: the first row whose id
// contains the asked text answers, so a longer id ("ParkerDHE") placed before a shorter one
// ("Parker") takes the shorter one's requests. The table is authored so that every weapon that can
// be equipped, picked up or held as a throwable has a row.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Root/Player/Weapons/WeaponData.h"
#include "platform/engine/FieldsForward.h"

namespace platform::engine {
class EngineLog;
}

namespace ZQ::Scripts::Root::Player {

// A look-up that no row answers: the authored table lacks the weapon.
class WeaponRowMissingError : public std::runtime_error {
public:
    explicit WeaponRowMissingError(const std::string& id)
        : std::runtime_error("the weapon table has no row for \"" + id + "\"") {}
};

struct Weapon {
    std::vector<WeaponData> weapons;

    // A copy of the first row, in list order, whose id contains `id` (ordinal, case-sensitive).
    // Writes "GetDataByID id <id>" to `log` when given. Throws WeaponRowMissingError when none does.
    WeaponData GetDataByID(std::string_view id, platform::engine::EngineLog* log = nullptr) const;
    WeaponData GetWeapon(std::string_view id, platform::engine::EngineLog* log = nullptr) const {
        return GetDataByID(id, log);
    }
};

}  // namespace ZQ::Scripts::Root::Player

// Read and written as a record of its members where a component field holds one.
namespace platform::engine {

template <>
struct FieldCodec<ZQ::Scripts::Root::Player::Weapon> {
    static void Describe(RecordFields<ZQ::Scripts::Root::Player::Weapon>& f);
};

}  // namespace platform::engine
