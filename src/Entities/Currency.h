#pragma once

// One wallet balance, built by the currency repository from a backend balance. Amount is changed
// in place by the repository; Id and RefreshRate stay as built.

#include "Shared/CurrencyName.h"
#include "platform/json/Describe.h"

namespace Corvel::Entities {

class Currency {
public:
    Shared::CurrencyName Id{};
    int Amount = 0;
    int RefreshRate = 0;  // carried over from the backend balance

    Currency() = default;
    Currency(Shared::CurrencyName id, int amount, int refreshRate)
        : Id(id), Amount(amount), RefreshRate(refreshRate) {}
};

}  // namespace Corvel::Entities

template <>
constexpr auto platform::json::Describe<Corvel::Entities::Currency>() {
    return platform::json::Record(
               "Currency", platform::json::ReadOnlyProperty("Id", &Corvel::Entities::Currency::Id),
               platform::json::Property("Amount", &Corvel::Entities::Currency::Amount),
               platform::json::ReadOnlyProperty("RefreshRate", &Corvel::Entities::Currency::RefreshRate))
        .BuiltByConstructor();
}
