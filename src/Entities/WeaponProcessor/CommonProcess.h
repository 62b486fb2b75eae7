/*
 * Supplies the Common factors and shard costs; the cube costs stay those of the base class.
 */
#pragma once

#include "Entities/WeaponProcessor/RarityProcess.h"

namespace Corvel::Entities::WeaponProcessor {

// The rules of Common weapons.
class CommonProcess final : public RarityProcess {
public:
    CommonProcess() {
        m_dmgMultiplie = 1.1f;
        m_rangeMultiplier = 1.1f;
        m_accMultiplier = 0.9f;
        m_frMultiplier = 0.9f;
        m_reloadMultiplier = 0.9f;
        // Indexed by target level minus 1: reaching level 2 costs 2 shards, level 13 costs 5000.
        m_costShard = {0, 2, 4, 10, 20, 50, 100, 200, 400, 800, 1000, 2000, 5000};
    }
    Shared::ShardRarity processName() const override { return Shared::ShardRarity::Common; }
    void Execute() override {}
};

}  // namespace Corvel::Entities::WeaponProcessor
