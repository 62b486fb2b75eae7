#pragma once

// Sits on a scene's camera and applies the settings window's visual choices to it while the
// scene lives: visual effects switch the camera's post-processing and fast approximate
// anti-aliasing, performance mode switches the adaptive frame manager on the same object. The view
// model hands its current values at configuration, so a newly loaded scene starts as the window
// left the last one.

#include "InterfacesAdapters/Settings/SettingsViewModel.h"
#include "View/View.h"
#include "platform/di/Inject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/AdaptiveFrameManager.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRenderSettings.h"

namespace Corvel::View::UI::Settings {

class SettingsCamera final : public View {
public:
    void Configure(InterfacesAdapters::Settings::SettingsViewModel& viewModel);

private:
    void ApplyVisualEffects(bool on);
    void ApplyPerformanceMode(bool on);

    platform::engine::ObjectRef<platform::render::Camera> _camera;
    platform::engine::ObjectRef<platform::render::CameraRenderSettings> _renderSettings;
    platform::engine::ObjectRef<platform::render::AdaptiveFrameManager> _frameManager;
};

}  // namespace Corvel::View::UI::Settings

template <>
struct platform::di::Inject<Corvel::View::UI::Settings::SettingsCamera> {
    using ConfigureArgs = platform::di::Args<Corvel::InterfacesAdapters::Settings::SettingsViewModel>;
};
