/*
 * Connects one box to its own view model: Configure subscribes to visibility, icon and amount, and
 * the setters write the values into the authored widgets, skipping a widget that is not there.
 */
#pragma once

// One reward preview box: shown while its view model says so, with the reward's icon and amount.

#include <string>

#include "InterfacesAdapters/Achievements/RewardBoxViewModel.h"
#include "View/View.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Corvel::View::UI::Achivements {

class RewardBoxView final : public View {
public:
    platform::engine::ObjectRef<platform::ui::Image> _rewardIcon;   // authored
    platform::engine::ObjectRef<platform::ui::Text> _rewardAmount;  // authored

    // RewardBoxFactory sets the icon and the amount before it calls this. The view model is stored
    // first because the subscriptions are made through the member.
    void Configure(std::shared_ptr<InterfacesAdapters::Achievements::RewardBoxViewModel> view) {
        _viewModel = std::move(view);
        AddSubscription(
            _viewModel->Visible->Subscribe([this](bool visible) { GetGameObject().SetActive(visible); }));
        AddSubscription(_viewModel->Icon->Subscribe(
            [this](const std::shared_ptr<const Shared::IconImage>& icon) { SetIcon(icon); }));
        AddSubscription(_viewModel->Amount->Subscribe([this](int amount) { SetAmount(amount); }));
    }
    // The icon is remembered even without an image to show it, so Icon() still returns it. A null
    // icon clears the sprite.
    void SetIcon(const std::shared_ptr<const Shared::IconImage>& icon) {
        _icon = icon;
        // The headless image shows the icon's picture as a sprite of the same name and size.
        if (_rewardIcon)
            _rewardIcon->SetSprite(icon ? std::make_shared<const platform::ui::Sprite>(
                                              icon->Name, glm::vec2(static_cast<float>(icon->Width),
                                                                    static_cast<float>(icon->Height)))
                                        : nullptr);
    }
    void SetAmount(int ammount) {
        if (_rewardAmount) _rewardAmount->SetText(std::to_string(ammount));
    }
    // Returns a reference to the member, which changes with the next SetIcon; copy the pointer to
    // hold on to an icon.
    const std::shared_ptr<const Shared::IconImage>& Icon() const { return _icon; }

    static void DescribeFields(platform::engine::ComponentTypeBuilder<RewardBoxView>& f);

private:
    // Shared, so the view model stays alive after the factory's own pointer goes.
    std::shared_ptr<InterfacesAdapters::Achievements::RewardBoxViewModel> _viewModel;
    std::shared_ptr<const Shared::IconImage> _icon;
};

}  // namespace Corvel::View::UI::Achivements
