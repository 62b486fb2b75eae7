#pragma once

// The menu's tool bar: shown while its view model says so; the settings button opens the settings.

#include "InterfacesAdapters/ToolBar/ToolBarViewModel.h"
#include "View/View.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"

namespace Corvel::View::UI::ToolBar {

class ToolBarView final : public View {
public:
    platform::engine::ObjectRef<platform::ui::Button> _settingsButton;  // authored

    void Configure(InterfacesAdapters::ToolBar::ToolBarViewModel& viewModel);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<ToolBarView>& f);
};

}  // namespace Corvel::View::UI::ToolBar

template <>
struct platform::di::Inject<Corvel::View::UI::ToolBar::ToolBarView> {
    using ConfigureArgs = platform::di::Args<Corvel::InterfacesAdapters::ToolBar::ToolBarViewModel>;
};
