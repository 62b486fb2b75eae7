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

template <>
struct platform::engine::FieldCodec<Corvel::View::PlayPassRelation> {
    static void Describe(platform::engine::RecordFields<Corvel::View::PlayPassRelation>& f) {
        using P = Corvel::View::PlayPassRelation;
        f.Field("id", &P::id)
            .Field("priceText", &P::priceText)
            .Field("priceTag", &P::priceTag)
            .Field("priceText2", &P::priceText2)
            .Field("priceTag2", &P::priceTag2)
            .Field("modifier", &P::modifier);
    }
};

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
    r.Register<Brellin::Links::LinkData>("LinkData").Field("useOrange", &Brellin::Links::LinkData::useOrange);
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
    r.Register<ui::Settings::SettingsView>("SettingsView")
        .Field("_backButton", &ui::Settings::SettingsView::_backButton)
        .Field("_privacyButton", &ui::Settings::SettingsView::_privacyButton)
        .Field("_rateButton", &ui::Settings::SettingsView::_rateButton)
        .Field("_resetButton", &ui::Settings::SettingsView::_resetButton)
        .Field("_resetAdvanceButton", &ui::Settings::SettingsView::_resetAdvanceButton)
        .Field("_gdprButton", &ui::Settings::SettingsView::_gdprButton)
        .Field("_aimSlider", &ui::Settings::SettingsView::_aimSlider)
        .Field("_aimText", &ui::Settings::SettingsView::_aimText)
        .Field("_moveSlider", &ui::Settings::SettingsView::_moveSlider)
        .Field("_moveText", &ui::Settings::SettingsView::_moveText)
        .Field("_fovSlider", &ui::Settings::SettingsView::_fovSlider)
        .Field("_fovText", &ui::Settings::SettingsView::_fovText)
        .Field("_advanceButton", &ui::Settings::SettingsView::_advanceButton)
        .Field("_advanceTitle", &ui::Settings::SettingsView::_advanceTitle)
        .Field("_normalPanel", &ui::Settings::SettingsView::_normalPanel)
        .Field("_advancePanel", &ui::Settings::SettingsView::_advancePanel)
        .Field("_performanceOnButton", &ui::Settings::SettingsView::_performanceOnButton)
        .Field("_performanceOffButton", &ui::Settings::SettingsView::_performanceOffButton)
        .Field("_visualEffectsOnButton", &ui::Settings::SettingsView::_visualEffectsOnButton)
        .Field("_visualEffectsOffButton", &ui::Settings::SettingsView::_visualEffectsOffButton)
        .Field("_fpsOnButton", &ui::Settings::SettingsView::_fpsOnButton)
        .Field("_fpsOffButton", &ui::Settings::SettingsView::_fpsOffButton)
        .Field("_versionText", &ui::Settings::SettingsView::_versionText)
        .Field("_loadingView", &ui::Settings::SettingsView::_loadingView);
    r.Register<ui::Settings::SettingsCamera>("SettingsCamera");
    r.Register<ui::Settings::SettingsGlobalVolume>("SettingsGlobalVolume");
    r.Register<ui::HomeScreen::HomeScreenView>("HomeScreenView")
        .Field("_leftColumn", &ui::HomeScreen::HomeScreenView::_leftColumn)
        .Field("_rightColumn", &ui::HomeScreen::HomeScreenView::_rightColumn);
    r.Register<ui::HomeScreen::HomeScreenViewSimple>("HomeScreenViewSimple")
        .Field("_middleMenu", &ui::HomeScreen::HomeScreenViewSimple::_middleMenu);
    r.Register<ui::ToolBar::ToolBarView>("ToolBarView")
        .Field("_settingsButton", &ui::ToolBar::ToolBarView::_settingsButton);
    {
        using ui::IAP::IAPView;
        auto f = r.Register<IAPView>("IAPView");
        f.Field("_purchaseButton1", &IAPView::_purchaseButton1)
            .Field("_purchaseButton2", &IAPView::_purchaseButton2)
            .Field("_purchaseButton3", &IAPView::_purchaseButton3)
            .Field("_purchaseButton4", &IAPView::_purchaseButton4)
            .Field("_purchaseButton5", &IAPView::_purchaseButton5)
            .Field("_closeButton", &IAPView::_closeButton)
            .Field("_restoreButton", &IAPView::_restoreButton)
            .Field("_id1", &IAPView::_id1)
            .Field("_id2", &IAPView::_id2)
            .Field("_id3", &IAPView::_id3)
            .Field("_id4", &IAPView::_id4)
            .Field("_id5", &IAPView::_id5)
            .Field("playPassRelations", &IAPView::playPassRelations);
    }
    {
        using ui::IAP::IAPWeaponPromoView;
        auto f = r.Register<IAPWeaponPromoView>("IAPWeaponPromoView");
        f.Field("_purchaseButton1", &IAPWeaponPromoView::_purchaseButton1)
            .Field("_close", &IAPWeaponPromoView::_close)
            .Field("_later", &IAPWeaponPromoView::_later)
            .Field("_id1", &IAPWeaponPromoView::_id1)
            .Field("_weaponID", &IAPWeaponPromoView::_weaponID)
            .Field("_windowID", &IAPWeaponPromoView::_windowID)
            .Field("_useTimer", &IAPWeaponPromoView::_useTimer)
            .Field("_timer", &IAPWeaponPromoView::_timer)
            .Field("_timerText", &IAPWeaponPromoView::_timerText)
            .Field("playPassRelations", &IAPWeaponPromoView::playPassRelations);
    }
    r.Register<ui::Ads::SaveMeView>("SaveMeView")
        .Field("_closeButton", &ui::Ads::SaveMeView::_closeButton)
        .Field("_showButton", &ui::Ads::SaveMeView::_showButton)
        .Field("_exitButton", &ui::Ads::SaveMeView::_exitButton)
        .Field("_text", &ui::Ads::SaveMeView::_text)
        .Field("_saveMeText", &ui::Ads::SaveMeView::_saveMeText)
        .Field("_saveMeImage", &ui::Ads::SaveMeView::_saveMeImage)
        .Field("_saveMeSprite", &ui::Ads::SaveMeView::_saveMeSprite)
        .Field("_timer", &ui::Ads::SaveMeView::_timer);
    r.Register<ui::Ads::SaveMeThreeLivesView>("SaveMeThreeLivesView")
        .Field("_closeButton", &ui::Ads::SaveMeThreeLivesView::_closeButton)
        .Field("_showButton", &ui::Ads::SaveMeThreeLivesView::_showButton)
        .Field("_exitButton", &ui::Ads::SaveMeThreeLivesView::_exitButton)
        .Field("_PurchaseGameButton", &ui::Ads::SaveMeThreeLivesView::_PurchaseGameButton)
        .Field("_text", &ui::Ads::SaveMeThreeLivesView::_text)
        .Field("_NoMoreText", &ui::Ads::SaveMeThreeLivesView::_NoMoreText)
        .Field("_timer", &ui::Ads::SaveMeThreeLivesView::_timer);
    r.Register<ui::Ads::PowerUpAdView>("PowerUpAdView")
        .Field("_buffWindow", &ui::Ads::PowerUpAdView::_buffWindow)
        .Field("_congratuationsWindow", &ui::Ads::PowerUpAdView::_congratuationsWindow)
        .Field("_viewAdButton", &ui::Ads::PowerUpAdView::_viewAdButton)
        .Field("_closeButton", &ui::Ads::PowerUpAdView::_closeButton)
        .Field("_closeButtonCongrats", &ui::Ads::PowerUpAdView::_closeButtonCongrats)
        .Field("_powerUpName", &ui::Ads::PowerUpAdView::_powerUpName)
        .Field("_powerUpIcons", &ui::Ads::PowerUpAdView::_powerUpIcons)
        .Method("ViewAd", &ui::Ads::PowerUpAdView::ViewAd);
    r.Register<ui::Footer::FooterView>("FooterView")
        .Field("_weaponStoreButton", &ui::Footer::FooterView::_weaponStoreButton)
        .Field("_homeButton", &ui::Footer::FooterView::_homeButton)
        .Field("_playButton", &ui::Footer::FooterView::_playButton)
        .Field("_discordButton", &ui::Footer::FooterView::_discordButton)
        .Field("_achievementsButton", &ui::Footer::FooterView::_achievementsButton)
        .Field("_weaponStorePressedSprite", &ui::Footer::FooterView::_weaponStorePressedSprite)
        .Field("_achievementsPressedSprite", &ui::Footer::FooterView::_achievementsPressedSprite)
        .Field("_callIAPPromo", &ui::Footer::FooterView::_callIAPPromo);
    r.Register<ui::Footer::FooterViewSimple>("FooterViewSimple")
        .Field("_playButton", &ui::Footer::FooterViewSimple::_playButton)
        .Field("_discordButton", &ui::Footer::FooterViewSimple::_discordButton)
        .Field("_weaponStoreButton", &ui::Footer::FooterViewSimple::_weaponStoreButton)
        .Field("_iapButton", &ui::Footer::FooterViewSimple::_iapButton)
        .Field("_quitButton", &ui::Footer::FooterViewSimple::_quitButton)
        .Field("_offerWallButton", &ui::Footer::FooterViewSimple::_offerWallButton)
        .Field("_callIAPPromo", &ui::Footer::FooterViewSimple::_callIAPPromo)
        .Field("_callDailyReward", &ui::Footer::FooterViewSimple::_callDailyReward);
    r.Register<ui::Privacy::PrivacyView>("PrivacyView")
        .Field("_closeButton", &ui::Privacy::PrivacyView::_closeButton);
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
