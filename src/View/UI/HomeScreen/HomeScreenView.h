#pragma once

// The menu's landing panel: its two columns slide in from the sides when it is shown and out again
// when it is hidden, 0.5 s each. A request that comes during a slide waits for it and is then
// compared with the latest request, so a burst ends in the state last asked for.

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

class HomeScreenView final : public View {
public:
    static constexpr float SlideDistance = 1500.0f;
    static constexpr float SlideSeconds = 0.5f;

    // Authored.
    platform::engine::ObjectRef<platform::ui::RectTransform> _leftColumn;
    platform::engine::ObjectRef<platform::ui::RectTransform> _rightColumn;

    void Configure(InterfacesAdapters::HomeScreen::HomeScreenViewModel& viewModel,
                   Transitions::ITransition& fadeIn, Transitions::ITransition& fadeOut);

    bool IsOut() const { return _isOut; }
    bool IsFading() const { return _isFading; }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<HomeScreenView>& f);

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
struct platform::di::Inject<Corvel::View::UI::HomeScreen::HomeScreenView> {
    using ConfigureArgs = platform::di::Args<
        Corvel::InterfacesAdapters::HomeScreen::HomeScreenViewModel,
        platform::di::Id<Corvel::View::Transitions::ITransition, Corvel::Shared::InjectionReferences::FadeIn>,
        platform::di::Id<Corvel::View::Transitions::ITransition,
                         Corvel::Shared::InjectionReferences::FadeOut>>;
};
