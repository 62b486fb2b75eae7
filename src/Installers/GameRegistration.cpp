/*
 * Fills a world's component registry, animator state behaviours and asset system with the types
 * that content refers to by name. RegisterGameTypes is the way in: it runs the platform's list,
 * the game's list kept here and then the lists of the other registration functions, all against
 * the one world it is given. The helpers keep no state of their own. GameSession calls it after
 * making the world and before asking for the first scene, because the scene's components are
 * looked up among the types registered by then.
 */
#include "Installers/GameRegistration.h"

#include "App/Services/Audio/AudioManager.h"
#include "App/Services/Audio/AudioManagerProxy.h"
#include "App/Services/ContentAssetTypes.h"
#include "Installers/AppInstaller.h"
#include "Installers/MainMenuInstaller.h"
#include "Installers/Registration/RegisterAiComponents.h"
#include "Installers/Registration/RegisterDungeonComponents.h"
#include "Installers/Registration/RegisterLevelComponents.h"
#include "Installers/Registration/RegisterMonetizationComponents.h"
#include "Installers/Registration/RegisterPlayerComponents.h"
#include "Installers/Registration/RegisterProgressionComponents.h"
#include "Installers/Registration/RegisterStoreComponents.h"
#include "Root/Audio/SceneMusic.h"
#include "Root/Audio/TriggerMusic.h"
#include "Root/GlobalObject.h"
#include "Root/Utils/LinkData.h"
#include "View/UI/Ads/PowerUpAdView.h"
#include "View/UI/Ads/SaveMeView.h"
#include "View/UI/Currency/CurrencyView.h"
#include "View/UI/Footer/FooterView.h"
#include "View/UI/HomeScreen/HomeScreenView.h"
#include "View/UI/HomeScreen/HomeScreenViewSimple.h"
#include "View/UI/IAP/IAPView.h"
#include "View/UI/IAP/IAPWeaponPromoView.h"
#include "View/UI/Loading/LevelLoadingView.h"
#include "View/UI/Loading/LoadingView.h"
#include "View/UI/NoInternet/NoInternetView.h"
#include "View/UI/Privacy/PrivacyView.h"
#include "View/UI/Settings/SettingsCamera.h"
#include "View/UI/Settings/SettingsGlobalVolume.h"
#include "View/UI/Settings/SettingsView.h"
#include "View/UI/Splash/SplashView.h"
#include "View/UI/ToolBar/ToolBarView.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/animation/AnimatorSystem.h"
#include "platform/audio/RegisterAudioComponents.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/input/InputComponents.h"
#include "platform/nav/NavComponents.h"
#include "platform/npcai/NpcComponents.h"
#include "platform/particles/ParticleComponents.h"
#include "platform/physics/ParticleCollisionProbe.h"
#include "platform/physics/Registration.h"
#include "platform/render/RenderComponents.h"
#include "platform/ui/UiComponents.h"

