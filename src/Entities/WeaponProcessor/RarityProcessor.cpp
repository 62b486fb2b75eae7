/*
 * Keeps one rule object per rarity in a static map and forwards stat and cost requests to the
 * matching one. The map is filled on the first lookup, so callers need no setup call. An unknown
 * rarity is reported through the optional log and served by the Common rule.
 */
#include "Entities/WeaponProcessor/RarityProcessor.h"

#include <stdexcept>

#include "Entities/WeaponProcessor/CommonProcess.h"
#include "Entities/WeaponProcessor/EpicProcess.h"
#include "Entities/WeaponProcessor/LegendaryProcess.h"
#include "Entities/WeaponProcessor/RareProcess.h"

namespace Corvel::Entities::WeaponProcessor {

// Owns the rules; references returned by Rule end when Initialize clears the map.
std::map<Shared::ShardRarity, std::unique_ptr<RarityProcess>> RarityProcessor::m_links;
bool RarityProcessor::m_initialized = false;
std::function<void(const std::string&)> RarityProcessor::m_fallbackLog;

namespace {

void AddRule(std::map<Shared::ShardRarity, std::unique_ptr<RarityProcess>>& links,
             std::unique_ptr<RarityProcess> rule) {
    // Read before the move, since the rule pointer can no longer be used for the error text
    // afterwards.
    const Shared::ShardRarity key = rule->processName();
    if (!links.emplace(key, std::move(rule)).second)
        throw std::logic_error("a second rarity rule for rarity " + std::to_string(static_cast<int>(key)));
}

}  // namespace

void RarityProcessor::Initialize() {
    // Makes a repeated call possible; with the old entries left in, adding Common again would
    // throw.
    m_links.clear();
    AddRule(m_links, std::make_unique<CommonProcess>());
    AddRule(m_links, std::make_unique<RareProcess>());
    AddRule(m_links, std::make_unique<EpicProcess>());
    AddRule(m_links, std::make_unique<LegendaryProcess>());
    // Set last, so if adding a rule throws, the next lookup builds the map again.
    m_initialized = true;
}

const RarityProcess& RarityProcessor::Rule(Shared::ShardRarity instruction) {
    if (!m_initialized) Initialize();
    const auto found = m_links.find(instruction);
    if (found != m_links.end()) return *found->second;
    ReportFallback("No rarity rule for rarity " + std::to_string(static_cast<int>(instruction)) +
                   "; the Common rule is used");
    // Relies on Common being registered; without it, at() throws std::out_of_range.
    return *m_links.at(Shared::ShardRarity::Common);
}

Shared::ItemAttributes RarityProcessor::GetStatsAtLevel(Shared::ShardRarity instruction, int level,
                                                        const Shared::ItemAttributes& stats) {
    return Rule(instruction).GetStatsAtLevel(level, stats);
}

std::pair<int, int> RarityProcessor::GetUpgradeCost(Shared::ShardRarity instruction, int level) {
    return Rule(instruction).GetUpgradeCost(level);
}

void RarityProcessor::SetFallbackLog(std::function<void(const std::string&)> log) {
    // An empty function turns reporting off.
    m_fallbackLog = std::move(log);
}

void RarityProcessor::ReportFallback(const std::string& message) {
    if (m_fallbackLog) m_fallbackLog(message);
}

}  // namespace Corvel::Entities::WeaponProcessor
