#pragma once

// The application installer: a component of the first scene that fills the application-wide
// container once for the whole run (see the engine's ApplicationInstaller).

#include <memory>
#include <string>

#include "App/Services/Audio/AudioManager.h"
#include "platform/engine/ApplicationInstaller.h"
#include "platform/engine/AssetReference.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/RectTransform.h"

namespace Corvel::Root::Installers {

// Its authored fields name the configuration assets (addresses in the asset catalogue, loaded at once
// when it installs) and the audio manager of the application's object; the program's own parts come
// from the world's HostServices.
class AppInstaller final : public platform::engine::ApplicationInstaller {
public:
    static constexpr const char* DefaultLinkToPaidVersion = "https://corvel.example/full-edition";

    // Authored in the scene.
    platform::engine::ObjectRef<platform::ui::RectTransform> _dialogContainer;  // bound under DialogParent
    platform::engine::AssetReference _sfxAudioLibrary;
    platform::engine::AssetReference _musicLibrary;
    platform::engine::ObjectRef<App::Services::Audio::AudioManager> _audioManager;
    platform::engine::AssetReference _adConfiguration;
    platform::engine::AssetReference _offerwallConfiguration;
    platform::engine::AssetReference _iapConfiguration;
    platform::engine::AssetReference _analyticConfiguration;
    platform::engine::AssetReference _leaderboardsConfiguration;
    platform::engine::AssetReference _iconLibrary;
    platform::engine::AssetReference _weaponModifierLibrary;
    platform::engine::AssetReference _powerUpsLibrary;
    platform::engine::AssetReference _notificationConfigurationObject;
    platform::engine::AssetReference _levelSelectorScriptable;
    // Developer setting: binds the cheats (CheatCode). Off in shipped content.
    bool _developerCheats = false;

    // Binding order: the paid-edition link (id LinkToPaidVersion, made on first request), the services,
    // input, audio, analytics, internet, leaderboards, rate-us, purchases, ads, offerwall, icons,
    // transitions, power-ups, the player, levels, loading, splash and notifications sub-installers, then
    // Initialization (the windows of every scene, the preload, the start-up sequence last). A missing
    // part or asset is a ContentError naming it; nothing is half bound.
    void InstallBindings(platform::di::Container& application) override;
    // Forwards the application's pause and resume to the ad-mediation SDK.
    void OnApplicationPause(bool paused) override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<AppInstaller>& f);

private:
    void Initialization(platform::di::Container& c);
    template <class T>
    std::shared_ptr<T> Load(const platform::engine::AssetReference& reference, const char* field);
};

}  // namespace Corvel::Root::Installers
