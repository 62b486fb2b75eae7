/*
 * Shows the amount of one currency, chosen by CurrencyName, as plain text.
 */
#include "View/UI/Currency/CurrencyView.h"

#include <string>

#include "platform/engine/ComponentFields.h"

namespace Corvel::View::UI::Currency {

void CurrencyView::SetModel(InterfacesAdapters::Currency::CurrencyViewModel& model) {
    AddSubscription(
        model.Currency->Subscribe([this](const InterfacesAdapters::Currency::CurrencyProperty& value) {
            // Values for other currencies arrive through the same property and are skipped, so the
            // text keeps the last amount of its own.
            if (value.name != CurrencyName || !_text) return;
            _text->SetText(std::to_string(value.amount));
        }));
}

void CurrencyView::DescribeFields(platform::engine::ComponentTypeBuilder<CurrencyView>& f) {
    f.Field("CurrencyName", &CurrencyView::CurrencyName).Field("_text", &CurrencyView::_text);
}

}  // namespace Corvel::View::UI::Currency
