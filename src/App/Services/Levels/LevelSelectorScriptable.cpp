/*
 * Makes the catalogue loadable as an asset and offers its world list to a container.
 */
#include "App/Services/Levels/LevelSelectorScriptable.h"

#include "App/SystemUtilities/DataAsset.h"

void LevelSelectorScriptable::RegisterAssetTypes(platform::engine::AssetSystem& assets) {
    Corvel::SystemUtilities::RegisterDataAsset<LevelSelectorScriptable>(assets, AssetTypeName);
    // Levels refer to mission objects, so that type is registered along with the catalogue.
    Corvel::SystemUtilities::RegisterDataAsset<Corvel::App::Services::MissionSystem::MissionObject>(
        assets, Corvel::App::Services::MissionSystem::MissionObject::AssetTypeName);
}

void LevelSelectorScriptable::InstallBindings(platform::di::Container& container) {
    container.Bind<std::vector<WorldProperties>>().FromInstance(LevelSelectorData);
}
