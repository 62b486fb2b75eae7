/*
 * Turns the settings window's commands into changes. The constructor subscribes a handler to each
 * command of the view model; a handler for a setting usually passes the value to the audio service
 * or the local store first and then writes the matching property, which is what the window shows.
 * Commands and properties are separate objects, so writing a property here does not run its
 * handler again. SettingsPresenter fills the same properties when the window is shown and awaits
 * the save when it is hidden.
 */
#include "InterfacesAdapters/Settings/SettingsController.h"

#include <string>

#include "InterfacesAdapters/Privacy/PrivacyPresenter.h"
#include "platform/async/Waits.h"
#include "platform/sdk/ReviewClient.h"

namespace Corvel::InterfacesAdapters::Settings {

namespace {
std::string BoolText(bool v) {
    return v ? "True" : "False";
}
}  // namespace

SettingsController::SettingsController(
    SettingsViewModel& viewModel, Domain::Services::WindowService::IWindowService& windowService,
    Domain::Services::Audio::IAudioService& audioService,
    Domain::DataAccess::ILocalDataAccess& localDataAccess,
    Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService,
    Domain::UseCases::Ads::IAdService& adService, Domain::Services::Debug::IDebugService& debugService,
    platform::sdk::ReviewClient& reviewManager)
    : _viewModel(viewModel),
      _windowService(windowService),
      _audioService(audioService),
      _localDataAccess(localDataAccess),
      _eventDispatcherService(eventDispatcherService),
      _adService(adService),
      _debugService(debugService),
      _reviewManager(reviewManager) {
    auto& vm = _viewModel;
    // The handlers capture this, so the controller must stay alive for as long as a command can
    // still fire. The returned handles are kept in _disposables together with the controller.
    _disposables.push_back(vm.BackButton->Subscribe([this] { Close(); }));
    _disposables.push_back(vm.MusicOn->Subscribe([this](bool v) { MuteMusic(v); }));
    _disposables.push_back(vm.SoundOn->Subscribe([this](bool v) { MuteSFX(v); }));
    _disposables.push_back(vm.LegacyMode->Subscribe([this](bool v) { SetCamera(v); }));
    _disposables.push_back(vm.SetAimSensitivity->Subscribe([this](float v) { SetAimSensitivity(v); }));
    _disposables.push_back(vm.SetMoveSensitivity->Subscribe([this](float v) { SetMovementSensitivity(v); }));
    _disposables.push_back(vm.SetFov->Subscribe([this](float v) { SetFov(v); }));
    _disposables.push_back(vm.VisualEffectsButton->Subscribe([this](bool v) { VisualEffects(v); }));
    _disposables.push_back(vm.PerformanceModeButton->Subscribe([this](bool v) { PerformanceMode(v); }));
    _disposables.push_back(vm.Reset->Subscribe([this] { ResetSettings(); }));
    _disposables.push_back(vm.ResetAdvance->Subscribe([this] { ResetSettingsAdvance(); }));
    _disposables.push_back(vm.PrivacyPolicy->Subscribe([this] { PrivacyPolicy(); }));
    _disposables.push_back(vm.GDPRPressed->Subscribe([this] { OpenGDPR(); }));
    // Nobody awaits this task. It goes on using the controller's members over later frames, so the
    // controller has to outlive the prompt.
    _disposables.push_back(vm.RateUs->Subscribe([this] { RateUs().Forget(); }));
}

void SettingsController::Close() {
    _windowService.CloseWindow();
}

// The flag is passed on uninverted: true from MusicOn reaches both the audio service and
// MusicValue as true. MuteSFX works the same way for sound.
void SettingsController::MuteMusic(bool on) {
    _audioService.MuteMusic(on);
    _viewModel.MusicValue->SetValue(on);
}

void SettingsController::MuteSFX(bool on) {
    _audioService.MuteSFX(on);
    _viewModel.SoundValue->SetValue(on);
}

void SettingsController::SetCamera(bool legacy) {
    _viewModel.LegacyCameraValue->SetValue(legacy);
}

// The store is written before the property, so if the write throws, the window keeps the old
// value. The movement and Fov setters keep the same order.
void SettingsController::SetAimSensitivity(float value) {
    _localDataAccess.SetAimSensitivity(value);
    _viewModel.AimSensitivity->SetValue(value);
}

void SettingsController::SetMovementSensitivity(float value) {
    _localDataAccess.SetMovementSensitivity(value);
    _viewModel.MoveSensitivity->SetValue(value);
}

void SettingsController::SetFov(float value) {
    _localDataAccess.SetFov(value);
    _viewModel.Fov->SetValue(value);
}

void SettingsController::VisualEffects(bool on) {
    _debugService.Log(std::string("VisualEffects ") + BoolText(on));
    _localDataAccess.SetVisualEffectSetting(on);
    _viewModel.VisualEffects->SetValue(on);
    // The other switch is looked up in the store, not in the view model. With performance mode
    // stored as on, switching effects on ends with effects true and performance false in both
    // places; switching effects off skips this block.
    if (on && _localDataAccess.GetPerformanceMode()) {
        _localDataAccess.SetPerformanceMode(false);
        _viewModel.PerformanceMode->SetValue(false);
    }
}

void SettingsController::PerformanceMode(bool on) {
    _debugService.Log(std::string("PerformanceMode ") + BoolText(on));
    _localDataAccess.SetPerformanceMode(on);
    _viewModel.PerformanceMode->SetValue(on);
    // Mirror of the block in VisualEffects. It writes the store and the property directly instead
    // of calling VisualEffects(false), so only the switch the player pressed is logged.
    if (on && _localDataAccess.GetVisualEffectSetting()) {
        _localDataAccess.SetVisualEffectSetting(false);
        _viewModel.VisualEffects->SetValue(false);
    }
}

void SettingsController::ResetSettings() {
    _localDataAccess.Reset();
    // The stored switches are on again: apply them, so that a channel muted before plays again,
    // as the window is about to show.
    _audioService.SetDefaults();
    // Read back from the audio service after its defaults are applied, so the switches show its
    // actual state. These start values are what is shown if a getter leaves its argument
    // untouched.
    bool music = true;
    bool sound = true;
    _audioService.GetMusicStatus(music);
    _viewModel.MusicValue->SetValue(music);
    _audioService.GetSFXStatus(sound);
    _viewModel.SoundValue->SetValue(sound);
    // Must come after Reset, so that the value read is the one stored by the reset.
    float fov = 0.0f;
    _localDataAccess.GetFov(fov);
    _viewModel.Fov->SetValue(fov);
    // These two are written as fixed numbers, not read back as Fov is, so a change to the stored
    // sensitivity defaults has to be repeated here.
    _viewModel.AimSensitivity->SetValue(60.0f);
    _viewModel.MoveSensitivity->SetValue(50.0f);
}

// Writes both switches directly rather than through VisualEffects and PerformanceMode: with those,
// switching on the second would switch the first off again.
void SettingsController::ResetSettingsAdvance() {
    _localDataAccess.SetVisualEffectSetting(true);
    _viewModel.VisualEffects->SetValue(true);
    _localDataAccess.SetPerformanceMode(true);
    _viewModel.PerformanceMode->SetValue(true);
}

void SettingsController::PrivacyPolicy() {
    _windowService.ShowWindow<Privacy::PrivacyPresenter>();
}

void SettingsController::OpenGDPR() {
    _adService.ShowConsent();
}

void SettingsController::LogReviewError(platform::sdk::ReviewErrorCode code) {
    const std::string name = platform::sdk::ErrorName(code);
    _debugService.Log("Error " + name + " " + name);
}

// Works in two steps, first requesting the review info and then launching the prompt with it. Both
// waits test IsDone before yielding, so an operation that is already finished costs no frame, and
// Error and GetResult are read only once it is done.
platform::async::Task<> SettingsController::RateUs() {
    _debugService.Log(std::string("RateUs"));
    // Cleared on each press, so that a failed request cannot launch with the info left from an
    // earlier one.
    _hasReviewInfo = false;
    const auto request = _reviewManager.RequestReviewFlow();
    while (!request->IsDone())
        co_await platform::async::NextFrame();
    if (request->Error() != platform::sdk::ReviewErrorCode::NoError) {
        LogReviewError(request->Error());
    } else {
        _playReviewInfo = request->GetResult();
        _hasReviewInfo = true;
    }
    // A failed request has been logged by now and ends the run without a launch.
    if (!_hasReviewInfo) co_return;
    const auto launch = _reviewManager.LaunchReviewFlow(_playReviewInfo);
    while (!launch->IsDone())
        co_await platform::async::NextFrame();
    // A launch can fail in two ways: with an error code, or without one but with a false result,
    // which gets its own message.
    if (launch->Error() != platform::sdk::ReviewErrorCode::NoError)
        LogReviewError(launch->Error());
    else
        _debugService.Log(std::string(launch->GetResult() ? "Review flow launched successfully."
                                                          : "Review flow could not be launched."));
}

}  // namespace Corvel::InterfacesAdapters::Settings
