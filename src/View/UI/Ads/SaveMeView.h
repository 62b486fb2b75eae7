#pragma once

// The save-me window: a 15-second countdown on real time (it runs while the game is paused) that
// ends the level when it runs out; watch (which stops the countdown), close and exit.

#include <optional>

#include "InterfacesAdapters/Ads/SaveMeViewModel.h"
#include "View/View.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Corvel::View::UI::Ads {

// The countdown text of both save-me windows: 15 shows "00:15".
std::string SaveMeCountdownText(float seconds);

// What both save-me windows share: shown while the view model says so, with a 15-second
// countdown on real time (it runs while the game is paused) that closes the window, ending the
// level, when it runs out. Watching stops the countdown.
class SaveMeWindowView : public View {
public:
    static constexpr float CountdownSeconds = 15.0f;

    // Authored.
    platform::engine::ObjectRef<platform::ui::Button> _closeButton;
    platform::engine::ObjectRef<platform::ui::Button> _showButton;
    platform::engine::ObjectRef<platform::ui::Button> _exitButton;
    platform::engine::ObjectRef<platform::ui::Text> _text;
    float _timer = CountdownSeconds;

    void OnDisable() override;

    float TimeLeft() const { return _timer; }

protected:
    // Binds visibility and the close, exit and watch buttons.
    void ConfigureWindow(InterfacesAdapters::Ads::SaveMeViewModel& viewModel);
    void ShowTimer(float seconds);

    InterfacesAdapters::Ads::SaveMeViewModel* _viewModel = nullptr;

private:
    void SetVisible(bool visible);
    void StopCountdown();
    platform::async::Task<> Countdown(platform::async::CancellationToken token);

    std::optional<platform::async::CancellationTokenSource> _countdown;
};

// The save-me window; it also shows each countdown value the view model carries.
class SaveMeView final : public SaveMeWindowView {
public:
    // Authored; the code does not touch them.
    platform::engine::ObjectRef<platform::ui::Text> _saveMeText;
    platform::engine::ObjectRef<platform::ui::Image> _saveMeImage;
    std::string _saveMeSprite;

    void Configure(InterfacesAdapters::Ads::SaveMeViewModel& viewModel);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<SaveMeView>& f);
};

// The save-me window of the three-lives variant, with a buy-the-game button, and the watch button
// usable only while revives are left.
class SaveMeThreeLivesView final : public SaveMeWindowView {
public:
    // Authored.
    platform::engine::ObjectRef<platform::ui::Button> _PurchaseGameButton;
    platform::engine::ObjectRef<platform::engine::GameObject> _NoMoreText;

    void Configure(InterfacesAdapters::Ads::SaveMeViewModel& viewModel);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<SaveMeThreeLivesView>& f);

private:
    void SetLives(int lives);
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
