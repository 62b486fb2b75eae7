/*
 * Registers each kind of content asset with the asset system it is given. The libraries and the
 * level selector do so through their own static RegisterAssetTypes, while the plain configuration
 * objects go through RegisterDataAsset with a type name supplied here. Nothing is kept between
 * calls, so a second asset system needs a call of its own.
 */
#include "App/Services/ContentAssetTypes.h"

#include "App/Services/Achievements/AchievementsProperties.h"
#include "App/Services/Ads/AdConfigurationObject.h"
#include "App/Services/Analytic/AnalyticConfigurationObject.h"
#include "App/Services/Audio/MusicLibrary.h"
#include "App/Services/Audio/SFXAudioLibrary.h"
#include "App/Services/IAP/IAPConfigurationObject.h"
#include "App/Services/Icon/IconLibrary.h"
#include "App/Services/Leaderboards/LeaderboardsConfigurationObject.h"
#include "App/Services/Levels/LevelSelectorScriptable.h"
#include "App/Services/Links/LinkAddresses.h"
#include "App/Services/Offerwalls/OfferwallConfigurationObject.h"
#include "App/Services/PowerUps/PowerUpsLibrary.h"
#include "App/Services/PushNotifications/NotificationConfigurationObject.h"
#include "App/Services/WeaponModifier/WeaponModifierLibrary.h"
#include "App/SystemUtilities/DataAsset.h"

namespace Corvel::App::Services {

void RegisterContentAssetTypes(platform::engine::AssetSystem& assets) {
    using SystemUtilities::RegisterDataAsset;
    Icon::IconLibrary::RegisterAssetTypes(assets);
    PowerUps::PowerUpsLibrary::RegisterAssetTypes(assets);
    WeaponModifier::WeaponModifierLibrary::RegisterAssetTypes(assets);
    // Written without a nested namespace, unlike its neighbours: lookup finds this class in the
    // current namespace or an enclosing one.
    LevelSelectorScriptable::RegisterAssetTypes(assets);
    // Sound effects and music have the same shape but are separate types, so each is registered on
    // its own; AudioService takes one of each.
    Audio::SFXAudioLibrary::RegisterAssetTypes(assets);
    Audio::MusicLibrary::RegisterAssetTypes(assets);
    // The compiler does not tie the string to the class: renaming the class leaves the registered
    // name as it was, and editing the string changes that name alone.
    RegisterDataAsset<Ads::AdConfigurationObject>(assets, "AdConfigurationObject");
    RegisterDataAsset<Offerwalls::OfferwallConfigurationObject>(assets, "OfferwallConfigurationObject");
    RegisterDataAsset<IAP::IAPConfigurationObject>(assets, "IAPConfigurationObject");
    RegisterDataAsset<Analytic::AnalyticConfigurationObject>(assets, "AnalyticConfigurationObject");
    RegisterDataAsset<PushNotifications::NotificationConfigurationObject>(assets,
                                                                          "NotificationConfigurationObject");
    RegisterDataAsset<Links::LinkAddresses>(assets, "LinkAddresses");
    RegisterDataAsset<Leaderboards::LeaderboardsConfigurationObject>(assets,
                                                                     "LeaderboardsConfigurationObject");
    RegisterDataAsset<Achievements::AchievementsProperties>(assets, "AchievementsProperties");
}

}  // namespace Corvel::App::Services
