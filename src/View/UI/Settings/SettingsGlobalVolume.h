#pragma once

// Sits on a scene's global post-processing volume and keeps it active exactly while the settings
// window's visual effects are on.

#include "InterfacesAdapters/Settings/SettingsViewModel.h"
#include "View/View.h"
#include "platform/di/Inject.h"

namespace Corvel::View::UI::Settings {

class SettingsGlobalVolume final : public View {
public:
    void Configure(InterfacesAdapters::Settings::SettingsViewModel& viewModel);
};

}  // namespace Corvel::View::UI::Settings

template <>
struct platform::di::Inject<Corvel::View::UI::Settings::SettingsGlobalVolume> {
    using ConfigureArgs = platform::di::Args<Corvel::InterfacesAdapters::Settings::SettingsViewModel>;
};
