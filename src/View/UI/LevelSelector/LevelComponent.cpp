/*
 * Makes one level button follow a selection shared through the view model. A click only writes the
 * button's index to SelectLevel; the subscription made in SetViewModel then recolours it,
 * comparing the reported level with its own index. The index should therefore be set before
 * SetViewModel.
 */
#include "View/UI/LevelSelector/LevelComponent.h"

#include "View/UI/ButtonClick.h"
#include "platform/engine/ComponentFields.h"

namespace Corvel::View::UI::LevelSelector {

namespace {
// Gives all five states one colour, so hovering or pressing cannot hide the selection.
platform::ui::ColorBlock AllStates(glm::vec4 color, float multiplier) {
    platform::ui::ColorBlock block;
    block.normalColor = block.highlightedColor = block.pressedColor = block.selectedColor =
        block.disabledColor = color;
    block.colorMultiplier = multiplier;
    block.fadeDuration = 0.1f;
    return block;
}
}  // namespace

void LevelComponent::SetViewModel(InterfacesAdapters::LevelSelector::LevelSelectSolvaneModel& viewModel) {
    _viewModel = &viewModel;
    _ownDisposables.push_back(OnClick(actionButton, [this] { ClickLevel(); }));
    if (actionButton) {
        // Read before any SelectLevel call: that overwrites the button's colours with a single
        // one, after which normal and selected could not be told apart. These values replace the
        // authored ones.
        _defaultColor = actionButton->Colors().normalColor;
        _selectedColor = actionButton->Colors().selectedColor;
    }
    _ownDisposables.push_back(viewModel.SelectLevel->Subscribe([this](int level) { SelectLevel(level); }));
}

void LevelComponent::SelectLevel(int level) {
    if (!actionButton) return;
    actionButton->SetColors(
        AllStates(level == _levelIndex ? _selectedColor : _defaultColor, SelectedColorMultiplier));
}

void LevelComponent::ClickLevel() {
    if (_viewModel) _viewModel->SelectLevel->SetValue(_levelIndex);
}

void LevelComponent::OnDestroy() {
    for (auto& subscription : _ownDisposables)
        subscription.Dispose();
    _ownDisposables.clear();
    View::OnDestroy();
}

void LevelComponent::SetLevelUnlocked(bool status) {
    if (actionButton) {
        actionButton->SetEnabled(status);
        actionButton->SetInteractable(status);
    }
    // The lock is the inverse of the status: it shows while the level is locked.
    if (_lockedImage) _lockedImage->SetActive(!status);
}

void LevelComponent::DescribeFields(platform::engine::ComponentTypeBuilder<LevelComponent>& f) {
    f.Field("_levelName", &LevelComponent::_levelName)
        .Field("actionButton", &LevelComponent::actionButton)
        .Field("_lockedImage", &LevelComponent::_lockedImage)
        .Field("_defaultColor", &LevelComponent::_defaultColor)
        .Field("_selectedColor", &LevelComponent::_selectedColor);
}

}  // namespace Corvel::View::UI::LevelSelector
