#pragma once

// One virtual-currency balance as the backend gives it: name and code (both the two-letter code,
// e.g. "GD"), amount and refresh rate (0). Built whole by its constructor; members read-only.

#include <string>
#include <utility>

#include "platform/json/Describe.h"

namespace Corvel::App::Services::Server::Gateway {

class CurrencyData {
public:
    std::string Name;
    std::string Code;
    int Amount = 0;
    int RefreshRate = 0;

    CurrencyData() = default;
    CurrencyData(std::string name, std::string code, int amount, int refreshRate)
        : Name(std::move(name)), Code(std::move(code)), Amount(amount), RefreshRate(refreshRate) {}
};

}  // namespace Corvel::App::Services::Server::Gateway

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Server::Gateway::CurrencyData>() {
    using R = Corvel::App::Services::Server::Gateway::CurrencyData;
    return platform::json::Record("CurrencyData", platform::json::ReadOnlyProperty("Name", &R::Name),
                                  platform::json::ReadOnlyProperty("Code", &R::Code),
                                  platform::json::ReadOnlyProperty("Amount", &R::Amount),
                                  platform::json::ReadOnlyProperty("RefreshRate", &R::RefreshRate))
        .BuiltByConstructor();
}
