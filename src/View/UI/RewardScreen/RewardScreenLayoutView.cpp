/*
 * Runs two layouts of the reward screen on one shared base. ConfigureBase writes the placeholders,
 * stores the view model and the transitions, then subscribes. Each Visible value starts a
 * SetVisible coroutine, which waits until _isFading is false, compares the newest request with
 * _isOut and hands over to the layout's Enter or Leave. Those two update _isOut and clear
 * _isFading, which lets the next request through. The layouts differ in what they blank, how they
 * draw stars and which elements slide.
 */
#include "View/UI/RewardScreen/RewardScreenLayoutView.h"

#include <utility>

#include "View/UI/ButtonClick.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Corvel::View::UI::RewardScreen {

namespace {
// The duration of every slide here. Both Leave methods await only one slide of their pair and
// count on the other one taking the same time.
constexpr float SlideSeconds = 0.5f;

// Gives null when the row has no child of that name as well as when the child has no text
// component, so callers need only one check.
platform::ui::Text* ChildText(platform::engine::Transform& row, std::string_view name) {
    platform::engine::Transform* child = row.Find(name);
    return child ? child->GetGameObject().GetComponent<platform::ui::Text>() : nullptr;
}

// Builds a new Sprite from the name on each call; an unassigned image is skipped.
void SetSprite(const RewardScreenLayoutView::ImageRef& image, const std::string& sprite) {
    if (image) image->SetSprite(std::make_shared<const platform::ui::Sprite>(sprite));
}
}  // namespace

// Blanks the name and points of every row. withPlace also resets a place text, but only in the
// last row: with 10 rows that is child 9, and the other nine keep theirs.
void RewardScreenLayoutView::ClearRows(const Ref& list, bool withPlace) {
    if (!list) return;
    auto& rows = list->GetTransform();
    for (std::size_t i = 0; i < rows.ChildCount(); ++i) {
        if (auto* name = ChildText(rows.GetChild(i), "name_txt")) name->SetText("");
        if (auto* points = ChildText(rows.GetChild(i), "points_txt")) points->SetText("");
    }
    // The count check keeps the index ChildCount() - 1 from falling below zero on an empty list.
    if (withPlace && rows.ChildCount() > 0)
        if (auto* place = ChildText(rows.GetChild(rows.ChildCount() - 1), "place")) place->SetText("-");
}

// Repeats the two resets that ConfigureBase starts with; the virtual calls pick the layout's own
// version.
void RewardScreenLayoutView::Init() {
    CleanLeaderboard();
    CleanLevelData();
}

// Fills a row of the day list only; the week and all-time lists are not touched. A place of 0
// means no place is given and leaves that text as it was.
void RewardScreenLayoutView::SetLeaderboardEntry(int entryNumber, const std::string& name, int score,
                                                 int place) {
    if (!_userEntrysDay) return;
    // entryNumber is a zero-based child index, so 0 is the first row. The caller has to keep it
    // below the number of rows.
    auto& row = _userEntrysDay->GetTransform().GetChild(static_cast<std::size_t>(entryNumber));
    if (auto* n = ChildText(row, "name_txt")) n->SetText(name);
    if (auto* p = ChildText(row, "points_txt")) p->SetText(std::to_string(score));
    if (place != 0)
        if (auto* pl = ChildText(row, "place")) pl->SetText(std::to_string(place));
}

// Compares addresses, not contents, so the argument has to be one of the three list members
// itself; a copy would match none and hide them all. Passing _userEntrysWeek switches week on, and
// day and all off.
void RewardScreenLayoutView::ShowList(const Ref& shown) {
    for (const Ref* list : {&_userEntrysDay, &_userEntrysWeek, &_userEntrysAll})
        if (*list) (*list)->SetActive(list == &shown);
}

