/*
 * Supplies the Epic growth factors and both upgrade cost tables, replacing the base values.
 */
#pragma once

#include "Entities/WeaponProcessor/RarityProcess.h"

namespace Corvel::Entities::WeaponProcessor {

// The rules of Epic weapons.
class EpicProcess final : public RarityProcess {
public:
    EpicProcess() {
        m_dmgMultiplie = 1.13f;
        m_rangeMultiplier = 1.13f;
        m_accMultiplier = 0.87f;
        m_frMultiplier = 0.87f;
        m_reloadMultiplier = 0.87f;
        m_cost = {0, 50, 200, 500, 1500, 4000, 10000, 20000, 40000, 80000, 200000, 500000, 1000000};
        // Shard costs don't rise throughout: level 6 costs 50, level 7 costs 2. A shorter list
        // would still compile and fill the end with zeros.
        m_costShard = {0, 2, 4, 10, 20, 50, 2, 4, 10, 20, 50, 100, 200};
    }
    Shared::ShardRarity processName() const override { return Shared::ShardRarity::Epic; }
    void Execute() override {}
};

}  // namespace Corvel::Entities::WeaponProcessor
