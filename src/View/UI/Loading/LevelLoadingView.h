#pragma once

// The level loading screen: shown while its view model says so, its bar following the progress.

#include "InterfacesAdapters/Loading/LevelLoadingViewModel.h"
#include "View/View.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Slider.h"

namespace Corvel::View::UI::Loading {

class LevelLoadingView final : public View {
public:
    platform::engine::ObjectRef<platform::ui::Slider> _progressBar;  // authored

    void Configure(InterfacesAdapters::Loading::LevelLoadingViewModel& viewModel);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<LevelLoadingView>& f);
};

}  // namespace Corvel::View::UI::Loading

template <>
struct platform::di::Inject<Corvel::View::UI::Loading::LevelLoadingView> {
    using ConfigureArgs = platform::di::Args<Corvel::InterfacesAdapters::Loading::LevelLoadingViewModel>;
};
