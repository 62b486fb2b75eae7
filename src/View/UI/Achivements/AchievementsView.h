#pragma once

// The achievements list window: its slots (one per achievement, all sharing the slot view model)
// and five reward holders. A box put into a holder keeps its world position and gets local scale
// 1; emptying the holders destroys their children at the end of the frame, so boxes placed after
// the clean-up in the same frame stay. The ammunition holder is filled by no command.

#include <string>

#include "InterfacesAdapters/Achievements/AchievementsViewModel.h"
#include "View/View.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Corvel::View::UI::Achivements {

// Shared by the two list views: the five holders and their box operations.
class RewardHolders {
public:
    platform::engine::ObjectRef<platform::engine::GameObject> _CubesIcon, _GemsIcon, _StarsIcon, _SimIcon,
        _AmmoIcon;

    void addRewardCubes(platform::engine::GameObject* reward) { Put(reward, _CubesIcon); }
    void addRewardGems(platform::engine::GameObject* reward) { Put(reward, _GemsIcon); }
    void addRewardStars(platform::engine::GameObject* reward) { Put(reward, _StarsIcon); }
    void addRewardSim(platform::engine::GameObject* reward) { Put(reward, _SimIcon); }
    void addRewardAmmo(platform::engine::GameObject* reward) { Put(reward, _AmmoIcon); }
    void cleanReward();

private:
    static void Put(platform::engine::GameObject* reward,
                    const platform::engine::ObjectRef<platform::engine::GameObject>& holder);
};

class AchievementsSlotView final : public View {
public:
    platform::engine::ObjectRef<platform::ui::Button> _slotButton;
    platform::engine::ObjectRef<platform::ui::Text> _achievementDescription;
    platform::engine::ObjectRef<platform::ui::Image> _icon;
    platform::engine::ObjectRef<platform::ui::Text> _repetitions;
    platform::engine::ObjectRef<platform::ui::Text> _completed;
    platform::engine::ObjectRef<platform::engine::GameObject> _CubesIcon;  // no code uses it
    int id = 0;

    void Configure(InterfacesAdapters::Achievements::AchievementSlotViewModel& viewModel,
                   const Shared::AchievementItemData& data);
    void SetVisible(bool isVisible) { GetGameObject().SetActive(isVisible); }
    void achievementSelected() { _viewModel->achievementSelected->Execute(id); }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<AchievementsSlotView>& f);

private:
    InterfacesAdapters::Achievements::AchievementSlotViewModel* _viewModel = nullptr;
};

class AchievementsView final : public View, public RewardHolders {
public:
    platform::engine::ObjectRef<platform::engine::GameObject> _itemContainer;
    platform::engine::ObjectTemplate _achievementsItem;

    void Configure(InterfacesAdapters::Achievements::AchievementsViewModel& viewModel,
                   InterfacesAdapters::Achievements::AchievementSlotViewModel& slotViewModel);
    void SetVisible(bool isVisible) { GetGameObject().SetActive(isVisible); }
    void ClearItems();
    void addItemAchievements(const std::vector<Shared::AchievementItemData>& data);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<AchievementsView>& f);

private:
    InterfacesAdapters::Achievements::AchievementsViewModel* _viewModel = nullptr;
    InterfacesAdapters::Achievements::AchievementSlotViewModel* _slotViewModel = nullptr;
};

}  // namespace Corvel::View::UI::Achivements

template <>
struct platform::di::Inject<Corvel::View::UI::Achivements::AchievementsView> {
    using ConfigureArgs =
        platform::di::Args<Corvel::InterfacesAdapters::Achievements::AchievementsViewModel,
                           Corvel::InterfacesAdapters::Achievements::AchievementSlotViewModel>;
};
