/*
 * Answers questions about the title's data by fetching a typed record and picking one member out
 * of it. The class keeps no copy between calls, so a caller gets what the gateway holds at that
 * moment. Version numbers and lists are also written to the debug log, while the per-enemy lookups
 * scan the balance table and log nothing.
 */
#include "App/DataAccess/TitleRepository.h"

#include <string>

#include "App/Services/Server/Gateway/Records/EnemyBalance.h"
#include "App/Services/Server/Gateway/Records/IAPWindow.h"
#include "App/Services/Server/Gateway/Records/InitialWeapons.h"
#include "App/Services/Server/Gateway/Records/LevelOrder.h"
#include "App/Services/Server/Gateway/Records/VersionData.h"
#include "Shared/Helpers.h"

namespace Corvel::App::DataAccess {

namespace gw = Services::Server::Gateway;

namespace {
std::string Joined(const std::vector<std::string>& list) {
    std::string text;
    // The separator depends on the text so far, not on the position: "a", "b" gives "a, b", but an
    // empty first entry leaves no comma behind.
    for (const auto& entry : list)
        text += (text.empty() ? "" : ", ") + entry;
    return text;
}
}  // namespace

int TitleRepository::GetVersion() {
    const int version = _titleDataGateway.Get<gw::VersionData>().version;
    _debugService.Log("Version: " + std::to_string(version));
    return version;
}

int TitleRepository::GetMinBVC() {
    const int minBVC = _titleDataGateway.Get<gw::VersionData>().minBVC;
    _debugService.Log("MinBVC: " + std::to_string(minBVC));
    return minBVC;
}

std::vector<std::string> TitleRepository::GetInitialWeapons() {
    // The list is optional in the record; an absent one becomes an empty list here, so callers
    // need no separate check.
    auto weapons = _titleDataGateway.Get<gw::InitialWeapons>().weapons.value_or(std::vector<std::string>{});
    _debugService.Log("InitialWeapons: " + Joined(weapons));
    return weapons;
}

std::vector<std::string> TitleRepository::GetLevelOrder() {
    auto levels = _titleDataGateway.Get<gw::LevelOrder>().levels.value_or(std::vector<std::string>{});
    _debugService.Log("LevelOrder: " + Joined(levels));
    return levels;
}

std::vector<int> TitleRepository::GetWindow() {
    auto window = _titleDataGateway.Get<gw::IAPWindow>().Window.value_or(std::vector<int>{});
    std::vector<std::string> weights;
    // Joined takes strings, so the numbers are turned into text for the log alone; the caller
    // still gets the integers.
    for (const int weight : window)
        weights.push_back(std::to_string(weight));
    _debugService.Log("LevelOrder: " + Joined(weights));  // the promotion weights, under the log's old label
    return window;
}

int TitleRepository::GetDamage(std::string_view id) {
    // The record stays in a local so that the list walked below lives until the return.
    const auto balance = _titleDataGateway.Get<gw::EnemyBalance>();
    if (balance.enemies) {
        // The first entry with the id wins if the table holds duplicates. A result of 0 can also
        // come from a listed enemy whose damage is 0.
        for (const auto& enemy : *balance.enemies)
            if (enemy.id == id) return enemy.damage;
    }
    return 0;
}

int TitleRepository::GetHealth(std::string_view id) {
    const auto balance = _titleDataGateway.Get<gw::EnemyBalance>();
    if (balance.enemies) {
        for (const auto& enemy : *balance.enemies)
            if (enemy.id == id) return enemy.health;
    }
    return 0;
}

}  // namespace Corvel::App::DataAccess