// Adds one row per reward and removes none, so a list of 2 followed by a list of 3 adds 5 rows in
// all.
void RewardScreenLayoutView::setRewards(const std::vector<Shared::LevelRewardData>& rewards) {
    for (const auto& reward : rewards) {
        // Without an assigned list the rows go directly under the view's own transform.
        platform::engine::Transform* parent = _listRewards ? &_listRewards->GetTransform() : &GetTransform();
        platform::engine::GameObject& row = GetWorld().Instantiate(_rewardRowTemplate, parent);
        auto& t = row.GetTransform();
        if (t.ChildCount() > 0) {
            auto* image = t.GetChild(0).GetGameObject().GetComponent<platform::ui::Image>();
            // A currency other than these three gives null: the row then keeps the template's
            // image but still gets its amount.
            const std::string* sprite = reward.reward == Shared::CurrencyName::Cube     ? &_cubeIcon
                                        : reward.reward == Shared::CurrencyName::Gem    ? &_gemIcon
                                        : reward.reward == Shared::CurrencyName::Energy ? &_energyIcon
                                                                                        : nullptr;
            if (image != nullptr && sprite != nullptr)
                image->SetSprite(std::make_shared<const platform::ui::Sprite>(*sprite));
        }
        // Checked apart from the image, so a template with a single child still works and just
        // shows no amount.
        if (t.ChildCount() > 1)
            if (auto* text = t.GetChild(1).GetGameObject().GetComponent<platform::ui::Text>())
                text->SetText(std::to_string(reward.amount));
    }
}

// The rarity text is fixed too, so the slot looks the same for each weapon. Image and text are
// handled separately, and an unassigned one is skipped.
void RewardScreenLayoutView::setWeapon(const Shared::WeaponMasterData& weapon) {
    (void)weapon;  // the slot shows the hand gun whatever was won
    SetSprite(_weaponImage, _handGun);
    if (_weaponRarityText) _weaponRarityText->SetText("Common");
    if (_weaponImage) _weaponImage->GetGameObject().SetActive(true);
}

void RewardScreenLayoutView::ConfigureBase(InterfacesAdapters::RewardScreen::RewardScreenViewModel& viewModel,
                                           Transitions::ITransition& fadeIn,
                                           Transitions::ITransition& fadeOut) {
    // The placeholders go in before any subscription, so a value that arrives through one replaces
    // them and is not wiped by them.
    CleanLeaderboard();
    CleanLevelData();
    (void)CancellationToken();
    // These three pointers are used unchecked by the handlers and by Enter and Leave, so they are
    // set before the first subscription.
    _viewModel = &viewModel;
    _fadeIn = &fadeIn;
    _fadeOut = &fadeOut;
    AddSubscription(viewModel.Visible->Subscribe([this](bool visible) {
        // Drops finished routines before adding the new one, so the list does not grow with every
        // show and hide. Routines that are still waiting or fading stay in it.
        std::erase_if(_routines, [](const platform::async::Task<>& t) { return t.IsCompleted(); });
        _routines.push_back(SetVisible(visible));
    }));
    // The handlers capture the log object itself, not this local name, so they can still use it
    // after the method has returned. The log has to outlive them.
    auto& log = GetWorld().Log();
    AddSubscription(OnClick(_ContinueButton, [this, &log] {
        log.Log("Continue Clicked");
        _viewModel->Continue->Execute();
    }));
    AddSubscription(OnClick(_RestartButton, [this, &log] {
        log.Log("Reestart Clicked");
        _viewModel->PlayAgain->Execute();
    }));
    // The three list buttons work inside the view: they only change which list is active and
    // execute no command.
    AddSubscription(OnClick(_dailyLeaderboard, [this, &log] {
        log.Log("Day leaderboard Clicked");
        ShowList(_userEntrysDay);
    }));
    AddSubscription(OnClick(_weekLeaderboard, [this, &log] {
        log.Log("Week leaderboard Clicked");
        ShowList(_userEntrysWeek);
    }));
    AddSubscription(OnClick(_allLeaderboard, [this, &log] {
        log.Log("All leaderboard Clicked");
        ShowList(_userEntrysAll);
    }));
}

// Handles one show or hide request. If a hide and then a show arrive during an entrance, both wait
// and _lastValue ends as true; once the entrance is done _isOut is true as well, so neither starts
// a fade. With the hide alone, _lastValue is false and Leave runs.
platform::async::Task<> RewardScreenLayoutView::SetVisible(bool visible) {
    // Written before the wait, so that older requests still waiting act on the newest value and
    // not on their own.
    _lastValue = visible;
    const platform::async::CancellationToken token = CancellationToken();
    try {
        platform::async::Task<> wait = platform::async::WaitWhile([this] { return _isFading; }, token);
        co_await std::move(wait);
    } catch (const platform::async::OperationCanceledException&) {
        co_return;  // the view is gone
    }
    // Called even when no fade follows, and with the newest value, which may differ from this
    // call's argument.
    BeforeDirection(_lastValue);
    // _isOut is true while the screen is shown, so equal values mean there is nothing to do. It
    // starts as false, so a first request to hide ends here and leaves the object's active state
    // alone.
    if (_isOut == _lastValue) co_return;
    // Raised here but cleared in Enter or Leave. An override that did not clear it would keep all
    // later requests waiting.
    _isFading = true;
    platform::async::Task<> fade = _lastValue ? Enter() : Leave();
    co_await std::move(fade);
}

