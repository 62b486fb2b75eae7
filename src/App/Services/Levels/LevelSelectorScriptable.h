#pragma once

// The level catalogue, and an installer asset at once: the worlds in play order with their levels,
// and the level selector's switches.

#include <vector>

#include "App/Services/Levels/WorldProperties.h"
#include "platform/di/Container.h"
#include "platform/engine/AssetSystem.h"
#include "platform/json/Describe.h"

// The level repository receives the whole asset and numbers the levels across the worlds from 0.
// Loaded as the asset type "LevelSelectorScriptable" (RegisterAssetTypes). In the global namespace,
// as the asset type has always been.
class LevelSelectorScriptable {
public:
    using WorldProperties = Corvel::App::Services::Levels::WorldProperties;
    static constexpr const char* AssetTypeName = "LevelSelectorScriptable";

    // Registers the catalogue and mission-object asset types with the asset system (once).
    static void RegisterAssetTypes(platform::engine::AssetSystem& assets);

    std::vector<WorldProperties> LevelSelectorData;
    bool AllowMagicUnlock = true;  // the selector offers the advertisement that unlocks every level
    bool UnlockAllLevels = false;  // every level counts as unlocked
    int LevelDivision = 12;        // the band size by which the selector picks a difficulty

    // Binds the world array (std::vector<WorldProperties>) in `container`.
    // Installed into a container, it binds its world array as one instance (the asset's own, borrowed:
    // the asset outlives the container).
    void InstallBindings(platform::di::Container& container);
};

template <>
constexpr auto platform::json::Describe<LevelSelectorScriptable>() {
    return platform::json::Record(
        "LevelSelectorScriptable",
        platform::json::Field("LevelSelectorData", &LevelSelectorScriptable::LevelSelectorData),
        platform::json::Field("AllowMagicUnlock", &LevelSelectorScriptable::AllowMagicUnlock),
        platform::json::Field("UnlockAllLevels", &LevelSelectorScriptable::UnlockAllLevels),
        platform::json::Field("LevelDivision", &LevelSelectorScriptable::LevelDivision));
}
