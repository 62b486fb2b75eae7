/*
 * Adds the store window's three commands to the base view model, which supplies the visibility
 * flag. The view model holds no logic: the presenter writes the flag, and the controller
 * subscribes to the commands.
 */
#pragma once

// The store window: its visibility and the player's actions (buy a product, close, restore).

#include <memory>
#include <string>

#include "InterfacesAdapters/GenericContainers/ViewModel.h"

namespace Corvel::InterfacesAdapters::IAP {

class IAPViewModel final : public GenericContainers::ViewModel {
public:
    // Carries the product id, which the controller passes on to the purchase service.
    std::shared_ptr<platform::reactive::ReactiveCommand<std::string>> PurchaseProduct =
        std::make_shared<platform::reactive::ReactiveCommand<std::string>>();
    std::shared_ptr<platform::reactive::ReactiveCommand<>> Close =
        std::make_shared<platform::reactive::ReactiveCommand<>>();
    std::shared_ptr<platform::reactive::ReactiveCommand<>> RestorePurchases =
        std::make_shared<platform::reactive::ReactiveCommand<>>();

    // Prints this class's own commands and leaves out the base's Visible and Destroy.
    std::string ToString() const override {
        return std::string("IAPViewModel { PurchaseProduct = ") +
               (PurchaseProduct ? "ReactiveCommand" : "null") +
               ", Close = " + (Close ? "ReactiveCommand" : "null") +
               ", RestorePurchases = " + (RestorePurchases ? "ReactiveCommand" : "null") + " }";
    }

protected:
    // Compares pointers, so two separately built view models differ while a copy equals its
    // source. The base operator== has already checked the type and its own members.
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        const auto& o = static_cast<const IAPViewModel&>(other);
        return PurchaseProduct == o.PurchaseProduct && Close == o.Close &&
               RestorePurchases == o.RestorePurchases;
    }
};

}  // namespace Corvel::InterfacesAdapters::IAP
