/*
 * Fills the achievements window from its view models and turns slot clicks back into a command.
 * AchievementsView::Configure binds the signals; a create signal runs addItemAchievements, which
 * clones a slot per entry and lets the slot's own Configure copy the data in and hook its button.
 * Reward boxes arrive as scene objects and go through RewardHolders::Put into a holder. The list
 * and the holders are emptied by the same helper. The views keep plain pointers to the view
 * models, which therefore have to outlive them.
 */
#include "View/UI/Achivements/AchievementsView.h"

#include <vector>

#include "View/UI/ButtonClick.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Corvel::View::UI::Achivements {

namespace {
// The children are gathered before the first one is destroyed, so the index walk does not depend
// on when Destroy changes the child list. An empty holder is skipped.
void DestroyChildren(const platform::engine::ObjectRef<platform::engine::GameObject>& holder) {
    if (!holder) return;
    std::vector<platform::engine::GameObject*> children;
    for (std::size_t i = 0; i < holder->GetTransform().ChildCount(); ++i)
        children.push_back(&holder->GetTransform().GetChild(i).GetGameObject());
    for (auto* child : children)
        holder->GetWorld().Destroy(*child);
}
}  // namespace

// A null box or an empty holder leaves everything as it was. The scale is set after the
// reparenting, so it replaces whatever local scale that step leaves.
void RewardHolders::Put(platform::engine::GameObject* reward,
                        const platform::engine::ObjectRef<platform::engine::GameObject>& holder) {
    if (reward == nullptr || !holder) return;
    reward->GetTransform().SetParent(&holder->GetTransform(), true);
    reward->GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void RewardHolders::cleanReward() {
    DestroyChildren(_CubesIcon);
    DestroyChildren(_GemsIcon);
    DestroyChildren(_StarsIcon);
    DestroyChildren(_SimIcon);
    DestroyChildren(_AmmoIcon);
}

void AchievementsSlotView::Configure(InterfacesAdapters::Achievements::AchievementSlotViewModel& viewModel,
                                     const Shared::AchievementItemData& data) {
    // Has to be set before a click can arrive: achievementSelected uses the pointer without a
    // check.
    _viewModel = &viewModel;
    id = data.id;
    if (_achievementDescription) _achievementDescription->SetText(data.description);
    // An entry without an icon sets a null sprite, so the picture authored in the slot template
    // does not stay.
    if (_icon)
        _icon->SetSprite(data.Icon ? std::make_shared<const platform::ui::Sprite>(data.Icon->Name) : nullptr);
    // Two completed repetitions out of five show as "2/5"; the progress text below is built the
    // same way.
    if (_repetitions)
        _repetitions->SetText(std::to_string(data.repetitionsCompleted) + "/" +
                              std::to_string(data.repetitionsLimit));
    if (_completed)
        _completed->SetText(std::to_string(data.progressCompleted) + "/" +
                            std::to_string(data.progressLimit));
    AddSubscription(OnClick(_slotButton, [this] { achievementSelected(); }));
}

void AchievementsView::Configure(InterfacesAdapters::Achievements::AchievementsViewModel& viewModel,
                                 InterfacesAdapters::Achievements::AchievementSlotViewModel& slotViewModel) {
    // Both pointers are stored before the subscriptions, because addItemAchievements dereferences
    // the slot view model for each clone.
    _viewModel = &viewModel;
    _slotViewModel = &slotViewModel;
    using Box = platform::engine::GameObject*;
    AddSubscription(viewModel.Visible->Subscribe([this](bool v) { SetVisible(v); }));
    AddSubscription(viewModel.ClearAchievements->Subscribe([this] { ClearItems(); }));
    AddSubscription(viewModel.CreateAchievements->Subscribe(
        [this](const std::vector<Shared::AchievementItemData>& data) { addItemAchievements(data); }));
    AddSubscription(viewModel.CleanRewards->Subscribe([this] { cleanReward(); }));
    AddSubscription(viewModel.AddRewardCubes->Subscribe([this](const Box& b) { addRewardCubes(b); }));
    AddSubscription(viewModel.AddRewardGems->Subscribe([this](const Box& b) { addRewardGems(b); }));
    // Names differ here: epic shards go to the stars holder, and rare shards, on the next line, to
    // the Sim holder.
    AddSubscription(viewModel.AddRewardEpicShard->Subscribe([this](const Box& b) { addRewardStars(b); }));
    AddSubscription(viewModel.AddRewardRareShard->Subscribe([this](const Box& b) { addRewardSim(b); }));
}

void AchievementsView::ClearItems() {
    DestroyChildren(_itemContainer);
}

// Appends to the slots already present; the old list goes only when ClearAchievements fires.
void AchievementsView::addItemAchievements(const std::vector<Shared::AchievementItemData>& data) {
    for (const auto& item : data) {
        // Without a container the slots are placed directly under this view.
        platform::engine::Transform* parent =
            _itemContainer ? &_itemContainer->GetTransform() : &GetTransform();
        platform::engine::GameObject& slot = GetWorld().Instantiate(_achievementsItem, parent);
        // A template without the slot component still yields a clone, which then keeps its
        // authored content.
        if (auto* view = slot.GetComponent<AchievementsSlotView>()) view->Configure(*_slotViewModel, item);
    }
}

void AchievementsSlotView::DescribeFields(platform::engine::ComponentTypeBuilder<AchievementsSlotView>& f) {
    f.Field("_slotButton", &AchievementsSlotView::_slotButton)
        .Field("_achievementDescription", &AchievementsSlotView::_achievementDescription)
        .Field("_icon", &AchievementsSlotView::_icon)
        .Field("_repetitions", &AchievementsSlotView::_repetitions)
        .Field("_completed", &AchievementsSlotView::_completed)
        .Field("_CubesIcon", &AchievementsSlotView::_CubesIcon)
        .Field("id", &AchievementsSlotView::id);
}

// The holders are inherited from RewardHolders, but are registered here as fields of this
// component.
void AchievementsView::DescribeFields(platform::engine::ComponentTypeBuilder<AchievementsView>& f) {
    f.Field("_itemContainer", &AchievementsView::_itemContainer)
        .Field("_achievementsItem", &AchievementsView::_achievementsItem)
        .Field("_CubesIcon", &AchievementsView::_CubesIcon)
        .Field("_GemsIcon", &AchievementsView::_GemsIcon)
        .Field("_StarsIcon", &AchievementsView::_StarsIcon)
        .Field("_SimIcon", &AchievementsView::_SimIcon)
        .Field("_AmmoIcon", &AchievementsView::_AmmoIcon);
}

}  // namespace Corvel::View::UI::Achivements
