#pragma once

// The menu's tool bar: visible from the start; its one action opens the settings window.

#include <memory>

#include "InterfacesAdapters/GenericContainers/ViewModel.h"

namespace Corvel::InterfacesAdapters::ToolBar {

class ToolBarViewModel final : public GenericContainers::ViewModel {
public:
    ToolBarViewModel() { Visible->SetValue(true); }

    std::shared_ptr<platform::reactive::ReactiveCommand<>> SettingsCommand =
        std::make_shared<platform::reactive::ReactiveCommand<>>();

protected:
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        return SettingsCommand == static_cast<const ToolBarViewModel&>(other).SettingsCommand;
    }
};

}  // namespace Corvel::InterfacesAdapters::ToolBar
