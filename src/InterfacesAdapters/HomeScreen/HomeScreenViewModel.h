/*
 * Adds a play command to the base view model and turns the panel's visibility on at construction.
 */
#pragma once

// The menu's landing panel: shown from the start.

#include <memory>

#include "InterfacesAdapters/GenericContainers/ViewModel.h"

namespace Corvel::InterfacesAdapters::HomeScreen {

class HomeScreenViewModel final : public GenericContainers::ViewModel {
public:
    // The base constructor has already made Visible, so it can be written here; later subscribers
    // are told true at once.
    HomeScreenViewModel() { Visible->SetValue(true); }

    std::shared_ptr<platform::reactive::ReactiveCommand<>> PlayCommand =
        std::make_shared<platform::reactive::ReactiveCommand<>>();

protected:
    // The base operator== has matched the dynamic types before this runs, which the cast relies
    // on.
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        return PlayCommand == static_cast<const HomeScreenViewModel&>(other).PlayCommand;
    }
};

}  // namespace Corvel::InterfacesAdapters::HomeScreen
