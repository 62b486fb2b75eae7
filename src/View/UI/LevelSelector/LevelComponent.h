#pragma once

// One level button: its number, its lock and its selection colour. The button keeps its click
// handler and its subscription to the selection in its own list, released when it is destroyed
// (the selection must never call into a destroyed button).

#include <string>
#include <vector>

#include "InterfacesAdapters/LevelSelector/LevelSelectSolvaneModel.h"
#include "View/View.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/reactive/Disposable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Corvel::View::UI::LevelSelector {

class LevelComponent final : public View {
public:
    static constexpr float SelectedColorMultiplier = 2.2f;

    platform::engine::ObjectRef<platform::ui::Text> _levelName;              // authored
    platform::engine::ObjectRef<platform::ui::Button> actionButton;          // authored
    platform::engine::ObjectRef<platform::engine::GameObject> _lockedImage;  // authored
    glm::vec4 _defaultColor{0, 0, 0, 1};
    glm::vec4 _selectedColor{1, 0, 0, 1};

    void SetViewModel(InterfacesAdapters::LevelSelector::LevelSelectSolvaneModel& viewModel);
    void SelectLevel(int level);
    void ClickLevel();
    void SetLevelIndex(int level) { _levelIndex = level; }
    int LevelIndex() const { return _levelIndex; }
    void SetLevelName(const std::string& name) {
        if (_levelName) _levelName->SetText(name);
    }
    void SetLevelUnlocked(bool status);
    void OnDestroy() override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<LevelComponent>& f);

private:
    InterfacesAdapters::LevelSelector::LevelSelectSolvaneModel* _viewModel = nullptr;
    int _levelIndex = 0;
    std::vector<platform::reactive::Disposable> _ownDisposables;
};

}  // namespace Corvel::View::UI::LevelSelector
