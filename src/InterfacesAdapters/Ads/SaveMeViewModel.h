#pragma once

// The save-me window: shown after a fatal hit; the player's choice (or the countdown's end), a
// countdown value to show, and the revives left.

#include <cstdint>
#include <memory>
#include <string>

#include "InterfacesAdapters/GenericContainers/ViewModel.h"

namespace Corvel::InterfacesAdapters::Ads {

enum class SaveMeButton : std::uint8_t { ShowAd = 0, Close = 1, PurchaseGame = 2 };

class SaveMeViewModel final : public GenericContainers::ViewModel {
public:
    std::shared_ptr<platform::reactive::ReactiveCommand<SaveMeButton>> ButtonPressed =
        std::make_shared<platform::reactive::ReactiveCommand<SaveMeButton>>();
    std::shared_ptr<platform::reactive::ReactiveCommand<float>> Timer =
        std::make_shared<platform::reactive::ReactiveCommand<float>>();
    std::shared_ptr<platform::reactive::ReactiveProperty<int>> Lives =
        std::make_shared<platform::reactive::ReactiveProperty<int>>(3);

    std::string ToString() const override {
        std::string text = GenericContainers::ViewModel::ToString();
        text.resize(text.size() - 2);  // the closing " }"
        return text + ", ButtonPressed = ReactiveCommand, Timer = ReactiveCommand, Lives = " +
               std::to_string(Lives ? Lives->Value() : 0) + " }";
    }

protected:
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        const auto& o = static_cast<const SaveMeViewModel&>(other);
        return ButtonPressed == o.ButtonPressed && Timer == o.Timer && Lives == o.Lives;
    }
};

}  // namespace Corvel::InterfacesAdapters::Ads
