#pragma once

// The exit-level window's state and the player's two answers: stay in the level (Close) or leave
// it (Exit). Hidden at creation.

#include <memory>
#include <string>

#include "InterfacesAdapters/GenericContainers/ViewModel.h"

namespace Corvel::InterfacesAdapters::ExitLevel {

class ExitLevelViewModel final : public GenericContainers::ViewModel {
public:
    std::shared_ptr<platform::reactive::ReactiveCommand<>> Close =
        std::make_shared<platform::reactive::ReactiveCommand<>>();
    std::shared_ptr<platform::reactive::ReactiveCommand<>> Exit =
        std::make_shared<platform::reactive::ReactiveCommand<>>();

    std::string ToString() const override {
        std::string text = GenericContainers::ViewModel::ToString();
        text.resize(text.size() - 2);  // the closing " }"
        return text + ", Close = " + (Close ? "ReactiveCommand" : "null") +
               ", Exit = " + (Exit ? "ReactiveCommand" : "null") + " }";
    }

protected:
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        const auto& o = static_cast<const ExitLevelViewModel&>(other);
        return Close == o.Close && Exit == o.Exit;
    }
};

}  // namespace Corvel::InterfacesAdapters::ExitLevel
