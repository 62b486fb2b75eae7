#pragma once

// The no-lives window's state and the player's two actions: open the paid edition's web page
// (PurchaseCommand) or close the window (ExitCommand). Hidden at creation.

#include <memory>
#include <string>

#include "InterfacesAdapters/GenericContainers/ViewModel.h"

namespace Corvel::InterfacesAdapters::NoLivesPlay {

class NoLivesPlayViewModel final : public GenericContainers::ViewModel {
public:
    std::shared_ptr<platform::reactive::ReactiveCommand<>> PurchaseCommand =
        std::make_shared<platform::reactive::ReactiveCommand<>>();
    std::shared_ptr<platform::reactive::ReactiveCommand<>> ExitCommand =
        std::make_shared<platform::reactive::ReactiveCommand<>>();

    std::string ToString() const override {
        std::string text = GenericContainers::ViewModel::ToString();
        text.resize(text.size() - 2);  // the closing " }"
        return text + ", PurchaseCommand = " + (PurchaseCommand ? "ReactiveCommand" : "null") +
               ", ExitCommand = " + (ExitCommand ? "ReactiveCommand" : "null") + " }";
    }

protected:
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        const auto& o = static_cast<const NoLivesPlayViewModel&>(other);
        return PurchaseCommand == o.PurchaseCommand && ExitCommand == o.ExitCommand;
    }
};

}  // namespace Corvel::InterfacesAdapters::NoLivesPlay