namespace Corvel::Root::Installers {

namespace {

// Each platform module keeps its own list and adds it to the shared registry. A component added to
// one of these modules' lists needs no change here, while a new module needs a call of its own.
void RegisterPlatformComponents(platform::engine::ComponentRegistry& r) {
    platform::ui::RegisterUiComponents(r);
    platform::audio::RegisterAudioComponents(r);
    platform::input::RegisterInputComponents(r);
    platform::physics::RegisterPhysicsComponents(r);
    platform::nav::RegisterNavComponents(r);
    platform::npcai::RegisterNpcComponents(r);
    platform::animation::RegisterAnimationComponents(r);
    platform::render::RegisterRenderComponents(r);
    platform::particles::RegisterParticleComponents(r);
}

// The string is what scenes and prefabs hold, not the C++ name: ui::Ads::SaveMeView is
// "SaveMeView" to them. A class can be renamed or moved to another namespace as long as its string
// stays, but a changed string no longer matches content written with the old one. The namespace is
// left out, so two classes with the same short name would ask for the same string.
void RegisterGameComponents(platform::engine::ComponentRegistry& r) {
    r.Register<AppInstaller>("AppInstaller");
    r.Register<MainMenuInstaller>("MainMenuInstaller");
    r.Register<GlobalObject>("GlobalObject");
    r.Register<Brellin::Links::LinkData>("LinkData");
    r.Register<App::Services::Audio::AudioManager>("AudioManager");
    r.Register<App::Services::Audio::AudioManagerProxy>("AudioManagerProxy");
    r.Register<Audio::SceneMusic>("SceneMusic");
    r.Register<Audio::TriggerMusic>("TriggerMusic");

    namespace ui = View::UI;
    r.Register<ui::Splash::SplashView>("SplashView");
    r.Register<ui::Loading::LoadingView>("LoadingView");
    r.Register<ui::Loading::LevelLoadingView>("LevelLoadingView");
    r.Register<ui::NoInternet::NoInternetView>("NoInternetView");
    r.Register<ui::Currency::CurrencyView>("CurrencyView");
    r.Register<ui::Settings::SettingsView>("SettingsView");
    r.Register<ui::Settings::SettingsCamera>("SettingsCamera");
    r.Register<ui::Settings::SettingsGlobalVolume>("SettingsGlobalVolume");
    r.Register<ui::HomeScreen::HomeScreenView>("HomeScreenView");
    r.Register<ui::HomeScreen::HomeScreenViewSimple>("HomeScreenViewSimple");
    r.Register<ui::ToolBar::ToolBarView>("ToolBarView");
    r.Register<ui::IAP::IAPView>("IAPView");
    r.Register<ui::IAP::IAPWeaponPromoView>("IAPWeaponPromoView");
    r.Register<ui::Ads::SaveMeView>("SaveMeView");
    // No include above bears this class's name, so its declaration arrives through another header
    // in the list; the same holds for FooterViewSimple below. Check both before removing an
    // include that looks unused.
    r.Register<ui::Ads::SaveMeThreeLivesView>("SaveMeThreeLivesView");
    r.Register<ui::Ads::PowerUpAdView>("PowerUpAdView");
    r.Register<ui::Footer::FooterView>("FooterView");
    r.Register<ui::Footer::FooterViewSimple>("FooterViewSimple");
    r.Register<ui::Privacy::PrivacyView>("PrivacyView");
}

// GameSession starts reading the asset catalogue only after this has run, so the asset types are
// already known when the first catalogue entries are loaded.
void RegisterAssetTypes(platform::engine::AssetSystem& assets) {
    App::Services::RegisterContentAssetTypes(assets);
    platform::animation::RegisterAnimationAssets(assets);
}

}  // namespace

void RegisterGameTypes(platform::engine::World& world) {
    RegisterPlatformComponents(world.Registry());
    RegisterGameComponents(world.Registry());
    RegisterPlayerComponents(world.Registry());
    // State behaviours belong to the animator system's own registry, not to the component
    // registry, so this call and the dungeon one below go through the world's AnimatorSystem
    // module.
    RegisterPlayerStateBehaviours(world.Module<platform::animation::AnimatorSystem>().StateBehaviours());
    RegisterLevelComponents(world.Registry());
    RegisterAiComponents(world.Registry());
    RegisterDungeonComponents(world.Registry());
    RegisterDungeonStateBehaviours(world.Module<platform::animation::AnimatorSystem>().StateBehaviours());
    RegisterStoreComponents(world.Registry());
    RegisterProgressionComponents(world.Registry());
    RegisterMonetizationComponents(world.Registry());
    RegisterAssetTypes(world.Assets());
    // Particle hits (fire, hazards, flames on the player) are rays on the world's physics scene.
    platform::physics::ParticleCollisionProbe::Attach(world);
}

}  // namespace Corvel::Root::Installers
