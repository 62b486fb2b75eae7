#include "Installers/GameRegistration.h"

#include "App/Services/Audio/AudioManager.h"
#include "App/Services/Audio/AudioManagerProxy.h"
#include "App/Services/ContentAssetTypes.h"
#include "Installers/AppInstaller.h"
#include "Installers/MainMenuInstaller.h"
#include "platform/animation/AnimatorSystem.h"
#include "Installers/Registration/RegisterAiComponents.h"
#include "Installers/Registration/RegisterLevelComponents.h"
#include "Installers/Registration/RegisterMonetizationComponents.h"
#include "Installers/Registration/RegisterPlayerComponents.h"
#include "Installers/Registration/RegisterProgressionComponents.h"
#include "Installers/Registration/RegisterStoreComponents.h"
#include "Root/Audio/SceneMusic.h"
#include "Root/Audio/TriggerMusic.h"
#include "Root/GlobalObject.h"
#include "View/UI/Currency/CurrencyView.h"
#include "View/UI/Loading/LevelLoadingView.h"
#include "View/UI/Loading/LoadingView.h"
#include "View/UI/NoInternet/NoInternetView.h"
#include "View/UI/Privacy/PrivacyView.h"
#include "View/UI/Splash/SplashView.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/audio/RegisterAudioComponents.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/input/InputComponents.h"
#include "platform/nav/NavComponents.h"
#include "platform/npcai/NpcComponents.h"
#include "platform/particles/ParticleComponents.h"
#include "platform/physics/Registration.h"
#include "platform/render/RenderComponents.h"
#include "platform/ui/UiComponents.h"

namespace Corvel::Root::Installers {

namespace {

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

void RegisterGameComponents(platform::engine::ComponentRegistry& r) {
    r.Register<AppInstaller>("AppInstaller");
    r.Register<MainMenuInstaller>("MainMenuInstaller")
        .Field("_weaponBox", &MainMenuInstaller::_weaponBox)
        .Field("_weaponSlot", &MainMenuInstaller::_weaponSlot);
    r.Register<GlobalObject>("GlobalObject");
    r.Register<App::Services::Audio::AudioManager>("AudioManager")
        .Field("_musicVolume", &App::Services::Audio::AudioManager::_musicVolume)
        .Field("_fxVolume", &App::Services::Audio::AudioManager::_fxVolume);
    r.Register<App::Services::Audio::AudioManagerProxy>("AudioManagerProxy")
        .Field("clips", &App::Services::Audio::AudioManagerProxy::clips)
        .Method("PlayClip", &App::Services::Audio::AudioManagerProxy::PlayClip);
    r.Register<Audio::SceneMusic>("SceneMusic").Field("_name", &Audio::SceneMusic::_name);
    r.Register<Audio::TriggerMusic>("TriggerMusic").Field("_name", &Audio::TriggerMusic::_name);

    namespace ui = View::UI;
    r.Register<ui::Splash::SplashView>("SplashView")
        .Field("_splashScreenCanvasGroup", &ui::Splash::SplashView::_splashScreenCanvasGroup);
    r.Register<ui::Loading::LoadingView>("LoadingView")
        .Field("_progressBar", &ui::Loading::LoadingView::_progressBar)
        .Field("_progressText", &ui::Loading::LoadingView::_progressText)
        .Field("_textVersion", &ui::Loading::LoadingView::_textVersion)
        .Field("_textAllow", &ui::Loading::LoadingView::_textAllow)
        .Field("_buttonStart", &ui::Loading::LoadingView::_buttonStart)
        .Field("_loadingObject", &ui::Loading::LoadingView::_loadingObject)
        .Field("_textObject", &ui::Loading::LoadingView::_textObject)
        .Field("_gameVersion", &ui::Loading::LoadingView::_gameVersion);
    r.Register<ui::Loading::LevelLoadingView>("LevelLoadingView")
        .Field("_progressBar", &ui::Loading::LevelLoadingView::_progressBar);
    r.Register<ui::NoInternet::NoInternetView>("NoInternetView")
        .Field("_retryButton", &ui::NoInternet::NoInternetView::_retryButton)
        .Field("_exitButton", &ui::NoInternet::NoInternetView::_exitButton);
    r.Register<ui::Currency::CurrencyView>("CurrencyView")
        .Field("CurrencyName", &ui::Currency::CurrencyView::CurrencyName)
        .Field("_text", &ui::Currency::CurrencyView::_text);
    r.Register<ui::Privacy::PrivacyView>("PrivacyView").Field("_closeButton", &ui::Privacy::PrivacyView::_closeButton);
}

void RegisterAssetTypes(platform::engine::AssetSystem& assets) {
    App::Services::RegisterContentAssetTypes(assets);
    platform::animation::RegisterAnimationAssets(assets);
}

}  // namespace

void RegisterGameTypes(platform::engine::World& world) {
    RegisterPlatformComponents(world.Registry());
    RegisterGameComponents(world.Registry());
    RegisterPlayerComponents(world.Registry());
    RegisterPlayerStateBehaviours(world.Module<platform::animation::AnimatorSystem>().StateBehaviours());
    RegisterLevelComponents(world.Registry());
    RegisterAiComponents(world.Registry());
    RegisterStoreComponents(world.Registry());
    RegisterProgressionComponents(world.Registry());
    RegisterMonetizationComponents(world.Registry());
    RegisterAssetTypes(world.Assets());
}

}  // namespace Corvel::Root::Installers
