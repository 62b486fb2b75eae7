#pragma once

// One balance of the currency bar: shows the amount of its own currency as a plain whole number,
// taking only the pushed values of that currency (before the first, a view of Cube shows 0 and the
// others keep their scene text).

#include "InterfacesAdapters/Currency/CurrencyViewModel.h"
#include "Shared/CurrencyName.h"
#include "View/View.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"

namespace Corvel::View::UI::Currency {

class CurrencyView final : public View {
public:
    Shared::CurrencyName CurrencyName = Shared::CurrencyName::Cube;  // authored
    platform::engine::ObjectRef<platform::ui::Text> _text;           // authored

    void SetModel(InterfacesAdapters::Currency::CurrencyViewModel& model);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<CurrencyView>& f);
};

}  // namespace Corvel::View::UI::Currency

template <>
struct platform::di::Inject<Corvel::View::UI::Currency::CurrencyView> {
    using ConfigureArgs = platform::di::Args<Corvel::InterfacesAdapters::Currency::CurrencyViewModel>;
    static constexpr auto ConfigureMethod = &Corvel::View::UI::Currency::CurrencyView::SetModel;
};
