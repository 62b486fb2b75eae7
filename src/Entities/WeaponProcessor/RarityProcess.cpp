/*
 * Turns a level into upgrade costs and grown stats, using the tables and factors that the concrete
 * rule's constructor has set.
 */
#include "Entities/WeaponProcessor/RarityProcess.h"

#include <algorithm>

namespace Corvel::Entities::WeaponProcessor {

std::pair<int, int> RarityProcess::GetUpgradeCost(int level) const {
    // Level 0 reads entry 0 and level 20 entry 12, so the index stays inside both tables.
    const auto entry = static_cast<std::size_t>(std::clamp(level, 1, CostEntries) - 1);
    return {m_cost[entry], m_costShard[entry]};
}

Shared::ItemAttributes RarityProcess::GetStatsAtLevel(int level, const Shared::ItemAttributes& stats) const {
    float damage = stats.damage;
    float accuracy = stats.accuracy;
    float range = stats.range;
    float fireRate = stats.firerate;
    float reload = stats.reload;
    // Level 3 multiplies twice: damage 10 at factor 1.1 becomes about 12.1.
    for (int step = 1; step < level; ++step) {
        damage *= m_dmgMultiplie;
        accuracy *= m_accMultiplier;
        fireRate *= m_frMultiplier;
        reload *= m_reloadMultiplier;
        range *= m_rangeMultiplier;
    }
    // Catalogue accuracy 0.5 at level 2 and factor 0.9 returns 1 - 0.45 = 0.55. Never feed a
    // result back in as catalogue stats: accuracy is inverted and rarity is fixed.
    return Shared::ItemAttributes(damage, 1.0f - accuracy, range, fireRate, 3, reload, stats.category,
                                  stats.pricew, stats.pricem1, stats.pricem2, stats.pricem3, stats.display,
                                  stats.currency);
}

}  // namespace Corvel::Entities::WeaponProcessor
