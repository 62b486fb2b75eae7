/*
 * Supplies the Rare growth factors and both upgrade cost tables, replacing the base values.
 */
#pragma once

#include "Entities/WeaponProcessor/RarityProcess.h"

namespace Corvel::Entities::WeaponProcessor {

// The rules of Rare weapons.
class RareProcess final : public RarityProcess {
public:
    RareProcess() {
        m_dmgMultiplie = 1.115f;
        m_rangeMultiplier = 1.115f;
        m_accMultiplier = 0.885f;
        m_frMultiplier = 0.885f;
        m_reloadMultiplier = 0.885f;
        m_cost = {0, 50, 200, 500, 1500, 4000, 4000, 20000, 40000, 80000, 200000, 500000, 1000000};
        // The second entry is 0, so going from level 1 to 2 takes 50 cubes and no shards; levels 6
        // and 7 both cost 4000 cubes.
        m_costShard = {0, 0, 2, 2, 4, 10, 20, 50, 100, 200, 400, 800, 1000};
    }
    Shared::ShardRarity processName() const override { return Shared::ShardRarity::Rare; }
    void Execute() override {}
};

}  // namespace Corvel::Entities::WeaponProcessor
