#pragma once

// The no-lives window: its object is active while the view model is visible; the purchase button
// runs PurchaseCommand, the exit and close buttons run ExitCommand. The subscriptions go with the
// view.

#include "InterfacesAdapters/NoLivesPlay/NoLivesPlayViewModel.h"
#include "View/View.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"

namespace Corvel::View::UI::NoLives {

class NoLivesView final : public View {
public:
    // Authored.
    platform::engine::ObjectRef<platform::ui::Button> _exitButton;
    platform::engine::ObjectRef<platform::ui::Button> _purchaseButton;
    platform::engine::ObjectRef<platform::ui::Button> _closeButton;

    void Configuration(InterfacesAdapters::NoLivesPlay::NoLivesPlayViewModel& viewModel);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<NoLivesView>& f);

private:
    InterfacesAdapters::NoLivesPlay::NoLivesPlayViewModel* _viewModel = nullptr;
};

}  // namespace Corvel::View::UI::NoLives

template <>
struct platform::di::Inject<Corvel::View::UI::NoLives::NoLivesView> {
    using ConfigureArgs = platform::di::Args<Corvel::InterfacesAdapters::NoLivesPlay::NoLivesPlayViewModel>;
    static constexpr auto ConfigureMethod = &Corvel::View::UI::NoLives::NoLivesView::Configuration;
};
