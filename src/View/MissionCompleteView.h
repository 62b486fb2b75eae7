/*
 * Connects a reward view model to authored widgets. Configure stores the view model, then
 * subscribes texts and the object's active state to its values and the buttons to its commands.
 * Values flow from the model to the widgets, and clicks flow back as executed commands. Each
 * subscription is handed to AddSubscription.
 */
#pragma once

// The reward screen's score breakdown: six score lines and the collectables line (no text shows as
// empty), shown while the view model says so; play again executes PlayAgain, continue and home
// both execute Continue.

#include <string>

#include "InterfacesAdapters/RewardScreen/RewardScreenViewModel.h"
#include "View/UI/ButtonClick.h"
#include "View/View.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace Corvel::View {

class MissionCompleteView final : public View {
public:
    platform::engine::ObjectRef<platform::ui::Button> _playAgainButton, _continueButton,
        _homeButton;  // authored
    platform::engine::ObjectRef<platform::ui::Text> killScoreText, headshotScoreText, difficultyScoreText,
        NoDeathScoreText, collectableScoreText, totalScoreText, collectableText;  // authored

    void Configure(InterfacesAdapters::RewardScreen::RewardScreenViewModel& viewModel) {
        // Stored before the buttons are hooked up, because the click handlers read this member at
        // the time of the click. Only the address is kept, so the view model must stay alive while
        // those handlers can run.
        ViewModel = &viewModel;
        AddSubscription(
            viewModel.Visible->Subscribe([this](bool visible) { GetGameObject().SetActive(visible); }));
        Number(viewModel.TotalKillScore, killScoreText);
        Number(viewModel.HeadShotScore, headshotScoreText);
        Number(viewModel.DifficultyScore, difficultyScoreText);
        Number(viewModel.NoDeathScore, NoDeathScoreText);
        Number(viewModel.CollectableScore, collectableScoreText);
        Number(viewModel.FinalScore, totalScoreText);
        // An absent text is written as an empty string, so a line shown earlier is cleared rather
        // than left standing.
        AddSubscription(viewModel.CollectableText->Subscribe([this](const std::optional<std::string>& text) {
            if (collectableText) collectableText->SetText(text.value_or(""));
        }));
        AddSubscription(UI::OnClick(_playAgainButton, [this] { ViewModel->PlayAgain->Execute(); }));
        AddSubscription(UI::OnClick(_continueButton, [this] { ViewModel->Continue->Execute(); }));
        AddSubscription(UI::OnClick(_homeButton, [this] { ViewModel->Continue->Execute(); }));
    }

    // Not owned; null until Configure runs.
    InterfacesAdapters::RewardScreen::RewardScreenViewModel* ViewModel = nullptr;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<MissionCompleteView>& f);

private:
    void Number(const std::shared_ptr<platform::reactive::ReactiveProperty<int>>& value,
                const platform::engine::ObjectRef<platform::ui::Text>& text) {
        // The handler keeps its own copy of the reference and does not capture the view.
        const platform::engine::ObjectRef<platform::ui::Text> target = text;
        AddSubscription(value->Subscribe([target](int v) {
            // Tested on each delivery, so a score line with no text assigned is skipped.
            if (target) target->SetText(std::to_string(v));
        }));
    }
};

}  // namespace Corvel::View

// Lists the type of Configure's parameter, without the reference; keep the two in step when
// Configure's signature changes.
template <>
struct platform::di::Inject<Corvel::View::MissionCompleteView> {
    using ConfigureArgs = platform::di::Args<Corvel::InterfacesAdapters::RewardScreen::RewardScreenViewModel>;
};
