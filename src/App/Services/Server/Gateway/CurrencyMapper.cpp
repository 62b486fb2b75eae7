/*
 * Translates balances from the backend's code and amount pairs through CurrencyData into wallet
 * currencies, and wallet names back into codes. The two name tables must be kept in step by hand.
 */
#include "App/Services/Server/Gateway/CurrencyMapper.h"

namespace Corvel::App::Services::Server::Gateway {

using Shared::CurrencyName;

// The pair has no separate name, so the code fills both places: ("GM", 50) gives
// CurrencyData("GM", "GM", 50, 0).
CurrencyData CurrencyMapper::ParseCurrency(const std::pair<const std::string, std::int32_t>& pair) {
    return CurrencyData(pair.first, pair.first, pair.second, 0);
}

Entities::Currency CurrencyMapper::ParseCurrency(const CurrencyData& currencyData) {
    // Name is read as a code, not as display text: "GM" gives Gem, but "Gem" would fall through to
    // Cube.
    return Entities::Currency(ParseCurrencyName(currencyData.Name), currencyData.Amount,
                              currencyData.RefreshRate);
}

CurrencyName CurrencyMapper::ParseCurrencyName(std::string_view code) {
    if (code == "GM") return CurrencyName::Gem;
    if (code == "EN") return CurrencyName::Energy;
    if (code == "ES") return CurrencyName::EpicShard;
    if (code == "LS") return CurrencyName::LegendaryShard;
    if (code == "RS") return CurrencyName::RareShard;
    if (code == "CS") return CurrencyName::CommonShard;
    // The fallback makes the round trip lossy: an unknown "XX" becomes Cube and goes back as "GD".
    return CurrencyName::Cube;  // "GD", and any code the table lacks
}

std::string CurrencyMapper::ParseCurrencyName(CurrencyName currencyName) {
    switch (currencyName) {
        case CurrencyName::Gem:
            return "GM";
        case CurrencyName::Energy:
            return "EN";
        case CurrencyName::EpicShard:
            return "ES";
        case CurrencyName::LegendaryShard:
            return "LS";
        case CurrencyName::RareShard:
            return "RS";
        case CurrencyName::CommonShard:
            return "CS";
        default:
            return "GD";  // Cube, IAP and values outside the table
    }
}

}  // namespace Corvel::App::Services::Server::Gateway
