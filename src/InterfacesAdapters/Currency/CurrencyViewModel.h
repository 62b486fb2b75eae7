#pragma once

// The currency bar's state: the one latest balance pushed (0 Cube at creation); each view picks
// out its own currency as values pass. Not a window's view model (no visibility).

#include <memory>

#include "InterfacesAdapters/Currency/CurrencyProperty.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Corvel::InterfacesAdapters::Currency {

class CurrencyViewModel {
public:
    std::shared_ptr<platform::reactive::ReactiveProperty<CurrencyProperty>> Currency =
        std::make_shared<platform::reactive::ReactiveProperty<CurrencyProperty>>(CurrencyProperty{});
    bool operator==(const CurrencyViewModel& other) const { return Currency == other.Currency; }
};

}  // namespace Corvel::InterfacesAdapters::Currency
