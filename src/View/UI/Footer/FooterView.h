#pragma once

// The full footer: weapon store, achievements, home, play and community buttons. The weapon
// store and achievements buttons show their pressed picture while their screen is open; play and
// home take turns (home shows while another screen is open). With `_callIAPPromo`, the first
// menu of the run opens the weapon promotion.

#include <memory>
#include <string>

#include "InterfacesAdapters/Footer/FooterViewModel.h"
#include "View/View.h"
#include "platform/di/Inject.h"
#include "platform/engine/FieldsForward.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

namespace Corvel::View::UI::Footer {

class FooterView final : public View {
public:
    // Authored.
    platform::engine::ObjectRef<platform::ui::Button> _weaponStoreButton;
    platform::engine::ObjectRef<platform::ui::Button> _homeButton;
    platform::engine::ObjectRef<platform::ui::Button> _playButton;
    platform::engine::ObjectRef<platform::ui::Button> _discordButton;
    platform::engine::ObjectRef<platform::ui::Button> _achievementsButton;
    std::string _weaponStorePressedSprite;  // the picture names of the highlighted buttons
    std::string _achievementsPressedSprite;
    bool _callIAPPromo = false;

    // Once per run for this view class.
    static inline bool GlobalIAPPromo = false;

    void Configure(InterfacesAdapters::Footer::FooterViewModel& viewModel);

    static void DescribeFields(platform::engine::ComponentTypeBuilder<FooterView>& f);

private:
    void Send(InterfacesAdapters::Footer::FooterButton button) { _viewModel->ButtonPressed->Execute(button); }
    void ClearHighlights();
    void Highlight(const platform::engine::ObjectRef<platform::ui::Button>& button,
                   const std::shared_ptr<const platform::ui::Sprite>& pressed);
    void ShowHome(bool home);

    InterfacesAdapters::Footer::FooterViewModel* _viewModel = nullptr;
    std::shared_ptr<const platform::ui::Sprite> _weaponStorePressed;
    std::shared_ptr<const platform::ui::Sprite> _achievementsPressed;
};

// The reduced footer: play, community, weapon store, store, quit and offerwall. With its scene
// flags, the first menu of the run opens the weapon promotion and the daily reward above it.
class FooterViewSimple final : public View {
public:
    // Authored.
    platform::engine::ObjectRef<platform::ui::Button> _playButton;
    platform::engine::ObjectRef<platform::ui::Button> _discordButton;
    platform::engine::ObjectRef<platform::ui::Button> _weaponStoreButton;
    platform::engine::ObjectRef<platform::ui::Button> _iapButton;
    platform::engine::ObjectRef<platform::ui::Button> _quitButton;
    platform::engine::ObjectRef<platform::ui::Button> _offerWallButton;
    bool _callIAPPromo = false;
    bool _callDailyReward = false;

    static inline bool GlobalIAPPromo = false;
    static inline bool GlobalDailyReward = false;

    void Configure(InterfacesAdapters::Footer::FooterViewModel& viewModel);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<FooterViewSimple>& f);

private:
    void Observe();
    void StopObserving();

    InterfacesAdapters::Footer::FooterViewModel* _viewModel = nullptr;
    std::vector<platform::reactive::Disposable> _whileActive;
};

}  // namespace Corvel::View::UI::Footer

template <>
struct platform::di::Inject<Corvel::View::UI::Footer::FooterView> {
    using ConfigureArgs = platform::di::Args<Corvel::InterfacesAdapters::Footer::FooterViewModel>;
};
template <>
struct platform::di::Inject<Corvel::View::UI::Footer::FooterViewSimple> {
    using ConfigureArgs = platform::di::Args<Corvel::InterfacesAdapters::Footer::FooterViewModel>;
};
