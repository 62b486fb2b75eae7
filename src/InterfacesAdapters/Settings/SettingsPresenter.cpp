/*
 * Connects the settings view model to the stored settings at the two ends of a window's visit.
 * Show does its loading in one synchronous call, while Hide only starts a coroutine that saves
 * first and clears the visibility afterwards. In between, SettingsController changes the same view
 * model.
 */
#include "InterfacesAdapters/Settings/SettingsPresenter.h"

namespace Corvel::InterfacesAdapters::Settings {

SettingsPresenter::SettingsPresenter(SettingsViewModel& viewModel,
                                     Domain::Services::Audio::IAudioService& audioService,
                                     Domain::Services::WindowService::IWindowService& windowService,
                                     Domain::UseCases::Settings::ISaveSettings& saveSettings,
                                     Domain::DataAccess::ILocalDataAccess& localDataAccess,
                                     Domain::UseCases::Ads::IRegionDetect& regionDetect)
    : _viewModel(viewModel),
      _audioService(audioService),
      _windowService(windowService),
      _saveSettings(saveSettings),
      _localDataAccess(localDataAccess),
      _regionDetect(regionDetect) {
    _windowService.AddShow(*this);
    _windowService.AddHide(*this);
}

SettingsPresenter::~SettingsPresenter() {
    // The window service borrows this presenter.
    _windowService.RemoveShow<SettingsPresenter>();
    _windowService.RemoveHide<SettingsPresenter>();
}

void SettingsPresenter::Show() {
    _viewModel.Visible->SetValue(true);
    // The getters fill these locals by argument; false and 0 are shown if one leaves its argument
    // untouched.
    bool sound = false;
    bool music = false;
    _audioService.GetSFXStatus(sound);
    _viewModel.SoundValue->SetValue(sound);
    _audioService.GetMusicStatus(music);
    _viewModel.MusicValue->SetValue(music);
    float aim = 0.0f;
    float move = 0.0f;
    float fov = 0.0f;
    _localDataAccess.GetAimSensitivity(aim);
    _viewModel.AimSensitivity->SetValue(aim);
    _localDataAccess.GetMovementSensitivity(move);
    _viewModel.MoveSensitivity->SetValue(move);
    _localDataAccess.GetFov(fov);
    _viewModel.Fov->SetValue(fov);
    // Asked again on each show, so the consent entry follows the region check's current answer.
    _viewModel.GDPRVisible->SetValue(_regionDetect.IsEuropeanUnion());
    _viewModel.AdvanceSettings->SetValue(true);
    _viewModel.PerformanceMode->SetValue(_localDataAccess.GetPerformanceMode());
    _viewModel.VisualEffects->SetValue(_localDataAccess.GetVisualEffectSetting());
}

void SettingsPresenter::Hide() {
    // Returns as soon as the save has to wait, so the window can still be visible when Hide is
    // back.
    SaveAndHide().Forget();
}

platform::async::Task<> SettingsPresenter::SaveAndHide() {
    // The rest runs after the save and touches _viewModel, so the presenter and the view model
    // must both outlive it.
    co_await _saveSettings.Save();
    _viewModel.Visible->SetValue(false);
}

}  // namespace Corvel::InterfacesAdapters::Settings
