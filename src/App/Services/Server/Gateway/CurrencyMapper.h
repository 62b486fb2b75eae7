#pragma once

// The backend's two-letter currency codes and the wallet's CurrencyName, both ways (exact,
// case-sensitive): "GD" Cube, "GM" Gem, "EN" Energy, "ES" EpicShard, "LS" LegendaryShard,
// "RS" RareShard, "CS" CommonShard. Any other code maps to Cube; Cube, IAP and any value outside
// the table map to "GD". Stateless.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "App/Services/Server/Gateway/Records/CurrencyData.h"
#include "Entities/Currency.h"
#include "Shared/CurrencyName.h"

namespace Corvel::App::Services::Server::Gateway {

struct CurrencyMapper {
    CurrencyMapper() = delete;

    // (code, balance) -> CurrencyData(code, code, balance, 0)
    static CurrencyData ParseCurrency(const std::pair<const std::string, std::int32_t>& pair);
    static Entities::Currency ParseCurrency(const CurrencyData& currencyData);
    static Shared::CurrencyName ParseCurrencyName(std::string_view code);
    static std::string ParseCurrencyName(Shared::CurrencyName currencyName);
};

}  // namespace Corvel::App::Services::Server::Gateway
