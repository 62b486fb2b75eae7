/*
 * Turns the two settings into changes on components of its own game object. Configure looks the
 * components up and then subscribes; each subscription runs an Apply method, which changes its
 * component if there is one and logs the new value either way.
 */
#include "View/UI/Settings/SettingsCamera.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Corvel::View::UI::Settings {

namespace {

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void SettingsCamera::Configure(InterfacesAdapters::Settings::SettingsViewModel& viewModel) {
    auto& object = GetGameObject();
    // The lookups come before the subscriptions because subscribing hands over the current value
    // at once, and the Apply methods skip a component that has not been found.
    _camera = object.GetComponent<platform::render::Camera>();
    _renderSettings = object.GetComponent<platform::render::CameraRenderSettings>();
    _frameManager = object.GetComponent<platform::render::AdaptiveFrameManager>();
    AddSubscription(viewModel.VisualEffects->Subscribe([this](bool on) { ApplyVisualEffects(on); }));
    AddSubscription(viewModel.PerformanceMode->Subscribe([this](bool on) { ApplyPerformanceMode(on); }));
}

void SettingsCamera::ApplyVisualEffects(bool on) {
    if (_renderSettings) {
        _renderSettings->renderPostProcessing = on;
        _renderSettings->antialiasing = on ? platform::render::AntialiasingMode::FastApproximate
                                           : platform::render::AntialiasingMode::None;
    }
    GetWorld().Log().Log(std::string("VisualEffects: ") + BoolText(on));
}

void SettingsCamera::ApplyPerformanceMode(bool on) {
    if (_frameManager) _frameManager->SetEnabled(on);
    GetWorld().Log().Log(std::string("PerformanceMode: ") + BoolText(on));
}

}  // namespace Corvel::View::UI::Settings
