/*
 * Computes a weapon's displayed stats and upgrade costs on demand from its catalogue attributes,
 * stored level and rarity. Each stat getter picks a level (current, next or top), has StatsAt grow
 * the attributes through RarityProcessor, and then applies the modifier multiplier where the stat
 * has one. Nothing is cached, so a changed level or multiplier shows in the next call.
 */
#include "Entities/UserWeapon.h"

#include <algorithm>

#include "Entities/WeaponProcessor/RarityProcessor.h"

namespace Corvel::Entities {

namespace {
// Matches the 13 entries of the rules' cost tables; raising it alone would leave the added levels
// with the cost of the last entry.
constexpr int MaxLevel = 13;
using WeaponProcessor::RarityProcessor;
}  // namespace

// Slot 3 gives the id and name "3" and the instance id "fakeInstance3". At level 1 nothing grows,
// so damage reads 1, while accuracy reads 1 - 1 = 0.
UserWeapon UserWeapon::EmptySlot(int slot) {
    const std::string id = std::to_string(slot);
    return UserWeapon(
        WeaponItem(id, id, Shared::ItemAttributes(1.0f, 1.0f, 1.0f, 1.0f, 1, 1.0f, 1, 1, 1, 1, 1, 1, 0)),
        "fakeInstance" + id, Entities::WeaponState(1, Shared::WeaponModifier()), Shared::WeaponModifier());
}

int UserWeapon::RuleLevel() const {
    // Level 0 passes unchanged: its stats equal those of level 1, and its next level is 1.
    if (_weaponState.level >= 0) return _weaponState.level;
    RarityProcessor::ReportFallback("Weapon " + _weapon.Id + " has the level " +
                                    std::to_string(_weaponState.level) + "; it is read as level 1");
    return 1;
}

Shared::ItemAttributes UserWeapon::StatsAt(int level) const {
    // Starts from the catalogue attributes each time, so growth never compounds between calls. A
    // rarity without a rule gets the Common one.
    return RarityProcessor::GetStatsAtLevel(static_cast<Shared::ShardRarity>(GetRarity()), level,
                                            _weapon.Attributes);
}

float UserWeapon::GetDamage() const {
    return StatsAt(RuleLevel()).damage * _modifierHolder.DamageMultiplier;
}
float UserWeapon::GetRange() const {
    return StatsAt(RuleLevel()).range * _modifierHolder.RangeMultiplier;
}
float UserWeapon::GetRateOfFire() const {
    return StatsAt(RuleLevel()).firerate * _modifierHolder.FireRateMultiplier;
}
float UserWeapon::GetAccuracy() const {
    return StatsAt(RuleLevel()).accuracy;
}
float UserWeapon::GetReloadSpeed() const {
    return StatsAt(RuleLevel()).reload;
}

// The top-level getters ignore the stored level, so a negative one is not reported here.
float UserWeapon::GetMaxDamage() const {
    return StatsAt(MaxLevel).damage * _modifierHolder.DamageMultiplier;
}
float UserWeapon::GetMaxRange() const {
    return StatsAt(MaxLevel).range * _modifierHolder.RangeMultiplier;
}
float UserWeapon::GetMaxRateOfFire() const {
    return StatsAt(MaxLevel).firerate * _modifierHolder.FireRateMultiplier;
}
float UserWeapon::GetMaxAccuracy() const {
    return StatsAt(MaxLevel).accuracy;
}
float UserWeapon::GetMaxReloadSpeed() const {
    return StatsAt(MaxLevel).reload;
}

namespace {
int NextLevel(int level) {
    // Level 12 gives 13 and level 13 stays 13, where the next stats equal the current ones.
    return std::min(level + 1, MaxLevel);
}
}  // namespace

float UserWeapon::GetNextDamage() const {
    return StatsAt(NextLevel(RuleLevel())).damage * _modifierHolder.DamageMultiplier;
}
float UserWeapon::GetNextAccuracy() const {
    return StatsAt(NextLevel(RuleLevel())).accuracy;
}
float UserWeapon::GetNextRange() const {
    return StatsAt(NextLevel(RuleLevel())).range * _modifierHolder.RangeMultiplier;
}
float UserWeapon::GetNextReloadSpeed() const {
    return StatsAt(NextLevel(RuleLevel())).reload;
}
float UserWeapon::GetNextRateOfFire() const {
    return StatsAt(NextLevel(RuleLevel())).firerate * _modifierHolder.FireRateMultiplier;
}

float UserWeapon::GetCostCube() const {
    // A Common weapon at level 1 asks for level 2, entry 1: 50 cubes here and 2 shards below. At
    // level 13 the last entry is returned again, not 0.
    return static_cast<float>(
        RarityProcessor::GetUpgradeCost(static_cast<Shared::ShardRarity>(GetRarity()), NextLevel(RuleLevel()))
            .first);
}
float UserWeapon::GetCostShard() const {
    return static_cast<float>(
        RarityProcessor::GetUpgradeCost(static_cast<Shared::ShardRarity>(GetRarity()), NextLevel(RuleLevel()))
            .second);
}

}  // namespace Corvel::Entities
