#pragma once

// Writes the store's localised prices into the price rows of a store screen. A row whose price
// text holds no number keeps its authored text.

#include <string>
#include <vector>

#include "InterfacesAdapters/IAP/IIAPStrategy.h"
#include "View/PlayPassRelation.h"

namespace Corvel::View::UI::IAP {

// Calls `report(productId, matched, priceText)` for every row before it is written (or skipped).
template <class Report>
void SetPrices(const std::vector<PlayPassRelation>& rows, InterfacesAdapters::IAP::IIAPStrategy& strategy,
               Report&& report);

// The first number in a price text (optional sign, digits, optional decimal point and digits).
bool FirstNumber(const std::string& text, float& value);
// " {0:0.00}": a leading space and two decimals.
std::string PriceLabel(float value);

template <class Report>
void SetPrices(const std::vector<PlayPassRelation>& rows, InterfacesAdapters::IAP::IIAPStrategy& strategy,
               Report&& report) {
    for (const PlayPassRelation& row : rows) {
        const std::string price = strategy.GetPrice(row.id);
        float value = 0.0f;
        const bool matched = FirstNumber(price, value);
        report(row.id, matched, price);
        if (!matched) continue;
        if (row.priceText) row.priceText->SetText(PriceLabel(value));
        if (row.priceTag) row.priceTag->SetText(strategy.GetCurrencyCode());
        if (row.priceText2) row.priceText2->SetText(PriceLabel(value * row.modifier));
        if (row.priceTag2) row.priceTag2->SetText(strategy.GetCurrencyCode());
    }
}

}  // namespace Corvel::View::UI::IAP
