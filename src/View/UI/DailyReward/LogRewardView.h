#pragma once

// The daily login reward window: hands its authored days to the view model, adds one box per
// SetItemData under its box parent, shows itself while the view model says so (no animation), and
// its claim button executes OnClick. Lives with the app-wide windows (the strip is built once).

#include <vector>

#include "InterfacesAdapters/DailyReward/LogRewardViewModel.h"
#include "View/UI/ButtonClick.h"
#include "View/UI/DailyReward/LogBoxView.h"
#include "View/View.h"
#include "platform/di/Inject.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/World.h"

namespace Corvel::View::UI::DailyReward {

class LogRewardView final : public View {
public:
    std::vector<Shared::RewardItem> _logBoxRewards;                        // authored: the days
    platform::engine::ObjectTemplate _boxTemplate;                         // authored
    platform::engine::ObjectRef<platform::engine::GameObject> _boxParent;  // authored
    platform::engine::ObjectRef<platform::ui::Button> _claimButton;        // authored

    void Configure(InterfacesAdapters::DailyReward::LogRewardViewModel& viewModel) {
        _viewModel = &viewModel;
        viewModel.ItemList->SetValue(std::make_shared<const std::vector<Shared::RewardItem>>(_logBoxRewards));
        AddSubscription(viewModel.SetItemData->Subscribe([this](const Shared::RewardItemData& data) {
            platform::engine::Transform* parent = _boxParent ? &_boxParent->GetTransform() : &GetTransform();
            platform::engine::GameObject& box = GetWorld().Instantiate(_boxTemplate, parent);
            if (auto* view = box.GetComponent<LogBoxView>()) view->SetRewardItem(data);
        }));
        AddSubscription(
            viewModel.Visible->Subscribe([this](bool visible) { GetGameObject().SetActive(visible); }));
        AddSubscription(OnClick(_claimButton, [this] { _viewModel->OnClick->Execute(); }));
    }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<LogRewardView>& f);

private:
    InterfacesAdapters::DailyReward::LogRewardViewModel* _viewModel = nullptr;
};

}  // namespace Corvel::View::UI::DailyReward

// The authored days: {"Gold": {"CurrencyType": n, "amount": n}, "Gun": "...", "IconID": "..."}.
template <>
struct platform::engine::FieldCodec<Corvel::Shared::CurrencyItem> {
    static void Describe(RecordFields<Corvel::Shared::CurrencyItem>& f) {
        f.Field("CurrencyType", &Corvel::Shared::CurrencyItem::CurrencyType)
            .Field("amount", &Corvel::Shared::CurrencyItem::amount);
    }
};
template <>
struct platform::engine::FieldCodec<Corvel::Shared::RewardItem> {
    static void Describe(RecordFields<Corvel::Shared::RewardItem>& f) {
        f.Field("Gold", &Corvel::Shared::RewardItem::Gold)
            .Field("Gun", &Corvel::Shared::RewardItem::Gun)
            .Field("IconID", &Corvel::Shared::RewardItem::IconID);
    }
};

template <>
struct platform::di::Inject<Corvel::View::UI::DailyReward::LogRewardView> {
    using ConfigureArgs = platform::di::Args<Corvel::InterfacesAdapters::DailyReward::LogRewardViewModel>;
};
