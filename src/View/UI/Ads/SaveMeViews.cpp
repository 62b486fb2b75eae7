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


// ---- SaveMeView

void SaveMeView::Configure(InterfacesAdapters::Ads::SaveMeViewModel& viewModel) {
    _viewModel = &viewModel;
    AddSubscription(viewModel.Visible->Subscribe([this](bool visible) { SetVisible(visible); }));
    AddSubscription(viewModel.Timer->Subscribe([this](float seconds) { ShowTimer(seconds); }));
    AddSubscription(OnClick(_closeButton, [this] { _viewModel->ButtonPressed->Execute(SaveMeButton::Close); }));
    AddSubscription(OnClick(_exitButton, [this] { _viewModel->ButtonPressed->Execute(SaveMeButton::Close); }));
    AddSubscription(OnClick(_showButton, [this] {
        StopCountdown();
        _viewModel->ButtonPressed->Execute(SaveMeButton::ShowAd);
    }));
    ShowTimer(_timer);
}

void SaveMeView::SetVisible(bool visible) {
    StopCountdown();
    GetGameObject().SetActive(visible);
    if (!visible) return;
    _timer = CountdownSeconds;
    ShowTimer(_timer);
    _countdown.emplace();
    Countdown(_countdown->Token()).Forget();
}

void SaveMeView::OnDisable() { StopCountdown(); }

void SaveMeView::ShowTimer(float seconds) {
    if (_text) _text->SetText(SaveMeCountdownText(seconds));
}

void SaveMeView::StopCountdown() {
    if (_countdown) _countdown->Cancel();
    _countdown.reset();
}

platform::async::Task<> SaveMeView::Countdown(platform::async::CancellationToken token) {
    platform::engine::ObjectRef<SaveMeView> self(this);
    try {
        while (_timer > 0.0f) {
            co_await platform::async::Delay(1000, token);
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

// ---- SaveMeThreeLivesView

void SaveMeThreeLivesView::Configure(InterfacesAdapters::Ads::SaveMeViewModel& viewModel) {
    _viewModel = &viewModel;
    // The wiring the window needs, as SaveMeView has it, and the buy-the-game button.
    AddSubscription(viewModel.Visible->Subscribe([this](bool visible) { SetVisible(visible); }));
    AddSubscription(viewModel.Lives->Subscribe([this](int lives) { SetLives(lives); }));
    AddSubscription(OnClick(_closeButton, [this] { _viewModel->ButtonPressed->Execute(SaveMeButton::Close); }));
    AddSubscription(OnClick(_exitButton, [this] { _viewModel->ButtonPressed->Execute(SaveMeButton::Close); }));
    AddSubscription(OnClick(_showButton, [this] {
        StopCountdown();
        _viewModel->ButtonPressed->Execute(SaveMeButton::ShowAd);
    }));
    AddSubscription(
        OnClick(_PurchaseGameButton, [this] { _viewModel->ButtonPressed->Execute(SaveMeButton::PurchaseGame); }));
}

void SaveMeThreeLivesView::SetLives(int lives) {
    if (_NoMoreText) _NoMoreText->SetActive(lives <= 0);
    if (_showButton) _showButton->SetInteractable(lives > 0);
}

void SaveMeThreeLivesView::SetVisible(bool visible) {
    StopCountdown();
    GetGameObject().SetActive(visible);
    if (!visible) return;
    _timer = SaveMeView::CountdownSeconds;
    ShowTimer(_timer);
    _countdown.emplace();
    Countdown(_countdown->Token()).Forget();
}

void SaveMeThreeLivesView::OnDisable() { StopCountdown(); }

void SaveMeThreeLivesView::ShowTimer(float seconds) {
    if (_text) _text->SetText(SaveMeCountdownText(seconds));
}

void SaveMeThreeLivesView::StopCountdown() {
    if (_countdown) _countdown->Cancel();
    _countdown.reset();
}

platform::async::Task<> SaveMeThreeLivesView::Countdown(platform::async::CancellationToken token) {
    platform::engine::ObjectRef<SaveMeThreeLivesView> self(this);
    try {
        while (_timer > 0.0f) {
            co_await platform::async::Delay(1000, token);
            if (!self) co_return;
            _timer -= 1.0f;
            ShowTimer(_timer);
        }
    } catch (const platform::async::OperationCanceledException&) {
        co_return;
    }
    if (!self) co_return;
    _viewModel->ButtonPressed->Execute(SaveMeButton::Close);
}

}  // namespace Corvel::View::UI::Ads
