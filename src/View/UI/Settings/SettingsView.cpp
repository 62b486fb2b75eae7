/*
 * Connects the window's controls to the view model in both directions. Clicks and slider moves run
 * commands or dispatch an event, while property changes come back and decide which objects are
 * active, where the sliders stand and what the texts say. BindSlider and BindPair set up both
 * directions for one setting, and ShowPanel switches the panels. Properties report their current
 * value while Configure is still running, so the order of its subscriptions matters.
 */
#include "View/UI/Settings/SettingsView.h"

#include "Domain/UseCases/Settings/FPSCounter.h"
#include "View/UI/ButtonClick.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/format/NumberFormat.h"

namespace Corvel::View::UI::Settings {

namespace {

// A button that is not assigned is skipped.
void Show(const platform::engine::ObjectRef<platform::ui::Button>& button, bool shown) {
    if (button) button->GetGameObject().SetActive(shown);
}

}  // namespace

void SettingsView::Configure(
    InterfacesAdapters::Settings::SettingsViewModel& viewModel,
    Domain::Services::EventDispatcher::IEventDispatcherService& eventDispatcherService) {
    _viewModel = &viewModel;
    auto& vm = viewModel;

    // Visibility first: a slider moved to the view model's value while the window is hidden must
    // not send that value back to the store.
    AddSubscription(vm.Visible->Subscribe([this](bool visible) {
        GetGameObject().SetActive(visible);
        // Showing and hiding both go back to the normal panel, so the window does not reopen on
        // the panel it was closed on.
        ShowPanel(false);
    }));

    // The handlers run long after Configure has returned and refer to the view model itself, so it
    // must outlive these subscriptions.
    AddSubscription(OnClick(_backButton, [&vm] { vm.BackButton->Execute(); }));
    AddSubscription(OnClick(_privacyButton, [&vm] { vm.PrivacyPolicy->Execute(); }));
    AddSubscription(OnClick(_rateButton, [&vm] { vm.RateUs->Execute(); }));
    AddSubscription(OnClick(_resetButton, [&vm] { vm.Reset->Execute(); }));
    AddSubscription(OnClick(_resetAdvanceButton, [&vm] { vm.ResetAdvance->Execute(); }));
    AddSubscription(OnClick(_gdprButton, [&vm] { vm.GDPRPressed->Execute(); }));

    BindPair(_performanceOnButton, _performanceOffButton, vm.PerformanceMode, vm.PerformanceModeButton);
    BindPair(_visualEffectsOnButton, _visualEffectsOffButton, vm.VisualEffects, vm.VisualEffectsButton);

    // The counter's switch goes to the event dispatcher and not through a view model command. Both
    // buttons must be assigned or neither is wired. As in BindPair, the on button asks for false.
    if (_fpsOnButton && _fpsOffButton) {
        auto* bus = &eventDispatcherService;
        AddSubscription(
            OnClick(_fpsOnButton, [bus] { bus->Dispatch(Domain::UseCases::Settings::FPSCounter(false)); }));
        AddSubscription(
            OnClick(_fpsOffButton, [bus] { bus->Dispatch(Domain::UseCases::Settings::FPSCounter(true)); }));
    }

    BindSlider(_aimSlider, _aimText, vm.AimSensitivity, vm.SetAimSensitivity);
    BindSlider(_moveSlider, _moveText, vm.MoveSensitivity, vm.SetMoveSensitivity);
    BindSlider(_fovSlider, _fovText, vm.Fov, vm.SetFov);

    // _advanced is read at the time of the click, so the same button leads to the other panel and
    // back.
    AddSubscription(OnClick(_advanceButton, [this] { ShowPanel(!_advanced); }));
    AddSubscription(vm.AdvanceSettings->Subscribe([this](bool shown) { Show(_advanceButton, shown); }));
    AddSubscription(vm.GDPRVisible->Subscribe([this](bool shown) { Show(_gdprButton, shown); }));
    AddSubscription(vm.Destroy->Subscribe([this] { GetWorld().Destroy(GetGameObject()); }));

    // With application version 1.4 and build 57 the text reads "Version 1.4+57"; without a loading
    // view it ends at the plus sign.
    if (_versionText) {
        const std::string build = _loadingView ? _loadingView->GameVersion() : std::string();
        _versionText->SetText("Version " + GetWorld().App().Version() + BuildLabel + build);
    }
}

// The listener is added before the value subscription, so the first SetValue already meets the
// activity check and a hidden window sends nothing. Without a slider the text still follows the
// value.
void SettingsView::BindSlider(const platform::engine::ObjectRef<platform::ui::Slider>& slider,
                              const platform::engine::ObjectRef<platform::ui::Text>& text,
                              const std::shared_ptr<platform::reactive::ReactiveProperty<float>>& value,
                              const std::shared_ptr<platform::reactive::ReactiveCommand<float>>& send) {
    if (slider) {
        const platform::engine::EventToken token = slider->onValueChanged.Add([this, send](float v) {
            if (GetGameObject().ActiveInHierarchy()) send->Execute(v);
        });
        // Adding a listener gives a token, not a subscription, so its removal is wrapped in a
        // Disposable and kept with the others. The slider may be gone by the time this runs, hence
        // the second check.
        AddSubscription(platform::reactive::Disposable([slider, token] {
            if (slider) slider->onValueChanged.Remove(token);
        }));
    }
    // The references are captured by value because the handler outlives this call. A value of 0.5
    // is shown as 0.50.
    AddSubscription(value->Subscribe([slider, text](float v) {
        if (slider) slider->SetValue(v);
        if (text) text->SetText(platform::format::ToString(v, "0.00"));
    }));
}

// A click does not swap the buttons itself. With the property true the on button is shown;
// pressing it sends false, and the off button takes its place once the property reports false.
void SettingsView::BindPair(const platform::engine::ObjectRef<platform::ui::Button>& onButton,
                            const platform::engine::ObjectRef<platform::ui::Button>& offButton,
                            const std::shared_ptr<platform::reactive::ReactiveProperty<bool>>& value,
                            const std::shared_ptr<platform::reactive::ReactiveCommand<bool>>& send) {
    AddSubscription(OnClick(onButton, [send] { send->Execute(false); }));
    AddSubscription(OnClick(offButton, [send] { send->Execute(true); }));
    AddSubscription(value->Subscribe([onButton, offButton](bool on) {
        Show(onButton, on);
        Show(offButton, !on);
    }));
}

// Records the choice for the toggle button and AdvancedShown. The title names the destination, not
// the current panel: with advanced true it reads "Normal Settings".
void SettingsView::ShowPanel(bool advanced) {
    _advanced = advanced;
    if (_normalPanel) _normalPanel->SetActive(!advanced);
    if (_advancePanel) _advancePanel->SetActive(advanced);
    if (_advanceTitle) _advanceTitle->SetText(advanced ? NormalTitle : AdvanceTitle);
}

// Pairs each authored reference with a field name. The names are plain strings, so renaming a
// member does not rename its field, and a new authored member needs its own entry.
void SettingsView::DescribeFields(platform::engine::ComponentTypeBuilder<SettingsView>& f) {
    f.Field("_backButton", &SettingsView::_backButton)
        .Field("_privacyButton", &SettingsView::_privacyButton)
        .Field("_rateButton", &SettingsView::_rateButton)
        .Field("_resetButton", &SettingsView::_resetButton)
        .Field("_resetAdvanceButton", &SettingsView::_resetAdvanceButton)
        .Field("_gdprButton", &SettingsView::_gdprButton)
        .Field("_aimSlider", &SettingsView::_aimSlider)
        .Field("_aimText", &SettingsView::_aimText)
        .Field("_moveSlider", &SettingsView::_moveSlider)
        .Field("_moveText", &SettingsView::_moveText)
        .Field("_fovSlider", &SettingsView::_fovSlider)
        .Field("_fovText", &SettingsView::_fovText)
        .Field("_advanceButton", &SettingsView::_advanceButton)
        .Field("_advanceTitle", &SettingsView::_advanceTitle)
        .Field("_normalPanel", &SettingsView::_normalPanel)
        .Field("_advancePanel", &SettingsView::_advancePanel)
        .Field("_performanceOnButton", &SettingsView::_performanceOnButton)
        .Field("_performanceOffButton", &SettingsView::_performanceOffButton)
        .Field("_visualEffectsOnButton", &SettingsView::_visualEffectsOnButton)
        .Field("_visualEffectsOffButton", &SettingsView::_visualEffectsOffButton)
        .Field("_fpsOnButton", &SettingsView::_fpsOnButton)
        .Field("_fpsOffButton", &SettingsView::_fpsOffButton)
        .Field("_versionText", &SettingsView::_versionText)
        .Field("_loadingView", &SettingsView::_loadingView);
}

}  // namespace Corvel::View::UI::Settings
