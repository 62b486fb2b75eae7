/*
 * Runs the countdown and the buttons of both save-me windows. ConfigureWindow binds what they
 * share, and each Configure adds its own part. SetVisible starts a fresh countdown on each
 * showing; it ends by sending Close, or early through the cancellation token.
 */
#include "View/UI/Ads/SaveMeView.h"
#include "View/UI/ButtonClick.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/format/NumberFormat.h"

namespace Corvel::View::UI::Ads {

using InterfacesAdapters::Ads::SaveMeButton;

std::string SaveMeCountdownText(float seconds) {
    return "This message will self-destruct in<color=red> " + platform::format::ToString(seconds, "00:00") +
           " seconds</color>";
}

// ---- both windows

void SaveMeWindowView::ConfigureWindow(InterfacesAdapters::Ads::SaveMeViewModel& viewModel) {
    _viewModel = &viewModel;
    AddSubscription(viewModel.Visible->Subscribe([this](bool visible) { SetVisible(visible); }));
    AddSubscription(
        OnClick(_closeButton, [this] { _viewModel->ButtonPressed->Execute(SaveMeButton::Close); }));
    // Exit sends the same command as close.
    AddSubscription(
        OnClick(_exitButton, [this] { _viewModel->ButtonPressed->Execute(SaveMeButton::Close); }));
    AddSubscription(OnClick(_showButton, [this] {
        // Stopped before the command goes out, so the countdown cannot send Close while the ad is
        // on.
        StopCountdown();
        _viewModel->ButtonPressed->Execute(SaveMeButton::ShowAd);
    }));
}

// The old countdown is stopped first, so showing the window twice leaves one running. _timer is
// reset before Countdown starts, because its loop reads that member.
void SaveMeWindowView::SetVisible(bool visible) {
    StopCountdown();
    GetGameObject().SetActive(visible);
    if (!visible) return;
    _timer = CountdownSeconds;
    ShowTimer(_timer);
    _countdown.emplace();
    Countdown(_countdown->Token()).Forget();
}

// Covers the window being disabled by something other than SetVisible.
void SaveMeWindowView::OnDisable() {
    StopCountdown();
}

void SaveMeWindowView::ShowTimer(float seconds) {
    if (_text) _text->SetText(SaveMeCountdownText(seconds));
}

void SaveMeWindowView::StopCountdown() {
    if (_countdown) _countdown->Cancel();
    _countdown.reset();
}

// Sends Close after 15 one-second waits, with _timer going from 15 to 0.
platform::async::Task<> SaveMeWindowView::Countdown(platform::async::CancellationToken token) {
    platform::engine::ObjectRef<SaveMeWindowView> self(this);
    try {
        while (_timer > 0.0f) {
            co_await platform::async::Delay(1000, token);
            // The view may be destroyed during the wait, so the reference is tested before any
            // member is touched.
            if (!self) co_return;
            _timer -= 1.0f;
            ShowTimer(_timer);
        }
    } catch (const platform::async::OperationCanceledException&) {
        co_return;  // watched, hidden, or the view went
    }
    if (!self) co_return;
    _viewModel->ButtonPressed->Execute(SaveMeButton::Close);
}

// ---- the save-me window

void SaveMeView::Configure(InterfacesAdapters::Ads::SaveMeViewModel& viewModel) {
    ConfigureWindow(viewModel);
    // Changes only the text: _timer keeps its own count, and the next tick writes over this value.
    AddSubscription(viewModel.Timer->Subscribe([this](float seconds) { ShowTimer(seconds); }));
    ShowTimer(_timer);
}

// ---- the three-lives variant

void SaveMeThreeLivesView::Configure(InterfacesAdapters::Ads::SaveMeViewModel& viewModel) {
    // The wiring the window needs, as the save-me window has it, and the buy-the-game button.
    ConfigureWindow(viewModel);
    AddSubscription(viewModel.Lives->Subscribe([this](int lives) { SetLives(lives); }));
    AddSubscription(OnClick(_PurchaseGameButton,
                            [this] { _viewModel->ButtonPressed->Execute(SaveMeButton::PurchaseGame); }));
}

// With 0 lives the no-more text shows and watch is disabled; with 1 it is the other way round.
void SaveMeThreeLivesView::SetLives(int lives) {
    if (_NoMoreText) _NoMoreText->SetActive(lives <= 0);
    if (_showButton) _showButton->SetInteractable(lives > 0);
}

}  // namespace Corvel::View::UI::Ads
