/*
 * Turns the authored asset references into one shared list of achievement data and binds it in the
 * container it is given. Loading is immediate and the list is bound after the last load, so a bad
 * reference throws before anything is bound.
 */
#include "Installers/AchievementsInstaller.h"

#include <memory>

#include "App/Services/Achievements/AchievementsDataService.h"
#include "App/SystemUtilities/DataAsset.h"
#include "platform/di/Container.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Errors.h"
#include "platform/engine/World.h"

void AchievementsInstaller::InstallBindings(platform::di::Container& container) {
    using Corvel::App::Services::Achievements::AchievementsProperties;
    auto list = std::make_shared<Corvel::App::Services::Achievements::AchievementsPropertiesList>();
    for (const auto& reference : AchievementsData) {
        auto asset =
            GetWorld().Assets().LoadAssetNow<Corvel::SystemUtilities::DataAsset<AchievementsProperties>>(
                reference.address);
        if (!asset)
            throw platform::engine::ContentError("AchievementsInstaller", "", "AchievementsInstaller",
                                                 "AchievementsData",
                                                 "'" + reference.address + "' is not an achievement asset");
        // The list keeps the authored order, and a reference authored twice is entered twice; with
        // no references at all an empty list is bound.
        list->assets.push_back(Corvel::SystemUtilities::DataOf(asset));
    }
    container.BindInstance(list);
}

void AchievementsInstaller::DescribeFields(platform::engine::ComponentTypeBuilder<AchievementsInstaller>& f) {
    f.Field("AchievementsData", &AchievementsInstaller::AchievementsData);
}
