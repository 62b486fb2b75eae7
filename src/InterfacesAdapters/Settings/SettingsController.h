#pragma once

// Carries out the settings window's commands (subscribed when made, for the life of the
// application).

#include <vector>

#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Domain/Services/Audio/IAudioService.h"
#include "Domain/Services/Debug/IDebugService.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "Domain/UseCases/Ads/IAdService.h"
#include "InterfacesAdapters/Settings/SettingsViewModel.h"
#include "Shared/InjectionReferences.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"
#include "platform/reactive/Disposable.h"
#include "platform/sdk/ReviewOperation.h"

namespace platform::sdk {
class ReviewClient;
}

namespace Corvel::InterfacesAdapters::Settings {

// Values the player sends are stored as they come. Main thread only.
class SettingsController final {
public:
    SettingsController(SettingsViewModel& viewModel,
                       Domain::Services::WindowService::IWindowService& windowService,
                       Domain::Services::Audio::IAudioService& audioService,
                       Domain::DataAccess::ILocalDataAccess& localDataAccess,
                       Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
                       Domain::UseCases::Ads::IAdService& adService,
                       Domain::Services::Debug::IDebugService& debugService,
                       platform::sdk::ReviewClient& reviewManager);

private:
    void Close();
    void MuteMusic(bool on);
    void MuteSFX(bool on);
    void SetCamera(bool legacy);
    void SetAimSensitivity(float value);
    void SetMovementSensitivity(float value);
    void SetFov(float value);
    // Visual effects and performance mode exclude each other one way (switching one on switches the other
    // off; switching one off never switches the other on).
    void VisualEffects(bool on);
    void PerformanceMode(bool on);
    // Rewrites the stored defaults and applies the audio switches through the audio service, so what the
    // window shows is what plays.
    void ResetSettings();
    // Switches both visual settings on.
    void ResetSettingsAdvance();
    void PrivacyPolicy();
    void OpenGDPR();
    // The review prompt runs on its own, polled once a frame; its failures only reach the log.
    platform::async::Task<> RateUs();
    void LogReviewError(platform::sdk::ReviewErrorCode code);

    SettingsViewModel& _viewModel;
    Domain::Services::WindowService::IWindowService& _windowService;
    Domain::Services::Audio::IAudioService& _audioService;
    Domain::DataAccess::ILocalDataAccess& _localDataAccess;
    [[maybe_unused]] Domain::Services::EventDispatcher::IEventDispatcherService& _eventDispatcherService;
    Domain::UseCases::Ads::IAdService& _adService;
    Domain::Services::Debug::IDebugService& _debugService;
    platform::sdk::ReviewClient& _reviewManager;
    bool _hasReviewInfo = false;
    platform::sdk::ReviewInfo _playReviewInfo;
    std::vector<platform::reactive::Disposable> _disposables;
};

}  // namespace Corvel::InterfacesAdapters::Settings

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Settings::SettingsController> {
    using Args =
        platform::di::Args<Corvel::InterfacesAdapters::Settings::SettingsViewModel,
                           Corvel::Domain::Services::WindowService::IWindowService,
                           platform::di::Id<Corvel::Domain::Services::Audio::IAudioService,
                                            Corvel::Shared::InjectionReferences::AudioService>,
                           Corvel::Domain::DataAccess::ILocalDataAccess,
                           Corvel::Domain::Services::EventDispatcher::IEventDispatcherService,
                           Corvel::Domain::UseCases::Ads::IAdService,
                           Corvel::Domain::Services::Debug::IDebugService, platform::sdk::ReviewClient>;
};
