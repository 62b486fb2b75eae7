/*
 * Forwards balance updates from the currency use case to the bar's view model as one combined
 * value.
 */
#pragma once

#include "Domain/UseCases/Currency/ICurrencyOutputBoundary.h"
#include "InterfacesAdapters/Currency/CurrencyViewModel.h"
#include "SystemUtilities/InjectionHelper.h"
#include "platform/di/Inject.h"

namespace Corvel::InterfacesAdapters::Currency {

// Hands each balance to the currency bar's views.
class CurrencyPresenter final : public Domain::UseCases::Currency::ICurrencyOutputBoundary {
public:
    using Interfaces = SystemUtilities::InterfaceList<Domain::UseCases::Currency::ICurrencyOutputBoundary>;

    explicit CurrencyPresenter(CurrencyViewModel& viewModel) : _viewModel(viewModel) {}
    void UpdateCurrency(Shared::CurrencyName id, int amount) override {
        // Amount and currency travel in one value, so a view cannot pair a new amount with an old
        // currency. The struct's field order puts the amount first, the reverse of the parameters.
        _viewModel.Currency->SetValue(CurrencyProperty{amount, id});
    }

private:
    CurrencyViewModel& _viewModel;
};

}  // namespace Corvel::InterfacesAdapters::Currency

template <>
struct platform::di::Inject<Corvel::InterfacesAdapters::Currency::CurrencyPresenter> {
    using Args = platform::di::Args<Corvel::InterfacesAdapters::Currency::CurrencyViewModel>;
};
