#pragma once

// Signal: a wallet balance may have changed. The currency repository dispatches it after every
// addition and after every subtraction attempt (also a refused one); the currency display answers
// it by showing every balance again. No members: every UpdateCurrency equals every other.

#include <string>

#include "Domain/Services/EventDispatcher/ISignal.h"

namespace Corvel::Domain::UseCases::Currency {

class UpdateCurrency final : public Services::EventDispatcher::ISignal {
public:
    bool operator==(const UpdateCurrency&) const { return true; }
    std::string ToString() const { return "UpdateCurrency { }"; }
};

}  // namespace Corvel::Domain::UseCases::Currency
