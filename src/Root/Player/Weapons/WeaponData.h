#pragma once

// One row of the weapon table: a value. The table, each slot entry and the weapon in hand hold their
// own copies; writing one changes no other. The five combat stats (damage, accuracy, range,
// rateOfFire, reload) of a table row are never fired with: the player's own weapon's stats replace
// them whenever a row becomes a slot entry or the weapon in hand.

#include <glm/glm.hpp>
#include <string>

#include "Root/Player/Core/WeaponEnums.h"
#include "Shared/AmmoType.h"
#include "Shared/WeaponID.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectTemplate.h"

namespace ZQ::Scripts::Root::Player {

struct WeaponStats {
    float damage = 0;      // hit points
    float accuracy = 0;    // a catalogue stat without unit; play does not read it
    float range = 0;       // a catalogue stat without unit; play does not read it
    float rateOfFire = 0;  // seconds between two passes of the fire loop
    float reload = 0;      // a catalogue stat without unit; play does not read it
};

struct WeaponData {
    std::string id;  // a WeaponID::ID name; the table key (matched by substring)
    Corvel::Shared::WeaponID::ID weaponID = Corvel::Shared::WeaponID::ID::ColtPeacemaker;
    platform::engine::ObjectTemplate weaponTemplate;      // the world model, also its pickup
    platform::engine::ObjectTemplate projectileTemplate;  // carried along, not read
    float damage = 0;                                     // hit points
    float accuracy = 0;    // a catalogue stat without unit; play does not read it
    float range = 0;       // a catalogue stat without unit; play does not read it
    float rateOfFire = 0;  // seconds
    float reload = 0;      // a catalogue stat without unit; play does not read it
    int clipSize = 0;
    int ammo = 0;  // shots left in the clip
    glm::vec3 weaponPosOffset{0.0f};
    glm::vec3 weaponRotOffset{0.0f};  // Euler degrees
    glm::vec3 weaponZoomPosOffset{0.0f};
    glm::vec3 weaponZoomRotOffset{0.0f};  // Euler degrees
    Corvel::Shared::AmmoType ammoType = Corvel::Shared::AmmoType::Gun;
    bool isAuto = false;
    bool canZoom = false;
    bool haveScope = false;
    ProjectileType projectileType = ProjectileType::Bullet;
    WeaponSize weaponSize = WeaponSize::Small;
    MeleeType meleeType = MeleeType::None;

    WeaponStats Stats() const { return {damage, accuracy, range, rateOfFire, reload}; }
    void SetStats(const WeaponStats& s) {
        damage = s.damage;
        accuracy = s.accuracy;
        range = s.range;
        rateOfFire = s.rateOfFire;
        reload = s.reload;
    }
    // Every field of `row` but the five stats and, unless `withWeaponID`, weaponID; the clip is
    // left to the caller.
    void CopyRowFields(const WeaponData& row, bool withWeaponID);
};

}  // namespace ZQ::Scripts::Root::Player

// Read and written as a record of its members where a component field holds one.
namespace platform::engine {

template <>
struct FieldCodec<ZQ::Scripts::Root::Player::WeaponData> {
    static void Describe(RecordFields<ZQ::Scripts::Root::Player::WeaponData>& f);
};

}  // namespace platform::engine
