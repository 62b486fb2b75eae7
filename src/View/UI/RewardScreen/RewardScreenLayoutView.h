#pragma once

// What the two layout views of the reward screen share: the level texts, the three leaderboard
// lists (rows with the text children "name_txt", "points_txt" and "place"), the reward column
// (reward rows made from a template: child 0 an image, child 1 a text), the buttons and the
// sliding columns, and the show/hide routine. One fade runs at a time; a request made during a
// fade waits for it, and only the last request counts. Destroying the view ends a waiting routine.

#include <string>
#include <vector>

#include "InterfacesAdapters/RewardScreen/RewardScreenViewModel.h"
#include "Shared/InjectionReferences.h"
#include "View/Transitions/ITransition.h"
#include "View/View.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace Corvel::View::UI::RewardScreen {

class RewardScreenLayoutView : public View {
public:
    using Ref = platform::engine::ObjectRef<platform::engine::GameObject>;
    using TextRef = platform::engine::ObjectRef<platform::ui::Text>;
    using ImageRef = platform::engine::ObjectRef<platform::ui::Image>;
    using ButtonRef = platform::engine::ObjectRef<platform::ui::Button>;
    using RectRef = platform::engine::ObjectRef<platform::ui::RectTransform>;
    using SpriteRef = std::shared_ptr<const platform::ui::Sprite>;

    // Authored.
    TextRef _levelText, _worldText;
    Ref _userEntrysDay, _userEntrysWeek, _userEntrysAll;
    TextRef _cubesNumber;
    ImageRef _weaponImage;
    TextRef _weaponRarityText;
    Ref _listRewards;
    TextRef _levelTextReward, _difficultReward;
    platform::engine::ObjectTemplate _rewardRowTemplate;
    ButtonRef _RestartButton, _ContinueButton, _dailyLeaderboard, _weekLeaderboard, _allLeaderboard;
    RectRef _leaderboard, _rewardColumn;
    std::string _cubeIcon, _gemIcon, _energyIcon, _handGun;  // sprite names

    // Nothing in the game calls these two.
    void Init();
    void SetLeaderboardEntry(int entryNumber, const std::string& name, int score, int place);

    bool IsOut() const { return _isOut; }
    bool IsFading() const { return _isFading; }

    void setRewards(const std::vector<Shared::LevelRewardData>& rewards);
    void setWeapon(const Shared::WeaponMasterData& weapon);

protected:
    void ConfigureBase(InterfacesAdapters::RewardScreen::RewardScreenViewModel& viewModel,
                       Transitions::ITransition& fadeIn, Transitions::ITransition& fadeOut);
    virtual void CleanLeaderboard() = 0;
    virtual void CleanLevelData() = 0;
    virtual platform::async::Task<> Enter() = 0;
    virtual platform::async::Task<> Leave() = 0;
    virtual void BeforeDirection(bool visible) { (void)visible; }
    void ClearRows(const Ref& list, bool withPlace);
    void ShowList(const Ref& shown);
    platform::async::Task<> SetVisible(bool visible);

    InterfacesAdapters::RewardScreen::RewardScreenViewModel* _viewModel = nullptr;
    Transitions::ITransition* _fadeIn = nullptr;
    Transitions::ITransition* _fadeOut = nullptr;
    bool _isFading = false;
    bool _lastValue = false;
    bool _isOut = false;

private:
    std::vector<platform::async::Task<>> _routines;  // end with the view
};

// The two-column layout: a leaderboard column and a reward column that slide in and out.
class RewardScreenView final : public RewardScreenLayoutView {
public:
    ImageRef _starPanel_OneStar, _starPanel_TwoStar, _starPanel_ThreeStar;
    std::string _emptyStarIconBig, _fullStarIconBig;
    ImageRef _rewardPanel_oneStart, _rewardPanel_twoStart, _rewardPanel_threeStart;
    std::string _emptyStartRewardIcon, _fullStartRewardIcon;
    RectRef _fillTimeBar, _handleBar;

    void Configure(InterfacesAdapters::RewardScreen::RewardScreenViewModel& viewModel,
                   Transitions::ITransition& fadeIn, Transitions::ITransition& fadeOut);
    void SetStars(int n);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<RewardScreenView>& f);

private:
    void CleanLeaderboard() override;
    void CleanLevelData() override;
    platform::async::Task<> Enter() override;
    platform::async::Task<> Leave() override;
};

// The variant layout: a congratulations ribbon, a cube panel, the final score and filled stars.
class RewardScreenTessikStyleView final : public RewardScreenLayoutView {
public:
    Ref _userPanelDay, _userPanelWeek, _userPanelAll;
    RectRef _congratulationsRibbonObject, _cubesObject;
    TextRef _scoreObjectText, _scoreMessageText;
    RectRef _finishLevelObject, _timeBonusObject, _killsObject, _finalScoreObject;
    Ref _starPanel_OneStar_filled, _starPanel_TwoStar_filled, _starPanel_ThreeStar_filled;

    void Configure(InterfacesAdapters::RewardScreen::RewardScreenViewModel& viewModel,
                   Transitions::ITransition& fadeIn, Transitions::ITransition& fadeOut);
    void SetStars(int n);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<RewardScreenTessikStyleView>& f);

private:
    void CleanLeaderboard() override;
    void CleanLevelData() override;
    void BeforeDirection(bool visible) override;
    platform::async::Task<> Enter() override;
    platform::async::Task<> Leave() override;
};

}  // namespace Corvel::View::UI::RewardScreen

template <>
struct platform::di::Inject<Corvel::View::UI::RewardScreen::RewardScreenView> {
    using ConfigureArgs = platform::di::Args<
        Corvel::InterfacesAdapters::RewardScreen::RewardScreenViewModel,
        platform::di::Id<Corvel::View::Transitions::ITransition, Corvel::Shared::InjectionReferences::FadeIn>,
        platform::di::Id<Corvel::View::Transitions::ITransition,
                         Corvel::Shared::InjectionReferences::FadeOut>>;
};
template <>
struct platform::di::Inject<Corvel::View::UI::RewardScreen::RewardScreenTessikStyleView> {
    using ConfigureArgs = platform::di::Args<
        Corvel::InterfacesAdapters::RewardScreen::RewardScreenViewModel,
        platform::di::Id<Corvel::View::Transitions::ITransition, Corvel::Shared::InjectionReferences::FadeIn>,
        platform::di::Id<Corvel::View::Transitions::ITransition,
                         Corvel::Shared::InjectionReferences::FadeOut>>;
};
