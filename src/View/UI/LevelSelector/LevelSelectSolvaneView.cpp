/*
 * Builds the level list from view model reports and shows the current level and difficulty.
 * Configure subscribes first and then executes Initialize; CreateWorld opens a section, and the
 * CreateLevel calls that follow put their buttons into it. Selections come back through the view
 * model, so clicks change its values and the subscriptions redraw the screen. _levelRects keeps
 * the buttons in creation order and serves to find the one to scroll to.
 */
#include "View/UI/LevelSelector/LevelSelectSolvaneView.h"

#include <string>

#include "View/UI/ButtonClick.h"
#include "View/UI/LevelSelector/LevelComponent.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"

namespace Corvel::View::UI::LevelSelector {

using Shared::SolvaneLevelDifficulty;

namespace {
constexpr float SnapOffset = 115.0f;  // the snapped button sits this far below the list's top

// One colour for all states, so the chosen difficulty stays visible while the pointer hovers over
// or presses a button.
platform::ui::ColorBlock AllStates(glm::vec4 color) {
    platform::ui::ColorBlock block;
    block.normalColor = block.highlightedColor = block.pressedColor = block.selectedColor =
        block.disabledColor = color;
    block.colorMultiplier = 1.0f;
    block.fadeDuration = 0.1f;
    return block;
}
}  // namespace

void LevelSelectSolvaneView::Configure(
    InterfacesAdapters::LevelSelector::LevelSelectSolvaneModel& viewModel) {
    // The easy button supplies the colours for all three difficulty buttons. They are read before
    // the subscriptions, since the first redraw makes its normal and pressed colours equal.
    if (_easyButton) {
        _defaultColor = _easyButton->Colors().normalColor;
        _selectedColor = _easyButton->Colors().pressedColor;
    }
    _viewModel = &viewModel;
    AddSubscription(viewModel.CreateWorld->Subscribe([this](const std::string& name) { CreateWorld(name); }));
    AddSubscription(
        viewModel.CreateLevel->Subscribe([this](const std::pair<int, bool>& level) { CreateLevel(level); }));
    AddSubscription(viewModel.SelectLevel->Subscribe([this](int level) { SelectLevel(level); }));
    // Picks the enum overload, which only redraws.
    AddSubscription(
        viewModel.SelectDifficulty->Subscribe([this](SolvaneLevelDifficulty d) { SelectDifficulty(d); }));
    AddSubscription(viewModel.Points->Subscribe([this](int points) {
        if (_scoreText) _scoreText->SetText(std::to_string(points));
    }));
    AddSubscription(viewModel.MissionText->Subscribe([this](const std::string& text) {
        if (_missionText) _missionText->SetText(text);
    }));
    AddSubscription(viewModel.ShowAdButton->Subscribe([this](bool show) {
        if (_adButton) _adButton->GetGameObject().SetActive(show);
    }));
    // The cast to int selects the other overload, which writes to the view model. Passing the enum
    // would repaint the screen and leave the view model unchanged.
    AddSubscription(
        OnClick(_easyButton, [this] { SelectDifficulty(static_cast<int>(SolvaneLevelDifficulty::Easy)); }));
    AddSubscription(OnClick(_normalButton,
                            [this] { SelectDifficulty(static_cast<int>(SolvaneLevelDifficulty::Normal)); }));
    AddSubscription(
        OnClick(_hardButton, [this] { SelectDifficulty(static_cast<int>(SolvaneLevelDifficulty::Hard)); }));
    AddSubscription(OnClick(_playButton, [this] { _viewModel->Play->Execute(); }));
    AddSubscription(OnClick(_homeButton, [this] { _viewModel->Home->Execute(); }));
    AddSubscription(OnClick(_adButton, [this] { _viewModel->ShowAd->Execute(); }));
    // Comes last, so that worlds, levels and values raised by it find their handlers in place.
    viewModel.Initialize->Execute();
}

void LevelSelectSolvaneView::CreateWorld(const std::string& name) {
    // Without an assigned parent, sections go directly under this view.
    platform::engine::Transform* parent = _worldsParent ? &_worldsParent->GetTransform() : &GetTransform();
    platform::engine::GameObject& section = GetWorld().Instantiate(_worldTemplate, parent);
    // Later levels go to this section until the next world arrives. If the template has no
    // WorldComponent the reference is empty, and CreateLevel falls back to this view's transform.
    _currentWorldComponent = section.GetComponent<WorldComponent>();
    if (_currentWorldComponent) _currentWorldComponent->SetWorldName(name);
}

// The pair holds the zero-based index and whether the level is unlocked. Index 0 is labelled "1".
void LevelSelectSolvaneView::CreateLevel(std::pair<int, bool> level) {
    platform::engine::Transform* parent =
        _currentWorldComponent ? &_currentWorldComponent->GetLevelParent() : &GetTransform();
    platform::engine::GameObject& button = GetWorld().Instantiate(_levelTemplate, parent);
    auto* component = button.GetComponent<LevelComponent>();
    if (component != nullptr) {
        // Set before SetViewModel, whose selection handler compares against this index.
        component->SetLevelIndex(level.first);
        component->SetViewModel(*_viewModel);
        component->SetLevelName(std::to_string(level.first + 1));
        component->SetLevelUnlocked(level.second);
    }
    // Added even when the button lacks a LevelComponent, so that positions keep matching.
    // SelectLevel looks buttons up by position, so levels must arrive in index order starting from
    // 0.
    _levelRects.emplace_back(button.GetComponent<platform::ui::RectTransform>());
}

void LevelSelectSolvaneView::SelectLevel(int level) {
    if (_selectedLevel) _selectedLevel->SetText("Level " + std::to_string(level + 1));
    // A selection without a button yet updates the title but keeps the one scroll available: level
    // 4 with three buttons shows "Level 5" and does not snap.
    if (level >= 0 && static_cast<std::size_t>(level) < _levelRects.size() && _allowScroll) {
        if (auto& target = _levelRects[static_cast<std::size_t>(level)]) SnapTo(*target);
        _allowScroll = false;
    }
}

// Moves the list content so that the target lands SnapOffset below the scroll view's origin. With
// the content at local y 0 and the button at -400, b.y is -285, the content goes to 285 and the
// button ends at -115 (unit scale assumed).
void LevelSelectSolvaneView::SnapTo(platform::ui::RectTransform& target) {
    if (!_scrollRect || !_scrollRect->content) return;
    // Freshly created buttons need a layout pass before their positions can be read.
    platform::ui::Canvas::ForceUpdateCanvases(GetWorld());
    const platform::engine::Transform& scroll = _scrollRect->GetTransform();
    const glm::vec3 a = scroll.InverseTransformPoint(_scrollRect->content->GetTransform().Position());
    // The target's x is left out, so the horizontal position does not depend on which button is
    // chosen. The offset is added in world units, before the conversion.
    const glm::vec3 b =
        scroll.InverseTransformPoint(glm::vec3(0.0f, target.GetTransform().Position().y + SnapOffset, 0.0f));
    _scrollRect->content->SetAnchoredPosition(glm::vec2(a.x - b.x, a.y - b.y));
    platform::ui::Canvas::ForceUpdateCanvases(GetWorld());
}

void LevelSelectSolvaneView::SelectDifficulty(SolvaneLevelDifficulty difficulty) {
    int stars = 0;
    glm::vec4 background{};
    switch (difficulty) {
        case SolvaneLevelDifficulty::Easy:
            stars = 1;
            background = _easyColor;
            break;
        case SolvaneLevelDifficulty::Normal:
            stars = 2;
            background = _normalColor;
            break;
        case SolvaneLevelDifficulty::Hard:
            stars = 3;
            background = _hardColor;
            break;
        default:
            // The int overload casts without a check, so an unknown value can get here; the screen
            // then stays as it is.
            return;
    }
    // The order must follow the star counts, since the selected button is at stars - 1. Normal
    // gives 2 stars: button 1 is highlighted, stars 0 and 1 are on and star 2 is off.
    const platform::engine::ObjectRef<platform::ui::Button>* buttons[] = {&_easyButton, &_normalButton,
                                                                          &_hardButton};
    for (int i = 0; i < 3; ++i)
        if (*buttons[i]) (*buttons[i])->SetColors(AllStates(i == stars - 1 ? _selectedColor : _defaultColor));
    // Copes with a shorter list and leaves entries beyond the third alone.
    for (std::size_t i = 0; i < _stars.size() && i < 3; ++i)
        if (_stars[i]) _stars[i]->SetActive(static_cast<int>(i) < stars);
    if (_background) _background->color = background;
}

// Only sets the view model's value; the subscription made in Configure does the drawing.
void LevelSelectSolvaneView::SelectDifficulty(int difficulty) {
    _viewModel->SelectDifficulty->SetValue(static_cast<SolvaneLevelDifficulty>(difficulty));
}

void LevelSelectSolvaneView::DescribeFields(
    platform::engine::ComponentTypeBuilder<LevelSelectSolvaneView>& f) {
    // The authored _defaultColor and _selectedColor last only while no easy button is assigned,
    // because Configure otherwise replaces them.
    f.Field("_worldTemplate", &LevelSelectSolvaneView::_worldTemplate)
        .Field("_levelTemplate", &LevelSelectSolvaneView::_levelTemplate)
        .Field("_worldsParent", &LevelSelectSolvaneView::_worldsParent)
        .Field("_selectedLevel", &LevelSelectSolvaneView::_selectedLevel)
        .Field("_scoreText", &LevelSelectSolvaneView::_scoreText)
        .Field("_missionText", &LevelSelectSolvaneView::_missionText)
        .Field("_stars", &LevelSelectSolvaneView::_stars)
        .Field("_scrollRect", &LevelSelectSolvaneView::_scrollRect)
        .Field("_playButton", &LevelSelectSolvaneView::_playButton)
        .Field("_homeButton", &LevelSelectSolvaneView::_homeButton)
        .Field("_adButton", &LevelSelectSolvaneView::_adButton)
        .Field("_easyButton", &LevelSelectSolvaneView::_easyButton)
        .Field("_normalButton", &LevelSelectSolvaneView::_normalButton)
        .Field("_hardButton", &LevelSelectSolvaneView::_hardButton)
        .Field("_defaultColor", &LevelSelectSolvaneView::_defaultColor)
        .Field("_selectedColor", &LevelSelectSolvaneView::_selectedColor)
        .Field("_allowScroll", &LevelSelectSolvaneView::_allowScroll)
        .Field("_background", &LevelSelectSolvaneView::_background)
        .Field("_easyColor", &LevelSelectSolvaneView::_easyColor)
        .Field("_normalColor", &LevelSelectSolvaneView::_normalColor)
        .Field("_hardColor", &LevelSelectSolvaneView::_hardColor);
}

}  // namespace Corvel::View::UI::LevelSelector
