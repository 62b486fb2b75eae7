#include "View/UI/Currency/CurrencyView.h"

#include <string>

namespace Corvel::View::UI::Currency {

void CurrencyView::SetModel(InterfacesAdapters::Currency::CurrencyViewModel& model) {
    AddSubscription(
        model.Currency->Subscribe([this](const InterfacesAdapters::Currency::CurrencyProperty& value) {
            if (value.name != CurrencyName || !_text) return;
            _text->SetText(std::to_string(value.amount));
        }));
}

}  // namespace Corvel::View::UI::Currency