// ---- RewardScreenView

void RewardScreenView::Configure(InterfacesAdapters::RewardScreen::RewardScreenViewModel& viewModel,
                                 Transitions::ITransition& fadeIn, Transitions::ITransition& fadeOut) {
    // Has to come first: it writes the placeholders that the values subscribed to below replace.
    ConfigureBase(viewModel, fadeIn, fadeOut);
    AddSubscription(viewModel.Stars->Subscribe([this](int n) { SetStars(n); }));
    AddSubscription(viewModel.SetRewards->Subscribe(
        [this](const std::vector<Shared::LevelRewardData>& r) { setRewards(r); }));
    AddSubscription(
        viewModel.SetWeapon->Subscribe([this](const Shared::WeaponMasterData& w) { setWeapon(w); }));
    AddSubscription(viewModel.TimeLevel->Subscribe([](int) {}));  // the level time is not shown
}

// Passing true also resets the place text in the last row of each list.
void RewardScreenView::CleanLeaderboard() {
    ClearRows(_userEntrysDay, true);
    ClearRows(_userEntrysWeek, true);
    ClearRows(_userEntrysAll, true);
}

void RewardScreenView::CleanLevelData() {
    // The time label is found by position, as the first child of the handle bar's first child.
    // Each level is checked for children before it is entered, so a different hierarchy just skips
    // the label.
    if (_handleBar && _handleBar->GetTransform().ChildCount() > 0 &&
        _handleBar->GetTransform().GetChild(0).ChildCount() > 0)
        if (auto* time = _handleBar->GetTransform()
                             .GetChild(0)
                             .GetChild(0)
                             .GetGameObject()
                             .GetComponent<platform::ui::Text>())
            time->SetText("0:00");
    if (_cubesNumber) _cubesNumber->SetText("0");
    for (const TextRef* t : {&_levelText, &_levelTextReward, &_worldText})
        if (*t) (*t)->SetText("-");
    if (_fillTimeBar) _fillTimeBar->SetOffsetMin(glm::vec2(697, 0));
    if (_handleBar) _handleBar->SetOffsetMin(glm::vec2(-320, 0));
    // SetStars only puts in full icons, so this reset is what turns both sets of stars back to
    // empty.
    for (const ImageRef* i : {&_rewardPanel_oneStart, &_rewardPanel_twoStart, &_rewardPanel_threeStart})
        SetSprite(*i, _emptyStartRewardIcon);
    for (const ImageRef* i : {&_starPanel_OneStar, &_starPanel_TwoStar, &_starPanel_ThreeStar})
        SetSprite(*i, _emptyStarIconBig);
}

// Fills the first n stars in both sets: 2 fills the first and second and leaves the third as it
// is. Values such as 0 or 4 change nothing.
void RewardScreenView::SetStars(int n) {
    if (n < 1 || n > 3) return;  // stars are never emptied here
    // Both arrays list the stars in the same order, so one index picks the same star in each set.
    const ImageRef* reward[] = {&_rewardPanel_oneStart, &_rewardPanel_twoStart, &_rewardPanel_threeStart};
    const ImageRef* big[] = {&_starPanel_OneStar, &_starPanel_TwoStar, &_starPanel_ThreeStar};
    for (int i = 0; i < n; ++i) {
        SetSprite(*reward[i], _fullStartRewardIcon);
        SetSprite(*big[i], _fullStarIconBig);
    }
}

