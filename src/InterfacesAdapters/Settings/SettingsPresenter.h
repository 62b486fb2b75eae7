#pragma once

// The settings window's presenter, registered with the window service under its own type when
// made (and withdrawn when destroyed). Show loads the stored values into the view model; Hide
// writes the settings out, then hides the window (the window service does not wait for it; a
// failed write leaves the window shown and reaches the loop's error report).

#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Domain/Services/Audio/IAudioService.h"
#include "Domain/Services/WindowService/IHideView.h"
#include "Domain/Services/WindowService/IShowView.h"
#include "Domain/Services/WindowService/IWindowService.h"
#include "Domain/UseCases/Ads/IRegionDetect.h"
#include "Domain/UseCases/Settings/ISaveSettings.h"
#include "InterfacesAdapters/Settings/SettingsViewModel.h"
#include "Shared/InjectionReferences.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace Corvel::InterfacesAdapters::Settings {

class SettingsPresenter final : public Domain::Services::WindowService::IShowView,
                                public Domain::Services::WindowService::IHideView {
public:
    SettingsPresenter(SettingsViewModel& viewModel, Domain::Services::Audio::IAudioService& audioService,
                      Domain::Services::WindowService::IWindowService& windowService,
                      Domain::UseCases::Settings::ISaveSettings& saveSettings,
                      Domain::DataAccess::ILocalDataAccess& localDataAccess,
                      Domain::UseCases::Ads::IRegionDetect& regionDetect);
    ~SettingsPresenter() override;

    void Show() override;
    void Hide() override;

private:
    platform::async::Task<> SaveAndHide();

    SettingsViewModel& _viewModel;
    Domain::Services::Audio::IAudioService& _audioService;
    Domain::Services::WindowService::IWindowService& _windowService;
    Domain::UseCases::Settings::ISaveSettings& _saveSettings;
    Domain::DataAccess::ILocalDataAccess& _localDataAccess;
    Domain::UseCases::Ads::IRegionDetect& _regionDetect;
};

}  // namespace Corvel::InterfacesAdapters::Settings

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Settings::SettingsPresenter> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::Settings::SettingsViewModel,
                                    platform::di::Id<Corvel::Domain::Services::Audio::IAudioService,
                                                     Corvel::Shared::InjectionReferences::AudioService>,
                                    Corvel::Domain::Services::WindowService::IWindowService,
                                    Corvel::Domain::UseCases::Settings::ISaveSettings,
                                    Corvel::Domain::DataAccess::ILocalDataAccess,
                                    Corvel::Domain::UseCases::Ads::IRegionDetect>;
};
