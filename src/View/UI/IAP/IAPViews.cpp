/*
 * Drives the store window and the weapon promotion window: both turn clicks into view model
 * commands and slide in or out through one shared coroutine. Configure stores the collaborators,
 * subscribes to visibility and fills in the prices, so it must run before SetVisible. A visibility
 * change goes through SetVisible into Slide, which works on three flags held by the view. The
 * promotion also keeps a cancellable countdown, stopped on each change it accepts and started anew
 * on a show.
 */
#include <exception>
#include <regex>

#include "View/UI/ButtonClick.h"
#include "View/UI/IAP/IAPPrices.h"
#include "View/UI/IAP/IAPView.h"
#include "View/UI/IAP/IAPWeaponPromoView.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/format/CompositeFormat.h"
#include "platform/format/TimeSpan.h"
#include "platform/ui/RectTransform.h"

namespace Corvel::View::UI::IAP {

namespace {

constexpr float SlideSeconds = 0.5f;
// The two ends of the slide: shown windows rest at the origin, hidden ones sit 2000 units lower.
const glm::vec2 Below{0.0f, -2000.0f};
const glm::vec2 InPlace{0.0f, 0.0f};

// The slide both store screens share: requests that come during a slide wait for it and are then
// compared with the latest one.
template <class V>
platform::async::Task<> Slide(V* view, platform::engine::ObjectRef<V> self, bool& lastValue, bool& isFading,
                              bool& isOut, bool visible, Transitions::ITransition& fadeIn,
                              Transitions::ITransition& fadeOut, platform::async::CancellationToken token) {
    // Recorded before the wait, so requests queued behind a slide all compare with the newest
    // wish. A hide and then a show arriving during a slide-in both find isOut equal to lastValue
    // and return without moving.
    lastValue = visible;
    co_await platform::async::WaitWhile([&isFading] { return isFading; }, token);
    // The flags are references into the view, so self is tested after each wait before they are
    // touched again. isOut true means the window is on screen.
    if (!self || isOut == lastValue) co_return;
    isFading = true;
    auto& rect = platform::ui::RectTransform::Ensure(view->GetGameObject());
    if (lastValue) {
        co_await fadeIn.Execute(rect, Below, InPlace, SlideSeconds);
        if (!self) co_return;
        // A constant, not lastValue: a request made during the slide may already have changed
        // lastValue, while isOut must tell where the window really ended.
        isOut = true;
    } else {
        co_await fadeOut.Execute(rect, InPlace, Below, SlideSeconds);
        if (!self) co_return;
        isOut = false;
    }
    // Cleared last, so a waiting request sees the final isOut when it resumes.
    isFading = false;
}

}  // namespace

// Finds the first number anywhere in the text, with optional sign and fraction: "$4.99" gives
// 4.99. Without a match, or when the conversion throws, it returns false and leaves value as it
// was.
bool FirstNumber(const std::string& text, float& value) {
    static const std::regex number("([-+]?[0-9]*\\.?[0-9]+)");
    std::smatch match;
    if (!std::regex_search(text, match, number)) return false;
    try {
        value = std::stof(match.str(1));
    } catch (const std::exception&) {
        return false;  // out of float range: shown as authored
    }
    return true;
}

// Two decimals behind a leading space: 4.5 becomes " 4.50".
std::string PriceLabel(float value) {
    return platform::format::Format(" {0:0.00}", value);
}

// ---- store window

void IAPView::Configure(InterfacesAdapters::IAP::IAPViewModel& viewModel, Transitions::ITransition& fadeIn,
                        Transitions::ITransition& fadeOut,
                        InterfacesAdapters::IAP::IIAPStrategy& iapStrategy) {
    (void)CancellationToken();
    _viewModel = &viewModel;
    // Only addresses are kept, so these objects must outlive their use here. They are set before
    // the subscription because its handler dereferences both transitions.
    _fadeIn = &fadeIn;
    _fadeOut = &fadeOut;
    _iapStrategy = &iapStrategy;
    AddSubscription(viewModel.Visible->Subscribe([this](bool visible) { Run(SetVisible(visible)); }));
    ConfigureButtons();
}

void IAPView::ConfigureButtons() {
    auto buy = [this](const platform::engine::ObjectRef<platform::ui::Button>& button,
                      const std::string& id) {
        // The id is copied into the handler, so a later change to the field does not reach a
        // button that is already wired.
        AddSubscription(OnClick(button, [this, id] { _viewModel->PurchaseProduct->Execute(id); }));
    };
    buy(_purchaseButton1, _id1);
    buy(_purchaseButton2, _id2);
    buy(_purchaseButton3, _id3);
    // The fourth and fifth offers are optional and are wired only when their button is assigned.
    if (_purchaseButton4) buy(_purchaseButton4, _id4);
    if (_purchaseButton5) buy(_purchaseButton5, _id5);
    AddSubscription(OnClick(_closeButton, [this] { _viewModel->Close->Execute(); }));
    AddSubscription(OnClick(_restoreButton, [this] { _viewModel->RestorePurchases->Execute(); }));
    if (_restoreButton) _restoreButton->GetGameObject().SetActive(false);
    SetPrices();
}

void IAPView::SetPrices() {
    // The qualifier is needed: inside the class the plain name finds this member and hides the
    // free function. The empty callback drops the match results that the promotion window logs.
    IAP::SetPrices(playPassRelations, *_iapStrategy, [](const std::string&, bool, const std::string&) {});
}

platform::async::Task<> IAPView::SetVisible(bool visible) {
    return Slide(this, platform::engine::ObjectRef<IAPView>(this), _lastValue, _isFading, _isOut, visible,
                 *_fadeIn, *_fadeOut, CancellationToken());
}

// ---- promotion window

void IAPWeaponPromoView::Configure(InterfacesAdapters::IAP::IAPWeaponPromotionModel& viewModel,
                                   Transitions::ITransition& fadeIn, Transitions::ITransition& fadeOut,
                                   InterfacesAdapters::IAP::IIAPStrategy& iapStrategy,
                                   Domain::UseCases::Analytics::IAnalyticsService& analyticsService) {
    (void)CancellationToken();
    _viewModel = &viewModel;
    _fadeIn = &fadeIn;
    _fadeOut = &fadeOut;
    _iapStrategy = &iapStrategy;
    _analyticsService = &analyticsService;
    AddSubscription(viewModel.Visible->Subscribe(
        [this](const std::pair<bool, int>& visible) { Run(SetVisible(visible)); }));
    // Unlike the store's handlers, this one reads both ids at the moment of the click.
    AddSubscription(OnClick(_purchaseButton1, [this] {
        _viewModel->PurchaseProduct->Execute({_id1, _weaponID});
    }));
    AddSubscription(OnClick(_close, [this] { _viewModel->Close->Execute(); }));
    AddSubscription(OnClick(_later, [this] { _viewModel->Close->Execute(); }));
    SetPrices();
}

void IAPWeaponPromoView::SetPrices() {
    auto& log = GetWorld().Log();
    IAP::SetPrices(
        playPassRelations, *_iapStrategy,
        [&log](const std::string& id, bool matched, const std::string& price) {
            log.Log(platform::format::Format(" {0} is match success {1} price {2}", id, matched, price));
        });
}

void IAPWeaponPromoView::SetTimerText(float seconds) {
    const auto span = platform::format::TimeSpan::FromSeconds(seconds);
    if (_timerText)
        _timerText->SetText(platform::format::Format("{0:00}:{1:00}", span.Minutes(), span.Seconds()));
}

void IAPWeaponPromoView::OnDestroy() {
    // Cancels the pending delay first, so the countdown does not go on after the view is
    // destroyed.
    StopTimer();
    View::OnDestroy();
}

void IAPWeaponPromoView::StopTimer() {
    // Cancelling makes the waiting TickTimer leave through its catch. If the old loop went on, two
    // loops would take seconds off the same _currentTime. With no countdown running this changes
    // nothing.
    if (_countdown) _countdown->Cancel();
    _countdown.reset();
}

// Counts _currentTime down one second per wait: 50 takes fifty waits, and 2.5 takes three. Running
// out executes Close, whereas cancellation returns without it.
platform::async::Task<> IAPWeaponPromoView::TickTimer(platform::async::CancellationToken token) {
    platform::engine::ObjectRef<IAPWeaponPromoView> self(this);
    try {
        while (_currentTime > 0.0f) {
            co_await platform::async::Delay(1000, token);
            if (!self) co_return;
            _currentTime -= 1.0f;
            SetTimerText(_currentTime);
        }
    } catch (const platform::async::OperationCanceledException&) {
        co_return;  // hidden, or the view went
    }
    if (!self) co_return;
    _viewModel->Close->Execute();
}

// The pair is taken by value because it is read again after a suspension, when the caller's object
// may be gone.
platform::async::Task<> IAPWeaponPromoView::SetVisible(std::pair<bool, int> visible) {
    // Only a show is filtered by number. Window 2 ignores {true, 1} but accepts {false, 1}; if it
    // was never shown, Slide then finds it already hidden and does not move it.
    if (visible.second != _windowID && visible.first) co_return;
    platform::engine::ObjectRef<IAPWeaponPromoView> self(this);
    StopTimer();
    if (visible.first) {
        _currentTime = _timer;
        SetTimerText(_timer);
        _countdown.emplace();
        // Runs detached, so the event and the slide below do not wait for the countdown; it is
        // stopped through its token.
        TickTimer(_countdown->Token()).Forget();
    }
    co_await _analyticsService->SendEvent("iap_promo_" + _weaponID, "show", 1);
    if (!self) co_return;
    // Uses the view's own token, so stopping the countdown does not cancel a slide.
    co_await Slide(this, self, _lastValue, _isFading, _isOut, visible.first, *_fadeIn, *_fadeOut,
                   CancellationToken());
}

}  // namespace Corvel::View::UI::IAP