platform::async::Task<> RewardScreenView::Enter() {
    // Activated before the slides start, so that the columns are visible while they move in.
    GetGameObject().SetActive(true);
    // Started without waiting, so it runs alongside the reward column's slide. Both last
    // SlideSeconds, so awaiting the second covers the first.
    if (_leaderboard) Run(_fadeIn->Execute(*_leaderboard, {-2000, 0}, {-800, 0}, SlideSeconds));
    if (_rewardColumn) {
        platform::async::Task<> slide = _fadeIn->Execute(*_rewardColumn, {2000, 0}, {900, 0}, SlideSeconds);
        co_await std::move(slide);
    }
    // Set before _isFading is cleared, because a waiting SetVisible compares its request with
    // _isOut once the flag drops.
    _isOut = true;
    _isFading = false;
}

// Slides both columns out at the same time and awaits only the reward column.
platform::async::Task<> RewardScreenView::Leave() {
    if (_leaderboard) Run(_fadeOut->Execute(*_leaderboard, {0, 0}, {-1500, 0}, SlideSeconds));
    if (_rewardColumn) {
        platform::async::Task<> slide = _fadeOut->Execute(*_rewardColumn, {0, 0}, {1500, 0}, SlideSeconds);
        co_await std::move(slide);
    }
    _isOut = false;
    // Comes after the awaited slide; any earlier and the screen would vanish before the columns
    // had moved out.
    GetGameObject().SetActive(false);
    _isFading = false;
}

// ---- RewardScreenTessikStyleView

void RewardScreenTessikStyleView::Configure(
    InterfacesAdapters::RewardScreen::RewardScreenViewModel& viewModel, Transitions::ITransition& fadeIn,
    Transitions::ITransition& fadeOut) {
    // Sets the placeholders and pointers first. This layout then listens only to the score and the
    // stars, not to the reward, weapon or time values.
    ConfigureBase(viewModel, fadeIn, fadeOut);
    // One score feeds two texts: 1200 reads "SCORE: 1200" in the message here and plain "1200" in
    // the score object below.
    AddSubscription(viewModel.FinalScore->Subscribe([this](int score) {
        if (_scoreMessageText) _scoreMessageText->SetText("SCORE: " + std::to_string(score));
    }));
    AddSubscription(viewModel.FinalScore->Subscribe([this](int score) {
        if (_scoreObjectText) _scoreObjectText->SetText(std::to_string(score));
    }));
    AddSubscription(viewModel.Stars->Subscribe([this](int n) { SetStars(n); }));
}

// Passing false leaves the place texts as they are; only names and points are blanked.
void RewardScreenTessikStyleView::CleanLeaderboard() {
    ClearRows(_userEntrysDay, false);
    ClearRows(_userEntrysWeek, false);
    ClearRows(_userEntrysAll, false);
}

void RewardScreenTessikStyleView::CleanLevelData() {
    if (_levelText) _levelText->SetText("-");
    if (_scoreMessageText) _scoreMessageText->SetText("-");
    // The stars here are separate filled objects that are switched on and off, where the
    // two-column layout swaps sprites.
    for (const Ref* s :
         {&_starPanel_OneStar_filled, &_starPanel_TwoStar_filled, &_starPanel_ThreeStar_filled})
        if (*s) (*s)->SetActive(false);
}

// Switches on the first n filled stars, so 2 shows the first and second. It never switches one
// off; CleanLevelData does that.
void RewardScreenTessikStyleView::SetStars(int n) {
    if (n < 1 || n > 3) return;
    const Ref* filled[] = {&_starPanel_OneStar_filled, &_starPanel_TwoStar_filled,
                           &_starPanel_ThreeStar_filled};
    for (int i = 0; i < n; ++i)
        if (*filled[i]) (*filled[i])->SetActive(true);
}

// Logs the direction SetVisible has settled on after its wait, including requests that turn out to
// need no fade.
void RewardScreenTessikStyleView::BeforeDirection(bool visible) {
    GetWorld().Log().Log(std::string("setting visibility ") + (visible ? "True" : "False"));
}

platform::async::Task<> RewardScreenTessikStyleView::Enter() {
    GetGameObject().SetActive(true);
    // Leave switches the ribbon and the cube panel off one by one, so activating the view alone
    // would not bring them back on the next show.
    if (_congratulationsRibbonObject) _congratulationsRibbonObject->GetGameObject().SetActive(true);
    if (_cubesObject) _cubesObject->GetGameObject().SetActive(true);
    GetWorld().Log().Log("setting objets visibility True");
    // The entrance slides both elements in from off-screen to their resting places, as the
    // two-column layout enters.
    if (_congratulationsRibbonObject)
        Run(_fadeIn->Execute(*_congratulationsRibbonObject, {-2000, 0}, {0, -220}, SlideSeconds));
    if (_cubesObject) Run(_fadeIn->Execute(*_cubesObject, {2000, 0}, {614, -34}, SlideSeconds));
    _isOut = true;
    _isFading = false;
    // The body has no co_await, so this statement is what makes it a coroutine that can return a
    // Task.
    co_return;
}

