#pragma once

// One window of the weapon promotion, numbered by `_windowID`: it shows when the promotion
// opens with its number, with a countdown on real time that closes the promotion when it runs
// out (50 s unless authored otherwise); the buy button buys its weapon's product, close and later
// close the promotion. Every visibility change sent to it reports the promotion to analytics.

#include <string>
#include <utility>
#include <vector>

#include "Domain/UseCases/Analytics/IAnalyticsService.h"
#include "InterfacesAdapters/IAP/IAPWeaponPromotionModel.h"
#include "InterfacesAdapters/IAP/IIAPStrategy.h"
#include "Shared/InjectionReferences.h"
#include "View/PlayPassRelation.h"
#include "View/Transitions/ITransition.h"
#include "View/View.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Corvel::View::UI::IAP {

class IAPWeaponPromoView final : public View {
public:
    // Authored.
    platform::engine::ObjectRef<platform::ui::Button> _purchaseButton1;
    platform::engine::ObjectRef<platform::ui::Button> _close;
    platform::engine::ObjectRef<platform::ui::Button> _later;
    std::string _id1;
    std::string _weaponID;
    int _windowID = 0;
    bool _useTimer = true;  // every window counts down; kept for the authored data
    float _timer = 50.0f;   // seconds
    platform::engine::ObjectRef<platform::ui::Text> _timerText;
    std::vector<PlayPassRelation> playPassRelations;

    void Configure(InterfacesAdapters::IAP::IAPWeaponPromotionModel& viewModel,
                   Transitions::ITransition& fadeIn, Transitions::ITransition& fadeOut,
                   InterfacesAdapters::IAP::IIAPStrategy& iapStrategy,
                   Domain::UseCases::Analytics::IAnalyticsService& analyticsService);
    void SetPrices();
    void SetTimerText(float seconds);
    platform::async::Task<> TickTimer(platform::async::CancellationToken token);
    platform::async::Task<> SetVisible(std::pair<bool, int> visible);
    void OnDestroy() override;

    float CurrentTime() const { return _currentTime; }
    bool IsOut() const { return _isOut; }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<IAPWeaponPromoView>& f);

private:
    void StopTimer();

    InterfacesAdapters::IAP::IAPWeaponPromotionModel* _viewModel = nullptr;
    Transitions::ITransition* _fadeIn = nullptr;
    Transitions::ITransition* _fadeOut = nullptr;
    InterfacesAdapters::IAP::IIAPStrategy* _iapStrategy = nullptr;
    Domain::UseCases::Analytics::IAnalyticsService* _analyticsService = nullptr;
    bool _lastValue = false;
    bool _isFading = false;
    bool _isOut = false;
    float _currentTime = 0.0f;
    std::optional<platform::async::CancellationTokenSource> _countdown;
};

}  // namespace Corvel::View::UI::IAP

template <>
struct platform::di::Inject<Corvel::View::UI::IAP::IAPWeaponPromoView> {
    using ConfigureArgs = platform::di::Args<
        Corvel::InterfacesAdapters::IAP::IAPWeaponPromotionModel,
        platform::di::Id<Corvel::View::Transitions::ITransition, Corvel::Shared::InjectionReferences::FadeIn>,
        platform::di::Id<Corvel::View::Transitions::ITransition,
                         Corvel::Shared::InjectionReferences::FadeOut>,
        Corvel::InterfacesAdapters::IAP::IIAPStrategy,
        Corvel::Domain::UseCases::Analytics::IAnalyticsService>;
};
