#pragma once

// The reduced landing panel: one middle menu that slides in from the left when shown; hiding it
// starts the slide out but deactivates the panel at once, so the slide is not seen.

#include "InterfacesAdapters/HomeScreen/HomeScreenViewModel.h"
#include "Shared/InjectionReferences.h"
#include "View/Transitions/ITransition.h"
#include "View/View.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/RectTransform.h"

namespace Corvel::View::UI::HomeScreen {

class HomeScreenViewSimple final : public View {
public:
    // Authored.
    platform::engine::ObjectRef<platform::ui::RectTransform> _middleMenu;

    void Configure(InterfacesAdapters::HomeScreen::HomeScreenViewModel& viewModel,
                   Transitions::ITransition& fadeIn, Transitions::ITransition& fadeOut);

    bool IsOut() const { return _isOut; }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<HomeScreenViewSimple>& f);

private:
    platform::async::Task<> SetVisible(bool visible);

    InterfacesAdapters::HomeScreen::HomeScreenViewModel* _viewModel = nullptr;
    Transitions::ITransition* _fadeIn = nullptr;
    Transitions::ITransition* _fadeOut = nullptr;
    bool _isFading = false;
    bool _lastValue = false;
    bool _isOut = false;
};

}  // namespace Corvel::View::UI::HomeScreen

template <>
struct platform::di::Inject<Corvel::View::UI::HomeScreen::HomeScreenViewSimple> {
    using ConfigureArgs = platform::di::Args<
        Corvel::InterfacesAdapters::HomeScreen::HomeScreenViewModel,
        platform::di::Id<Corvel::View::Transitions::ITransition, Corvel::Shared::InjectionReferences::FadeIn>,
        platform::di::Id<Corvel::View::Transitions::ITransition,
                         Corvel::Shared::InjectionReferences::FadeOut>>;
};