platform::async::Task<> RewardScreenTessikStyleView::Leave() {
    if (_congratulationsRibbonObject)
        Run(_fadeOut->Execute(*_congratulationsRibbonObject, {0, 0}, {-1500, 0}, SlideSeconds));
    // Only this slide is awaited; the ribbon's slide runs beside it for the same time.
    if (_cubesObject) {
        platform::async::Task<> slide = _fadeOut->Execute(*_cubesObject, {0, 0}, {1500, 0}, SlideSeconds);
        co_await std::move(slide);
    }
    _isOut = false;
    GetGameObject().SetActive(false);
    // Switched off only after the slide, and on their own as well as through the view; Enter turns
    // both back on.
    if (_congratulationsRibbonObject) _congratulationsRibbonObject->GetGameObject().SetActive(false);
    if (_cubesObject) _cubesObject->GetGameObject().SetActive(false);
    // Cleared last, so a waiting request goes on only when the screen is fully hidden and _isOut
    // is up to date.
    _isFading = false;
}

// Pairs each field name with its member. Inherited fields are listed here too, so an authored
// field added to the base class needs an entry in both layouts.
void RewardScreenView::DescribeFields(platform::engine::ComponentTypeBuilder<RewardScreenView>& f) {
    f.Field("_levelText", &RewardScreenView::_levelText)
        .Field("_worldText", &RewardScreenView::_worldText)
        .Field("_userEntrysDay", &RewardScreenView::_userEntrysDay)
        .Field("_userEntrysWeek", &RewardScreenView::_userEntrysWeek)
        .Field("_userEntrysAll", &RewardScreenView::_userEntrysAll)
        .Field("_cubesNumber", &RewardScreenView::_cubesNumber)
        .Field("_weaponImage", &RewardScreenView::_weaponImage)
        .Field("_weaponRarityText", &RewardScreenView::_weaponRarityText)
        .Field("_listRewards", &RewardScreenView::_listRewards)
        .Field("_levelTextReward", &RewardScreenView::_levelTextReward)
        .Field("_difficultReward", &RewardScreenView::_difficultReward)
        .Field("_rewardRowTemplate", &RewardScreenView::_rewardRowTemplate)
        .Field("_RestartButton", &RewardScreenView::_RestartButton)
        .Field("_ContinueButton", &RewardScreenView::_ContinueButton)
        .Field("_dailyLeaderboard", &RewardScreenView::_dailyLeaderboard)
        .Field("_weekLeaderboard", &RewardScreenView::_weekLeaderboard)
        .Field("_allLeaderboard", &RewardScreenView::_allLeaderboard)
        .Field("_leaderboard", &RewardScreenView::_leaderboard)
        .Field("_rewardColumn", &RewardScreenView::_rewardColumn)
        .Field("_cubeIcon", &RewardScreenView::_cubeIcon)
        .Field("_gemIcon", &RewardScreenView::_gemIcon)
        .Field("_energyIcon", &RewardScreenView::_energyIcon)
        .Field("_handGun", &RewardScreenView::_handGun)
        .Field("_starPanel_OneStar", &RewardScreenView::_starPanel_OneStar)
        .Field("_starPanel_TwoStar", &RewardScreenView::_starPanel_TwoStar)
        .Field("_starPanel_ThreeStar", &RewardScreenView::_starPanel_ThreeStar)
        .Field("_emptyStarIconBig", &RewardScreenView::_emptyStarIconBig)
        .Field("_fullStarIconBig", &RewardScreenView::_fullStarIconBig)
        .Field("_rewardPanel_oneStart", &RewardScreenView::_rewardPanel_oneStart)
        .Field("_rewardPanel_twoStart", &RewardScreenView::_rewardPanel_twoStart)
        .Field("_rewardPanel_threeStart", &RewardScreenView::_rewardPanel_threeStart)
        .Field("_emptyStartRewardIcon", &RewardScreenView::_emptyStartRewardIcon)
        .Field("_fullStartRewardIcon", &RewardScreenView::_fullStartRewardIcon)
        .Field("_fillTimeBar", &RewardScreenView::_fillTimeBar)
        .Field("_handleBar", &RewardScreenView::_handleBar);
}

