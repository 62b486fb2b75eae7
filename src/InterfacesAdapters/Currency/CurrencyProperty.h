#pragma once

#include "Shared/CurrencyName.h"

namespace Corvel::InterfacesAdapters::Currency {

// One balance as the currency bar passes it: an amount of a currency.
struct CurrencyProperty {
    int amount = 0;
    Shared::CurrencyName name = Shared::CurrencyName::Cube;
    bool operator==(const CurrencyProperty&) const = default;
};

}  // namespace Corvel::InterfacesAdapters::Currency
