#pragma once

// The exit-level window: its object is active while the view model is visible; the close button
// and the close mark run Close, the exit button runs Exit. The click handlers go with the view.

#include "InterfacesAdapters/ExitLevel/ExitLevelViewModel.h"
#include "View/View.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"

namespace Corvel::View::UI::ExitLevel {

class ExitLevelView final : public View {
public:
    // Authored.
    platform::engine::ObjectRef<platform::ui::Button> _closeButton;
    platform::engine::ObjectRef<platform::ui::Button> _exitButton;
    platform::engine::ObjectRef<platform::ui::Button> _closeMark;

    void Configure(InterfacesAdapters::ExitLevel::ExitLevelViewModel& viewModel);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<ExitLevelView>& f);

private:
    InterfacesAdapters::ExitLevel::ExitLevelViewModel* _viewModel = nullptr;
};

}  // namespace Corvel::View::UI::ExitLevel

template <>
struct platform::di::Inject<Corvel::View::UI::ExitLevel::ExitLevelView> {
    using ConfigureArgs = platform::di::Args<Corvel::InterfacesAdapters::ExitLevel::ExitLevelViewModel>;
};
