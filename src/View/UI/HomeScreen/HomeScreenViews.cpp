/*
 * Shows and hides the two landing panels from the view model's Visible value. Each value starts a
 * SetVisible coroutine that records the request in _lastValue, waits while _isFading is set, and
 * acts only if _isOut still differs. The full panel awaits its slide before it changes _isOut; the
 * reduced one starts its slide and moves on at once.
 */
#include "View/UI/HomeScreen/HomeScreenView.h"
#include "View/UI/HomeScreen/HomeScreenViewSimple.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"

namespace Corvel::View::UI::HomeScreen {

namespace {

// Both views use these values, so changing HomeScreenView's constants also changes the reduced
// panel.
constexpr float Distance = HomeScreenView::SlideDistance;
constexpr float Seconds = HomeScreenView::SlideSeconds;

}  // namespace

void HomeScreenView::Configure(InterfacesAdapters::HomeScreen::HomeScreenViewModel& viewModel,
                               Transitions::ITransition& fadeIn, Transitions::ITransition& fadeOut) {
    _viewModel = &viewModel;
    _fadeIn = &fadeIn;
    _fadeOut = &fadeOut;
    AddSubscription(viewModel.Visible->Subscribe([this](bool visible) { Run(SetVisible(visible)); }));
}

platform::async::Task<> HomeScreenView::SetVisible(bool visible) {
    // The view may go while a slide runs; everything after a wait checks it first.
    platform::engine::ObjectRef<HomeScreenView> self(this);
    _lastValue = visible;
    co_await platform::async::WaitWhile([this] { return _isFading; }, CancellationToken());
    // If a hide and then a show arrive during a slide in, _lastValue ends true and so does _isOut,
    // and both waiting requests return here.
    if (!self || _isOut == _lastValue) co_return;
    _isFading = true;
    if (_lastValue) {
        GetGameObject().SetActive(true);
        if (_leftColumn && _rightColumn) {
            // The left slide is started without waiting and the right one is awaited, so the
            // columns move together: left from -1500 to 0, right from 1500 to 0.
            Run(_fadeIn->Execute(*_leftColumn, {-Distance, 0.0f}, {0.0f, 0.0f}, Seconds));
            co_await _fadeIn->Execute(*_rightColumn, {Distance, 0.0f}, {0.0f, 0.0f}, Seconds);
            if (!self) co_return;
        }
        _isOut = true;
    } else {
        if (_leftColumn && _rightColumn) {
            Run(_fadeOut->Execute(*_leftColumn, {0.0f, 0.0f}, {-Distance, 0.0f}, Seconds));
            co_await _fadeOut->Execute(*_rightColumn, {0.0f, 0.0f}, {Distance, 0.0f}, Seconds);
            if (!self) co_return;
        }
        _isOut = false;
        // Deactivated only after the awaited slide, so the columns are seen leaving.
        GetGameObject().SetActive(false);
    }
    _isFading = false;
}

void HomeScreenViewSimple::Configure(InterfacesAdapters::HomeScreen::HomeScreenViewModel& viewModel,
                                     Transitions::ITransition& fadeIn, Transitions::ITransition& fadeOut) {
    _viewModel = &viewModel;
    _fadeIn = &fadeIn;
    _fadeOut = &fadeOut;
    AddSubscription(viewModel.Visible->Subscribe([this](bool visible) { Run(SetVisible(visible)); }));
}

platform::async::Task<> HomeScreenViewSimple::SetVisible(bool visible) {
    platform::engine::ObjectRef<HomeScreenViewSimple> self(this);
    _lastValue = visible;
    co_await platform::async::WaitWhile([this] { return _isFading; }, CancellationToken());
    if (!self || _isOut == _lastValue) co_return;
    // No co_await stands between setting and clearing this flag, so the slide's 0.5 s does not
    // hold back later requests.
    _isFading = true;
    if (_lastValue) {
        GetGameObject().SetActive(true);
        if (_middleMenu) Run(_fadeIn->Execute(*_middleMenu, {-Distance, 0.0f}, {0.0f, 0.0f}, Seconds));
        _isOut = true;
    } else {
        if (_middleMenu) Run(_fadeOut->Execute(*_middleMenu, {0.0f, 0.0f}, {-Distance, 0.0f}, Seconds));
        _isOut = false;
        GetGameObject().SetActive(false);
    }
    _isFading = false;
}

}  // namespace Corvel::View::UI::HomeScreen
