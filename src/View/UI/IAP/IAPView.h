#pragma once

// The store window: up to five product buttons with their prices, and close. It slides up from
// below when shown and back down when hidden (0.5 s); overlapping requests end in the last one.
// The restore button is wired but hidden: the window offers no restore.

#include <string>
#include <vector>

#include "InterfacesAdapters/IAP/IAPViewModel.h"
#include "InterfacesAdapters/IAP/IIAPStrategy.h"
#include "Shared/InjectionReferences.h"
#include "View/PlayPassRelation.h"
#include "View/Transitions/ITransition.h"
#include "View/View.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"

namespace Corvel::View::UI::IAP {

class IAPView final : public View {
public:
    // Authored.
    platform::engine::ObjectRef<platform::ui::Button> _purchaseButton1;
    platform::engine::ObjectRef<platform::ui::Button> _purchaseButton2;
    platform::engine::ObjectRef<platform::ui::Button> _purchaseButton3;
    platform::engine::ObjectRef<platform::ui::Button> _purchaseButton4;  // optional
    platform::engine::ObjectRef<platform::ui::Button> _purchaseButton5;  // optional
    platform::engine::ObjectRef<platform::ui::Button> _closeButton;
    platform::engine::ObjectRef<platform::ui::Button> _restoreButton;
    std::string _id1, _id2, _id3, _id4, _id5;
    std::vector<PlayPassRelation> playPassRelations;

    void Configure(InterfacesAdapters::IAP::IAPViewModel& viewModel, Transitions::ITransition& fadeIn,
                   Transitions::ITransition& fadeOut, InterfacesAdapters::IAP::IIAPStrategy& iapStrategy);
    void ConfigureButtons();
    void ConfigurePrices() { SetPrices(); }
    void SetPrices();
    platform::async::Task<> SetVisible(bool visible);

    bool IsOut() const { return _isOut; }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<IAPView>& f);

private:
    InterfacesAdapters::IAP::IAPViewModel* _viewModel = nullptr;
    Transitions::ITransition* _fadeIn = nullptr;
    Transitions::ITransition* _fadeOut = nullptr;
    InterfacesAdapters::IAP::IIAPStrategy* _iapStrategy = nullptr;
    bool _lastValue = false;
    bool _isFading = false;
    bool _isOut = false;
};

}  // namespace Corvel::View::UI::IAP

template <>
struct platform::di::Inject<Corvel::View::UI::IAP::IAPView> {
    using ConfigureArgs = platform::di::Args<
        Corvel::InterfacesAdapters::IAP::IAPViewModel,
        platform::di::Id<Corvel::View::Transitions::ITransition, Corvel::Shared::InjectionReferences::FadeIn>,
        platform::di::Id<Corvel::View::Transitions::ITransition,
                         Corvel::Shared::InjectionReferences::FadeOut>,
        Corvel::InterfacesAdapters::IAP::IIAPStrategy>;
};
