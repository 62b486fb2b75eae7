#pragma once

// The weapon promotion: which promotion window is shown (visible, window index), and the player's
// actions (buy the promoted weapon: product id and weapon id; close; restore). Its Visible pair
// stands in place of the base's flag.

#include <memory>
#include <string>
#include <utility>

#include "InterfacesAdapters/GenericContainers/ViewModel.h"

namespace Corvel::InterfacesAdapters::IAP {

class IAPWeaponPromotionModel final : public GenericContainers::ViewModel {
public:
    using Window = std::pair<bool, int>;

    std::shared_ptr<platform::reactive::ReactiveCommand<std::pair<std::string, std::string>>>
        PurchaseProduct =
            std::make_shared<platform::reactive::ReactiveCommand<std::pair<std::string, std::string>>>();
    std::shared_ptr<platform::reactive::ReactiveCommand<>> Close =
        std::make_shared<platform::reactive::ReactiveCommand<>>();
    std::shared_ptr<platform::reactive::ReactiveCommand<>> RestorePurchases =
        std::make_shared<platform::reactive::ReactiveCommand<>>();
    std::shared_ptr<platform::reactive::ReactiveProperty<Window>> Visible =
        std::make_shared<platform::reactive::ReactiveProperty<Window>>(Window{false, 0});

    std::string ToString() const override {
        const Window w = Visible ? Visible->Value() : Window{false, 0};
        return std::string("IAPWeaponPromotionModel { PurchaseProduct = ") +
               (PurchaseProduct ? "ReactiveCommand" : "null") +
               ", Close = " + (Close ? "ReactiveCommand" : "null") +
               ", RestorePurchases = " + (RestorePurchases ? "ReactiveCommand" : "null") + ", Visible = (" +
               (w.first ? "True" : "False") + ", " + std::to_string(w.second) + ") }";
    }

protected:
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        const auto& o = static_cast<const IAPWeaponPromotionModel&>(other);
        return PurchaseProduct == o.PurchaseProduct && Close == o.Close &&
               RestorePurchases == o.RestorePurchases && Visible == o.Visible;
    }
};

}  // namespace Corvel::InterfacesAdapters::IAP
