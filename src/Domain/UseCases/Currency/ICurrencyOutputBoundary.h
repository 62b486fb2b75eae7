#pragma once

#include "Shared/CurrencyName.h"

namespace Corvel::Domain::UseCases::Currency {

// Where the currency display hands each balance (the currency bar's presenter).
class ICurrencyOutputBoundary {
public:
    virtual ~ICurrencyOutputBoundary() = default;
    virtual void UpdateCurrency(Shared::CurrencyName id, int amount) = 0;
};

}  // namespace Corvel::Domain::UseCases::Currency
