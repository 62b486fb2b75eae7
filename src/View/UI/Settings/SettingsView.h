#pragma once

// The settings window. Its buttons run the view model's commands; the two visual settings each
// have an on and an off button of which the one matching the setting is shown (pressing the on
// button switches the setting off). The sliders send their value while the window is active and
// follow the view model, showing the value with two decimals. The window opens on the normal
// panel; the toggle button leads to the other panel and is titled after it.

#include <string>

#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "InterfacesAdapters/Settings/SettingsViewModel.h"
#include "View/UI/Loading/LoadingView.h"
#include "View/View.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Corvel::View::UI::Settings {

class SettingsView final : public View {
public:
    static constexpr const char* AdvanceTitle = "Advance Settings";
    static constexpr const char* NormalTitle = "Normal Settings";
    // Joins the application's version and the loading screen's build number in the version text.
    static constexpr const char* BuildLabel = "+";

    // Authored.
    platform::engine::ObjectRef<platform::ui::Button> _backButton;
    platform::engine::ObjectRef<platform::ui::Button> _privacyButton;
    platform::engine::ObjectRef<platform::ui::Button> _rateButton;
    platform::engine::ObjectRef<platform::ui::Button> _resetButton;
    platform::engine::ObjectRef<platform::ui::Button> _resetAdvanceButton;
    platform::engine::ObjectRef<platform::ui::Button> _gdprButton;
    platform::engine::ObjectRef<platform::ui::Slider> _aimSlider;
    platform::engine::ObjectRef<platform::ui::Text> _aimText;
    platform::engine::ObjectRef<platform::ui::Slider> _moveSlider;
    platform::engine::ObjectRef<platform::ui::Text> _moveText;
    platform::engine::ObjectRef<platform::ui::Slider> _fovSlider;
    platform::engine::ObjectRef<platform::ui::Text> _fovText;
    platform::engine::ObjectRef<platform::ui::Button> _advanceButton;
    platform::engine::ObjectRef<platform::ui::Text> _advanceTitle;
    platform::engine::ObjectRef<platform::engine::GameObject> _normalPanel;
    platform::engine::ObjectRef<platform::engine::GameObject> _advancePanel;
    platform::engine::ObjectRef<platform::ui::Button> _performanceOnButton;
    platform::engine::ObjectRef<platform::ui::Button> _performanceOffButton;
    platform::engine::ObjectRef<platform::ui::Button> _visualEffectsOnButton;
    platform::engine::ObjectRef<platform::ui::Button> _visualEffectsOffButton;
    platform::engine::ObjectRef<platform::ui::Button> _fpsOnButton;   // optional
    platform::engine::ObjectRef<platform::ui::Button> _fpsOffButton;  // optional
    platform::engine::ObjectRef<platform::ui::Text> _versionText;
    platform::engine::ObjectRef<Loading::LoadingView> _loadingView;

    void Configure(InterfacesAdapters::Settings::SettingsViewModel& viewModel,
                   Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService);

    bool AdvancedShown() const { return _advanced; }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<SettingsView>& f);

private:
    void BindSlider(const platform::engine::ObjectRef<platform::ui::Slider>& slider,
                    const platform::engine::ObjectRef<platform::ui::Text>& text,
                    const std::shared_ptr<platform::reactive::ReactiveProperty<float>>& value,
                    const std::shared_ptr<platform::reactive::ReactiveCommand<float>>& send);
    void BindPair(const platform::engine::ObjectRef<platform::ui::Button>& onButton,
                  const platform::engine::ObjectRef<platform::ui::Button>& offButton,
                  const std::shared_ptr<platform::reactive::ReactiveProperty<bool>>& value,
                  const std::shared_ptr<platform::reactive::ReactiveCommand<bool>>& send);
    void ShowPanel(bool advanced);

    InterfacesAdapters::Settings::SettingsViewModel* _viewModel = nullptr;
    bool _advanced = false;
};

}  // namespace Corvel::View::UI::Settings

template <>
struct platform::di::Inject<Corvel::View::UI::Settings::SettingsView> {
    using ConfigureArgs =
        platform::di::Args<Corvel::InterfacesAdapters::Settings::SettingsViewModel,
                           Corvel::Domain::Services::EventDispatcher::IEventDispatcherService>;
};
