#pragma once

// The rules of one weapon rarity: the cube and shard cost of each upgrade (13 entries) and the
// factor by which each stat grows per level.

#include <array>
#include <utility>

#include "Shared/ItemAttributes.h"
#include "Shared/ShardRarity.h"

namespace Corvel::Entities::WeaponProcessor {

// The base sets the Common cube table, a shard table that every rule replaces, and the factors 1.1
// (damage, range) and 0.9 (accuracy, fire rate, reload); each rule's constructor then overwrites what
// its rarity changes.
class RarityProcess {
public:
    static constexpr int CostEntries = 13;
    using CostTable = std::array<int, CostEntries>;

    virtual ~RarityProcess() = default;

    virtual Shared::ShardRarity processName() const = 0;
    // Part of the rule contract; no rule does anything here and nothing calls it.
    virtual void Execute() = 0;
    // (cube cost, shard cost) of entry n - 1; n is 1 to 13 (n outside that range is clamped).
    virtual std::pair<int, int> GetUpgradeCost(int level) const;
    // The catalogue stats grown to `level` (nothing grows at level 1 or below); accuracy comes back
    // as 1 minus the grown catalogue value and rarity as 3. The input is not changed.
    // Stats are grown in single precision, one multiplication per level and stat, so a weapon's stats
    // at a level are the product of rounded steps, the same on every machine.
    virtual Shared::ItemAttributes GetStatsAtLevel(int level, const Shared::ItemAttributes& stats) const;

    CostTable m_cost{1, 50, 200, 500, 1500, 4000, 10000, 20000, 40000, 80000, 200000, 500000, 1000000};
    CostTable m_costShard{1, 25, 50, 50, 75, 80, 100, 100, 100, 100, 200, 250, 200};
    float m_dmgMultiplie = 1.1f;
    float m_accMultiplier = 0.9f;
    float m_frMultiplier = 0.9f;
    float m_reloadMultiplier = 0.9f;
    float m_rangeMultiplier = 1.1f;
};

}  // namespace Corvel::Entities::WeaponProcessor
