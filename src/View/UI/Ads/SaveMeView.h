#pragma once

// The save-me window: a 15-second countdown on real time (it runs while the game is paused) that
// ends the level when it runs out; watch (which stops the countdown), close and exit.

#include <optional>

#include "InterfacesAdapters/Ads/SaveMeViewModel.h"
#include "View/View.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Corvel::View::UI::Ads {

// The countdown text of both save-me windows: 15 shows "00:15".
std::string SaveMeCountdownText(float seconds);

class SaveMeView final : public View {
public:
    static constexpr float CountdownSeconds = 15.0f;

    // Authored.
    platform::engine::ObjectRef<platform::ui::Button> _closeButton;
    platform::engine::ObjectRef<platform::ui::Button> _showButton;
    platform::engine::ObjectRef<platform::ui::Button> _exitButton;
    platform::engine::ObjectRef<platform::ui::Text> _text;
    platform::engine::ObjectRef<platform::ui::Text> _saveMeText;
    platform::engine::ObjectRef<platform::ui::Image> _saveMeImage;
    std::string _saveMeSprite;
    float _timer = CountdownSeconds;

    void Configure(InterfacesAdapters::Ads::SaveMeViewModel& viewModel);
    void OnDisable() override;

    float TimeLeft() const { return _timer; }

private:
    void SetVisible(bool visible);
    void ShowTimer(float seconds);
    void StopCountdown();
    platform::async::Task<> Countdown(platform::async::CancellationToken token);

    InterfacesAdapters::Ads::SaveMeViewModel* _viewModel = nullptr;
    std::optional<platform::async::CancellationTokenSource> _countdown;
};

// The save-me window of the three-lives variant: as SaveMeView, with a buy-the-game button, and
// the watch button usable only while revives are left.
class SaveMeThreeLivesView final : public View {
public:
    // Authored.
    platform::engine::ObjectRef<platform::ui::Button> _closeButton;
    platform::engine::ObjectRef<platform::ui::Button> _showButton;
    platform::engine::ObjectRef<platform::ui::Button> _exitButton;
    platform::engine::ObjectRef<platform::ui::Button> _PurchaseGameButton;
    platform::engine::ObjectRef<platform::ui::Text> _text;
    platform::engine::ObjectRef<platform::engine::GameObject> _NoMoreText;
    float _timer = SaveMeView::CountdownSeconds;

    void Configure(InterfacesAdapters::Ads::SaveMeViewModel& viewModel);
    void OnDisable() override;

private:
    void SetLives(int lives);
    void SetVisible(bool visible);
    void ShowTimer(float seconds);
    void StopCountdown();
    platform::async::Task<> Countdown(platform::async::CancellationToken token);

    InterfacesAdapters::Ads::SaveMeViewModel* _viewModel = nullptr;
    std::optional<platform::async::CancellationTokenSource> _countdown;
};

}  // namespace Corvel::View::UI::Ads

template <>
struct platform::di::Inject<Corvel::View::UI::Ads::SaveMeView> {
    using ConfigureArgs = platform::di::Args<Corvel::InterfacesAdapters::Ads::SaveMeViewModel>;
};
template <>
struct platform::di::Inject<Corvel::View::UI::Ads::SaveMeThreeLivesView> {
    using ConfigureArgs = platform::di::Args<Corvel::InterfacesAdapters::Ads::SaveMeViewModel>;
};
