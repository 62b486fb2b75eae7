#pragma once

// The power-up offer: watch an advertisement for a power-up until the level is completed. Holds
// the offered power-up's display name and the pickup's callback for the offer in progress.

#include <functional>
#include <memory>
#include <string>

#include "InterfacesAdapters/GenericContainers/ViewModel.h"
#include "Shared/RewardedAdStatus.h"

namespace Corvel::InterfacesAdapters::PowerUp {

class PowerUpAdViewModel final : public GenericContainers::ViewModel {
public:
    std::shared_ptr<platform::reactive::ReactiveCommand<>> ViewAd =
        std::make_shared<platform::reactive::ReactiveCommand<>>();
    std::shared_ptr<platform::reactive::ReactiveCommand<>> Close =
        std::make_shared<platform::reactive::ReactiveCommand<>>();
    // Null until an offer names one (empty text here).
    std::shared_ptr<platform::reactive::ReactiveProperty<std::string>> PowerUpId =
        std::make_shared<platform::reactive::ReactiveProperty<std::string>>(std::string());
    std::shared_ptr<platform::reactive::ReactiveCommand<>> SuccessAd =
        std::make_shared<platform::reactive::ReactiveCommand<>>();
    std::shared_ptr<platform::reactive::ReactiveProperty<std::string>> PowerUpName =
        std::make_shared<platform::reactive::ReactiveProperty<std::string>>(std::string());
    std::function<void(Shared::RewardedAdStatus)> StatusCallback;

    std::string ToString() const override {
        return "PowerUpAdViewModel { Visible = " +
               std::string(Visible && Visible->Value() ? "True" : "False") +
               ", PowerUpName = " + (PowerUpName ? PowerUpName->Value() : std::string()) + " }";
    }

protected:
    bool MembersEqual(const GenericContainers::ViewModel& other) const override {
        const auto& o = static_cast<const PowerUpAdViewModel&>(other);
        return ViewAd == o.ViewAd && Close == o.Close && PowerUpId == o.PowerUpId &&
               SuccessAd == o.SuccessAd && PowerUpName == o.PowerUpName;
    }
};

}  // namespace Corvel::InterfacesAdapters::PowerUp
