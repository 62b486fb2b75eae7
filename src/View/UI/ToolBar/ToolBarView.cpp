/*
 * Lets the view model decide whether the bar's object is active and passes clicks on its button
 * back as a command.
 */
#include "View/UI/ToolBar/ToolBarView.h"

#include "View/UI/ButtonClick.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"

namespace Corvel::View::UI::ToolBar {

void ToolBarView::Configure(InterfacesAdapters::ToolBar::ToolBarViewModel& viewModel) {
    AddSubscription(
        viewModel.Visible->Subscribe([this](bool visible) { GetGameObject().SetActive(visible); }));
    // The command is copied into the handler, which therefore keeps no reference to the view
    // model.
    auto command = viewModel.SettingsCommand;
    AddSubscription(OnClick(_settingsButton, [command] { command->Execute(); }));
}

void ToolBarView::DescribeFields(platform::engine::ComponentTypeBuilder<ToolBarView>& f) {
    f.Field("_settingsButton", &ToolBarView::_settingsButton);
}

}  // namespace Corvel::View::UI::ToolBar
