#pragma once

// The start-up loading screen. Configured, it shows the version label and "Loading 85%" with the
// bar at 0.85 until the first report; each report moves the bar and shows its whole percent
// ("Loading {0}%", 0.999 shows 99); the first report of 1 or more executes the start command once
// (the scene then switches and the screen goes).

#include <string>

#include "InterfacesAdapters/Loading/LoadingViewModel.h"
#include "View/View.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Corvel::View::UI::Loading {

class LoadingView final : public View {
public:
    // Authored, in this order.
    platform::engine::ObjectRef<platform::ui::Slider> _progressBar;
    platform::engine::ObjectRef<platform::ui::Text> _progressText;
    platform::engine::ObjectRef<platform::ui::Text> _textVersion;
    platform::engine::ObjectRef<platform::engine::GameObject> _textAllow;
    platform::engine::ObjectRef<platform::ui::Button> _buttonStart;
    platform::engine::ObjectRef<platform::engine::GameObject> _loadingObject;
    platform::engine::ObjectRef<platform::engine::GameObject> _textObject;
    std::string _gameVersion;  // the configured build number

    const std::string& GameVersion() const { return _gameVersion; }
    // The version label: the application's version and the build number.
    std::string VersionLabel() const;

    void Configure(InterfacesAdapters::Loading::LoadingViewModel& viewModel);
    void UpdateProgress(float progress);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<LoadingView>& f);

private:
    void ShowProgress(float progress, int percent);

    InterfacesAdapters::Loading::LoadingViewModel* _viewModel = nullptr;
    bool _loading = false;
};

}  // namespace Corvel::View::UI::Loading

template <>
struct platform::di::Inject<Corvel::View::UI::Loading::LoadingView> {
    using ConfigureArgs = platform::di::Args<Corvel::InterfacesAdapters::Loading::LoadingViewModel>;
};
