/*
 * Supplies the Legendary factors, the steepest of the four rarities, and both upgrade cost tables.
 */
#pragma once

#include "Entities/WeaponProcessor/RarityProcess.h"

namespace Corvel::Entities::WeaponProcessor {

// The rules of Legendary weapons.
class LegendaryProcess final : public RarityProcess {
public:
    LegendaryProcess() {
        m_dmgMultiplie = 1.145f;
        m_rangeMultiplier = 1.145f;
        m_accMultiplier = 0.855f;
        m_frMultiplier = 0.855f;
        m_reloadMultiplier = 0.855f;
        m_cost = {0, 50, 200, 500, 1500, 4000, 10000, 20000, 40000, 50000, 200000, 500000, 1000000};
        // The shard cost drops back to 2 at level 7 and again at level 10, so code must not assume
        // a rising table.
        m_costShard = {0, 2, 4, 10, 20, 50, 2, 4, 10, 2, 4, 10, 20};
    }
    Shared::ShardRarity processName() const override { return Shared::ShardRarity::Legendary; }
    void Execute() override {}
};

}  // namespace Corvel::Entities::WeaponProcessor
