/*
 * Declares a window with two authored buttons and a pointer to the view model that drives it. The
 * injection trait at the end names both the argument type and the method that takes it, so a
 * change to the signature of Configuration has to be made in the trait too.
 */
#pragma once

// The no-internet window: shown while its view model says so; Retry and Exit run the commands.

#include "InterfacesAdapters/NoInternet/NoInternetViewModel.h"
#include "View/View.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"

namespace Corvel::View::UI::NoInternet {

class NoInternetView final : public View {
public:
    platform::engine::ObjectRef<platform::ui::Button> _retryButton;  // authored
    platform::engine::ObjectRef<platform::ui::Button> _exitButton;   // authored

    void Configuration(InterfacesAdapters::NoInternet::NoInternetViewModel& viewModel);
    void SetVisible(bool visible);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<NoInternetView>& f);

private:
    // Not owned; null until Configuration has run.
    InterfacesAdapters::NoInternet::NoInternetViewModel* _viewModel = nullptr;
};

}  // namespace Corvel::View::UI::NoInternet

template <>
struct platform::di::Inject<Corvel::View::UI::NoInternet::NoInternetView> {
    using ConfigureArgs = platform::di::Args<Corvel::InterfacesAdapters::NoInternet::NoInternetViewModel>;
    // Names the method explicitly because it is called Configuration, not Configure.
    static constexpr auto ConfigureMethod = &Corvel::View::UI::NoInternet::NoInternetView::Configuration;
};
