#pragma once

// The privacy window: shown while its view model says so; the close button runs Close.

#include "InterfacesAdapters/Privacy/PrivacyViewModel.h"
#include "View/View.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"

namespace Corvel::View::UI::Privacy {

class PrivacyView final : public View {
public:
    platform::engine::ObjectRef<platform::ui::Button> _closeButton;  // authored

    void Configure(InterfacesAdapters::Privacy::PrivacyViewModel& viewModel);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<PrivacyView>& f);

private:
    InterfacesAdapters::Privacy::PrivacyViewModel* _viewModel = nullptr;
};

}  // namespace Corvel::View::UI::Privacy

template <>
struct platform::di::Inject<Corvel::View::UI::Privacy::PrivacyView> {
    using ConfigureArgs = platform::di::Args<Corvel::InterfacesAdapters::Privacy::PrivacyViewModel>;
};