// Repeats the inherited fields under the same names as the other layout, then adds this layout's
// own panels, score texts and filled stars.
void RewardScreenTessikStyleView::DescribeFields(
    platform::engine::ComponentTypeBuilder<RewardScreenTessikStyleView>& f) {
    f.Field("_levelText", &RewardScreenTessikStyleView::_levelText)
        .Field("_worldText", &RewardScreenTessikStyleView::_worldText)
        .Field("_userEntrysDay", &RewardScreenTessikStyleView::_userEntrysDay)
        .Field("_userEntrysWeek", &RewardScreenTessikStyleView::_userEntrysWeek)
        .Field("_userEntrysAll", &RewardScreenTessikStyleView::_userEntrysAll)
        .Field("_cubesNumber", &RewardScreenTessikStyleView::_cubesNumber)
        .Field("_weaponImage", &RewardScreenTessikStyleView::_weaponImage)
        .Field("_weaponRarityText", &RewardScreenTessikStyleView::_weaponRarityText)
        .Field("_listRewards", &RewardScreenTessikStyleView::_listRewards)
        .Field("_levelTextReward", &RewardScreenTessikStyleView::_levelTextReward)
        .Field("_difficultReward", &RewardScreenTessikStyleView::_difficultReward)
        .Field("_rewardRowTemplate", &RewardScreenTessikStyleView::_rewardRowTemplate)
        .Field("_RestartButton", &RewardScreenTessikStyleView::_RestartButton)
        .Field("_ContinueButton", &RewardScreenTessikStyleView::_ContinueButton)
        .Field("_dailyLeaderboard", &RewardScreenTessikStyleView::_dailyLeaderboard)
        .Field("_weekLeaderboard", &RewardScreenTessikStyleView::_weekLeaderboard)
        .Field("_allLeaderboard", &RewardScreenTessikStyleView::_allLeaderboard)
        .Field("_leaderboard", &RewardScreenTessikStyleView::_leaderboard)
        .Field("_rewardColumn", &RewardScreenTessikStyleView::_rewardColumn)
        .Field("_cubeIcon", &RewardScreenTessikStyleView::_cubeIcon)
        .Field("_gemIcon", &RewardScreenTessikStyleView::_gemIcon)
        .Field("_energyIcon", &RewardScreenTessikStyleView::_energyIcon)
        .Field("_handGun", &RewardScreenTessikStyleView::_handGun)
        .Field("_userPanelDay", &RewardScreenTessikStyleView::_userPanelDay)
        .Field("_userPanelWeek", &RewardScreenTessikStyleView::_userPanelWeek)
        .Field("_userPanelAll", &RewardScreenTessikStyleView::_userPanelAll)
        .Field("_congratulationsRibbonObject", &RewardScreenTessikStyleView::_congratulationsRibbonObject)
        .Field("_cubesObject", &RewardScreenTessikStyleView::_cubesObject)
        .Field("_scoreObjectText", &RewardScreenTessikStyleView::_scoreObjectText)
        .Field("_scoreMessageText", &RewardScreenTessikStyleView::_scoreMessageText)
        .Field("_finishLevelObject", &RewardScreenTessikStyleView::_finishLevelObject)
        .Field("_timeBonusObject", &RewardScreenTessikStyleView::_timeBonusObject)
        .Field("_killsObject", &RewardScreenTessikStyleView::_killsObject)
        .Field("_finalScoreObject", &RewardScreenTessikStyleView::_finalScoreObject)
        .Field("_starPanel_OneStar_filled", &RewardScreenTessikStyleView::_starPanel_OneStar_filled)
        .Field("_starPanel_TwoStar_filled", &RewardScreenTessikStyleView::_starPanel_TwoStar_filled)
        .Field("_starPanel_ThreeStar_filled", &RewardScreenTessikStyleView::_starPanel_ThreeStar_filled);
}

}  // namespace Corvel::View::UI::RewardScreen
