#pragma once

// The process-wide registry of the four rarity rules, filled on the first stat or cost query and
// never refreshed. The catalogue's integer rarity is the key. A rarity without a rule (a catalogue
// value outside 0 to 3) is served by the Common rule, and the fallback is reported through the
// fallback log (none by default), so bad catalogue data is seen but never breaks the store.
//
// Threading: filled and read on the main loop's thread; the filled registry is only read.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Entities/WeaponProcessor/RarityProcess.h"
#include "Shared/ItemAttributes.h"
#include "Shared/ShardRarity.h"

namespace Corvel::Entities::WeaponProcessor {

class RarityProcessor {
public:
    RarityProcessor() = delete;

    // Empties the registry and adds one instance of each rule; a second rule for one rarity raises
    // std::logic_error and leaves the registry unfilled (the next query tries again).
    static void Initialize();
    static Shared::ItemAttributes GetStatsAtLevel(Shared::ShardRarity instruction, int level,
                                                  const Shared::ItemAttributes& stats);
    // (cube cost, shard cost) of the upgrade numbered `level` (1 to 13).
    static std::pair<int, int> GetUpgradeCost(Shared::ShardRarity instruction, int level);

    // Where the fallbacks for undefined inputs are reported; an empty function reports nothing.
    static void SetFallbackLog(std::function<void(const std::string&)> log);
    static void ReportFallback(const std::string& message);

private:
    static const RarityProcess& Rule(Shared::ShardRarity instruction);

    static std::map<Shared::ShardRarity, std::unique_ptr<RarityProcess>> m_links;
    static bool m_initialized;
    static std::function<void(const std::string&)> m_fallbackLog;
};

}  // namespace Corvel::Entities::WeaponProcessor
