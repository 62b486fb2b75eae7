#pragma once

// The level selector screen: the scrolling list of world sections and level buttons, the selected
// level's title, points and mission text, the three difficulty buttons with their stars and the
// tinted background, and the play, home and advertisement buttons. The list snaps once per scene,
// to the first selection that arrives after the buttons exist.

#include <vector>

#include "InterfacesAdapters/LevelSelector/LevelSelectSolvaneModel.h"
#include "View/UI/LevelSelector/WorldComponent.h"
#include "View/View.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace Corvel::View::UI::LevelSelector {

class LevelSelectSolvaneView final : public View {
public:
    // Authored.
    platform::engine::ObjectTemplate _worldTemplate;
    platform::engine::ObjectTemplate _levelTemplate;
    platform::engine::ObjectRef<platform::engine::GameObject> _worldsParent;
    platform::engine::ObjectRef<platform::ui::Text> _selectedLevel;
    platform::engine::ObjectRef<platform::ui::Text> _scoreText;
    platform::engine::ObjectRef<platform::ui::Text> _missionText;
    std::vector<platform::engine::ObjectRef<platform::engine::GameObject>> _stars;  // at least 3
    platform::engine::ObjectRef<platform::ui::ScrollRect> _scrollRect;
    platform::engine::ObjectRef<platform::ui::Button> _playButton;
    platform::engine::ObjectRef<platform::ui::Button> _homeButton;
    platform::engine::ObjectRef<platform::ui::Button> _adButton;
    platform::engine::ObjectRef<platform::ui::Button> _easyButton;
    platform::engine::ObjectRef<platform::ui::Button> _normalButton;
    platform::engine::ObjectRef<platform::ui::Button> _hardButton;
    glm::vec4 _defaultColor{0, 0, 0, 1};
    glm::vec4 _selectedColor{1, 0, 0, 1};
    bool _allowScroll = true;
    platform::engine::ObjectRef<platform::ui::Image> _background;
    glm::vec4 _easyColor{0.5f, 0.5f, 0.5f, 1};
    glm::vec4 _normalColor{0.5f, 0.5f, 0.5f, 1};
    glm::vec4 _hardColor{0.5f, 0.5f, 0.5f, 1};

    void Configure(InterfacesAdapters::LevelSelector::LevelSelectSolvaneModel& viewModel);
    void CreateWorld(const std::string& name);
    void CreateLevel(std::pair<int, bool> level);
    void SelectLevel(int level);
    void SelectDifficulty(Shared::SolvaneLevelDifficulty difficulty);
    void SelectDifficulty(int difficulty);
    void SnapTo(platform::ui::RectTransform& target);

    std::size_t LevelCount() const { return _levelRects.size(); }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<LevelSelectSolvaneView>& f);

private:
    InterfacesAdapters::LevelSelector::LevelSelectSolvaneModel* _viewModel = nullptr;
    platform::engine::ObjectRef<WorldComponent> _currentWorldComponent;
    std::vector<platform::engine::ObjectRef<platform::ui::RectTransform>> _levelRects;
};

}  // namespace Corvel::View::UI::LevelSelector

template <>
struct platform::di::Inject<Corvel::View::UI::LevelSelector::LevelSelectSolvaneView> {
    using ConfigureArgs =
        platform::di::Args<Corvel::InterfacesAdapters::LevelSelector::LevelSelectSolvaneModel>;
};
