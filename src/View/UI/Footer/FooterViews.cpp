/*
 * Turns footer clicks into FooterButton commands on the view model and keeps the buttons' look in
 * step. The full footer changes its pictures and its play/home pair directly in the click
 * handlers, while the reduced one takes the visibility of two buttons from the view model. Those
 * subscriptions live only while the reduced footer is active, and Configure or OnEnable, whichever
 * comes second, starts them.
 */
#include "View/UI/ButtonClick.h"
#include "View/UI/Footer/FooterView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace Corvel::View::UI::Footer {

using InterfacesAdapters::Footer::FooterButton;

namespace {

// An unassigned button is skipped, so a scene may leave buttons out.
void Show(const platform::engine::ObjectRef<platform::ui::Button>& button, bool shown) {
    if (button) button->GetGameObject().SetActive(shown);
}

platform::ui::Image* ImageOf(const platform::engine::ObjectRef<platform::ui::Button>& button) {
    return button ? button->GetGameObject().GetComponent<platform::ui::Image>() : nullptr;
}

}  // namespace

void FooterView::Configure(InterfacesAdapters::Footer::FooterViewModel& viewModel) {
    _viewModel = &viewModel;
    // An empty name leaves the sprite null, and Highlight then changes nothing.
    if (!_weaponStorePressedSprite.empty())
        _weaponStorePressed = std::make_shared<platform::ui::Sprite>(_weaponStorePressedSprite);
    if (!_achievementsPressedSprite.empty())
        _achievementsPressed = std::make_shared<platform::ui::Sprite>(_achievementsPressedSprite);
    AddSubscription(OnClick(_weaponStoreButton, [this] {
        Send(FooterButton::WeaponStore);
        // Clearing before highlighting keeps at most one of the two buttons in its pressed
        // picture.
        ClearHighlights();
        ShowHome(true);
        Highlight(_weaponStoreButton, _weaponStorePressed);
    }));
    AddSubscription(OnClick(_achievementsButton, [this] {
        Send(FooterButton::Achievements);
        ClearHighlights();
        ShowHome(true);
        Highlight(_achievementsButton, _achievementsPressed);
    }));
    AddSubscription(OnClick(_homeButton, [this] {
        Send(FooterButton::Home);
        ShowHome(false);
        ClearHighlights();
    }));
    AddSubscription(OnClick(_playButton, [this] {
        Send(FooterButton::Play);
        ClearHighlights();
        ShowHome(true);
    }));
    // This click leaves the highlights and the play/home pair as they are.
    AddSubscription(OnClick(_discordButton, [this] { Send(FooterButton::Discord); }));
    // The flag is static, so a footer configured again later in the run does not ask for the
    // promotion a second time.
    if (_callIAPPromo && !GlobalIAPPromo) {
        Send(FooterButton::ShowIAPPromotion);
        GlobalIAPPromo = true;
    }
}

void FooterView::ClearHighlights() {
    for (auto* image : {ImageOf(_weaponStoreButton), ImageOf(_achievementsButton)})
        if (image != nullptr) image->SetOverrideSprite(nullptr);
}

void FooterView::Highlight(const platform::engine::ObjectRef<platform::ui::Button>& button,
                           const std::shared_ptr<const platform::ui::Sprite>& pressed) {
    if (auto* image = ImageOf(button); image != nullptr && pressed) image->SetOverrideSprite(pressed);
}

void FooterView::ShowHome(bool home) {
    Show(_homeButton, home);
    Show(_playButton, !home);
}

void FooterViewSimple::Configure(InterfacesAdapters::Footer::FooterViewModel& viewModel) {
    _viewModel = &viewModel;
    // The returned handler holds its own copies of this and b, so it stays valid after the local
    // send is gone; _viewModel is read at click time.
    auto send = [this](FooterButton b) { return [this, b] { _viewModel->ButtonPressed->Execute(b); }; };
    AddSubscription(OnClick(_playButton, send(FooterButton::Play)));
    AddSubscription(OnClick(_discordButton, send(FooterButton::Discord)));
    AddSubscription(OnClick(_weaponStoreButton, send(FooterButton::WeaponStore)));
    AddSubscription(OnClick(_iapButton, send(FooterButton::IAP)));
    AddSubscription(OnClick(_quitButton, send(FooterButton::ApplicationQuit)));
    AddSubscription(OnClick(_offerWallButton, send(FooterButton::OfferWall)));
    // This flag is separate from the FooterView flag of the same name.
    if (_callIAPPromo && !GlobalIAPPromo) {
        _viewModel->ButtonPressed->Execute(FooterButton::ShowIAPPromotion);
        GlobalIAPPromo = true;
    }
    if (_callDailyReward && !GlobalDailyReward) {
        _viewModel->ButtonPressed->Execute(FooterButton::ShowDailyReward);
        GlobalDailyReward = true;
    }
    // OnEnable does nothing while _viewModel is null, so a view that is already enabled has to
    // start observing here.
    if (IsActiveAndEnabled()) Observe();
}

void FooterViewSimple::OnEnable() {
    if (_viewModel != nullptr) Observe();
}

void FooterViewSimple::OnDisable() {
    StopObserving();
}

void FooterViewSimple::OnDestroy() {
    StopObserving();
    View::OnDestroy();
}

void FooterViewSimple::Observe() {
    // Drops earlier subscriptions first, so a repeated call cannot double them.
    StopObserving();
    // Exit is sent each time observing starts, so again whenever the configured footer is
    // re-enabled.
    _viewModel->ButtonPressed->Execute(FooterButton::Exit);
    _whileActive.push_back(
        _viewModel->IAPButtonVisible->Subscribe([this](bool shown) { Show(_iapButton, shown); }));
    _whileActive.push_back(
        _viewModel->QuitButtonVisible->Subscribe([this](bool shown) { Show(_quitButton, shown); }));
}

void FooterViewSimple::StopObserving() {
    for (auto& d : _whileActive)
        d.Dispose();
    _whileActive.clear();
}

}  // namespace Corvel::View::UI::Footer
