#pragma once

// The main menu's footer: its visibility (shared with the home screen), the button the player
// pressed, and whether the store and quit buttons show.

#include <cstdint>
#include <memory>

#include "InterfacesAdapters/GenericContainers/ViewModel.h"

namespace Corvel::InterfacesAdapters::Footer {

// Every footer action, as the views send them.
enum class FooterButton : std::uint8_t {
    WeaponStore = 0,
    Play = 1,
    Home = 2,
    Discord = 3,
    Achievements = 4,
    Exit = 5,
    IAP = 6,
    ApplicationQuit = 7,
    OfferWall = 8,
    ShowIAPPromotion = 9,
    ShowDailyReward = 10,
};

class FooterViewModel final : public GenericContainers::ViewModel {
public:
    std::shared_ptr<platform::reactive::ReactiveCommand<FooterButton>> ButtonPressed =
        std::make_shared<platform::reactive::ReactiveCommand<FooterButton>>();
    std::shared_ptr<platform::reactive::ReactiveProperty<bool>> IAPButtonVisible =
        std::make_shared<platform::reactive::ReactiveProperty<bool>>(false);
    std::shared_ptr<platform::reactive::ReactiveProperty<bool>> QuitButtonVisible =
        std::make_shared<platform::reactive::ReactiveProperty<bool>>(false);

protected:
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        const auto& o = static_cast<const FooterViewModel&>(other);
        return ButtonPressed == o.ButtonPressed && IAPButtonVisible == o.IAPButtonVisible &&
               QuitButtonVisible == o.QuitButtonVisible;
    }
};

}  // namespace Corvel::InterfacesAdapters::Footer
