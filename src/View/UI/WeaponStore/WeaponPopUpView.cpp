/*
 * Fills the weapon detail panel from its view model and sends button clicks back as commands.
 * Configure prepares private materials, stores its collaborators and then subscribes: value
 * handlers write texts and sliders, while the visibility handler starts a SetVisible coroutine
 * kept in _routines. Those coroutines take turns through _isFading, and compare the latest request
 * in _lastValue with the settled state in _isOut. SetRarity chooses the border and decides through
 * _updateMaterial whether Update scrolls it.
 */
#include "View/UI/WeaponStore/WeaponPopUpView.h"

#include <cmath>
#include <string>

#include "Shared/CurrencyUtilities.h"
#include "Shared/GameStats.h"
#include "View/UI/ButtonClick.h"
#include "platform/async/Waits.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/format/NumberFormat.h"

namespace Corvel::View::UI::WeaponStore {

namespace {

// Replaces the image's material with a private copy, so that changing a keyword here leaves other
// users of the original untouched. Without a material it creates a new one, and for an unset image
// it returns null, so each use of the result is guarded.
std::shared_ptr<platform::ui::Material> OwnCopy(
    const platform::engine::ObjectRef<platform::ui::Image>& image) {
    if (!image) return nullptr;
    auto copy = image->GetMaterial() ? std::make_shared<platform::ui::Material>(*image->GetMaterial())
                                     : std::make_shared<platform::ui::Material>("WeaponPopUp");
    image->SetMaterial(copy);
    return copy;
}

// The pair is printed in reverse, second value first: a pair of (20, 5) puts the 5 before the
// slash and the 20 after it, each in the helper's short form.
std::string CostText(const std::pair<float, float>& cost) {
    return Shared::CurrencyUtilities::ConvertToMiniString(cost.second) + "/" +
           Shared::CurrencyUtilities::ConvertToMiniString(cost.first);
}

// An unset reference is skipped, so a stat row may lack some of its sliders.
void SetSlider(const platform::engine::ObjectRef<platform::ui::Slider>& slider, float value) {
    if (slider) slider->SetValue(value);
}

void SetText(const platform::engine::ObjectRef<platform::ui::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

void WeaponPopUpView::Configure(InterfacesAdapters::WeaponStore::WeaponPopUpViewModel& viewModel,
                                Transitions::ITransition& fadeIn, Transitions::ITransition& fadeOut) {
    // The copies are made before any subscription, so SetRarity finds its material even if a
    // handler runs at once.
    _borderMaterial = OwnCopy(_border);
    _iconMaterial = OwnCopy(_iconWeapon);
    if (_borderMaterial) _borderMaterial->DisableKeyword("OVERLAY_ON");
    _updateMaterial = false;
    (void)CancellationToken();
    // These three are borrowed, not owned. Click handlers use the view model and running slides
    // use the transitions, so all of them must outlive that work.
    _viewModel = &viewModel;
    _fadeIn = &fadeIn;
    _fadeOut = &fadeOut;
    using Icon = std::shared_ptr<const Shared::IconImage>;
    AddSubscription(viewModel.Visible->Subscribe([this](bool visible) {
        // The vector owns each coroutine while it waits or slides. Finished ones are dropped
        // before the next is added, so it does not grow with every opening and closing.
        std::erase_if(_routines, [](const platform::async::Task<>& t) { return t.IsCompleted(); });
        _routines.push_back(SetVisible(visible));
    }));
    AddSubscription(viewModel.Icon->Subscribe([this](const Icon& icon) {
        // A null icon clears the sprite, so the previous weapon's picture does not linger.
        if (_iconWeapon)
            _iconWeapon->SetSprite(icon ? std::make_shared<platform::ui::Sprite>(icon->Name) : nullptr);
    }));
    AddSubscription(viewModel.Name->Subscribe([this](const std::string& name) { SetText(_nameText, name); }));
    AddSubscription(viewModel.Level->Subscribe(
        [this](const int& level) { SetText(_levelText, "Lvl" + std::to_string(level)); }));
    AddSubscription(
        viewModel.Rarity->Subscribe([this](const Shared::ShardRarity& rarity) { SetRarity(rarity); }));
    AddSubscription(viewModel.Equipped->Subscribe([this](bool equipped) {
        if (!_equipButton) return;
        _equipButton->SetInteractable(!equipped);
        // The caption is found among the button's children rather than held in a field, and a
        // button without one still changes its interactable state.
        if (auto* label = _equipButton->GetGameObject().GetComponentInChildren<platform::ui::Text>(true))
            label->SetText(equipped ? "Equipped" : "Equip");
    }));
    AddSubscription(
        viewModel.Cost->Subscribe([this](const auto& cost) { SetText(_costText, CostText(cost)); }));
    AddSubscription(
        viewModel.ShardCost->Subscribe([this](const auto& cost) { SetText(_shardCost, CostText(cost)); }));
    AddSubscription(viewModel.AllowUpgrade->Subscribe([this](bool allow) {
        if (_upgradeButton) _upgradeButton->SetInteractable(allow);
    }));
    using Shared::GameStats;
    // Binds one stat row. The sliders take the view model's values unscaled, while the text shows
    // the current value times factor: with a factor of 200, 0.25 sets the slider to 0.25 and
    // prints the number 50. The handlers keep references to the slider and text arguments, so
    // callers must pass members of this view, not temporaries.
    const auto row = [this](auto& current, auto& next, auto& max, Ref<platform::ui::Slider>& slider,
                            Ref<platform::ui::Slider>& nextSlider, Ref<platform::ui::Slider>& maxSlider,
                            Ref<platform::ui::Text>& text, float factor, bool accuracy) {
        AddSubscription(next->Subscribe([&nextSlider](const float& v) { SetSlider(nextSlider, v); }));
        AddSubscription(max->Subscribe([&maxSlider](const float& v) { SetSlider(maxSlider, v); }));
        AddSubscription(current->Subscribe([&slider, &text, factor, accuracy](const float& v) {
            SetSlider(slider, v);
            const float shown = v * factor;
            // The accuracy flag changes only the number format; scaling and sliders work the same
            // for all rows.
            SetText(text, accuracy ? platform::format::ToString(shown, "#,###.##")
                                   : Shared::CurrencyUtilities::FormatFloat(shown));
        }));
    };
    // Arguments run current, next, max for the properties and again for the sliders. They share
    // types, so a swapped pair would still compile and simply show the wrong bar.
    row(viewModel.Damage, viewModel.NextDamage, viewModel.MaxDamage, _damageSlider, _nextDamageSlider,
        _maxDamageSlider, _damageText, GameStats::MaxDamage, false);
    row(viewModel.FireRate, viewModel.NextFireRate, viewModel.MaxFireRate, _fireRateSlider,
        _nextFireRateSlider, _maxFireRateSlider, _fireRateText, GameStats::MaxFireRate, false);
    row(viewModel.Range, viewModel.NextRange, viewModel.MaxRange, _rangeSlider, _nextRangeSlider,
        _maxRangeSlider, _rangeText, GameStats::MaxRange, false);
    row(viewModel.Reload, viewModel.NextReload, viewModel.MaxReload, _reloadSlider, _nextReloadSlider,
        _maxReloadSlider, _reloadText, GameStats::MaxReloadSpeed, false);
    row(viewModel.Accuracy, viewModel.NextAccuracy, viewModel.MaxAccuracy, _accuracySlider,
        _nextAccuracySlider, _maxAccuracySlider, _accuracyText, GameStats::MaxAccuracy, true);
    // The state is read again at click time instead of relying on the button having been disabled,
    // so an equipped weapon is not equipped twice.
    AddSubscription(OnClick(_equipButton, [this] {
        if (!_viewModel->Equipped->Value()) _viewModel->OnEquipWeapon->Execute();
    }));
    // As with equipping, the view model has the last word on whether the command runs.
    AddSubscription(OnClick(_upgradeButton, [this] {
        if (_viewModel->AllowUpgrade->Value()) _viewModel->OnUpgradeWeapon->Execute();
    }));
}

void WeaponPopUpView::SetRarity(Shared::ShardRarity rarity) {
    using Shared::ShardRarity;
    // Common, Rare and Epic differ only in tint and label; all three drop the overlay and clear
    // the flag that keeps Update scrolling.
    const auto plain = [this](const glm::vec4& colour, const char* text) {
        if (_borderMaterial) _borderMaterial->DisableKeyword("OVERLAY_ON");
        if (_border) _border->color = colour;
        SetText(_rarityText, text);
        _updateMaterial = false;
    };
    switch (rarity) {
        case ShardRarity::Common:
            plain(_commonColor, "Type: Common");
            break;
        case ShardRarity::Rare:
            plain(_rareColor, "Type: Rare");
            break;
        case ShardRarity::Epic:
            plain(_epicColor, "Type: Epic");
            break;
        case ShardRarity::Legendary:
            if (_borderMaterial) _borderMaterial->EnableKeyword("OVERLAY_ON");
            // White is the neutral tint, so the border adds no rarity colour of its own under the
            // overlay.
            if (_border) _border->color = glm::vec4(1.0f);
            SetText(_rarityText, "Type: Legendary");
            _updateMaterial = true;
            break;
        default:
            if (_borderMaterial) _borderMaterial->DisableKeyword("OVERLAY_ON");
            break;
    }
}

void WeaponPopUpView::Update() {
    // With no border image there is no material to scroll, even for a Legendary weapon.
    if (!_updateMaterial || !_borderMaterial) return;
    float whole = 0.0f;
    // Adds the frame time and drops the whole part, so the offset wraps instead of growing and
    // losing float precision: 0.98 plus 0.05 is 1.03, kept as 0.03.
    _offset = std::modf(_offset + GetGameObject().GetWorld().Loop().DeltaTime(), &whole);
    // The same offset on both axes makes the overlay drift diagonally.
    _borderMaterial->SetTextureOffset("_OverlayTex", glm::vec2(_offset, _offset));
}

// Records the request, waits for any running slide, then acts on the newest request and not on its
// own argument. If hide and then show arrive during the opening slide, both calls wait, find
// _lastValue and _isOut both true, and return without moving the panel.
platform::async::Task<> WeaponPopUpView::SetVisible(bool visible) {
    _lastValue = visible;
    const platform::async::CancellationToken token = CancellationToken();
    co_await platform::async::WaitWhile([this] { return _isFading; }, token);
    // _isOut starts false, so a first request to hide ends here and leaves the object's active
    // state unchanged.
    if (_isOut == _lastValue) co_return;
    // Set with no suspension since the wait ended, so a later call sees the slide and queues
    // behind it.
    _isFading = true;
    if (_lastValue) {
        // The object must be active before the slide, or the movement would not be seen. Without a
        // _popUp the panel appears at once, with no animation.
        GetGameObject().SetActive(true);
        if (_popUp) co_await _fadeIn->Execute(*_popUp, glm::vec2(0.0f, 2000.0f), glm::vec2(0.0f), 0.5f);
        _isOut = true;
    } else {
        if (_popUp) co_await _fadeOut->Execute(*_popUp, glm::vec2(0.0f), glm::vec2(0.0f, 2000.0f), 0.5f);
        // Changed only once the slide has ended, so IsOut still reports true while the panel is
        // leaving.
        _isOut = false;
        // Deactivation comes last, because doing it earlier would hide the panel before it had
        // moved away.
        GetGameObject().SetActive(false);
    }
    // Lets the waiting calls go on to compare the latest request with the new state.
    _isFading = false;
}

// Registers the public widget and colour fields by name. A new authored field needs its own entry
// here; the private slide and scroll state has none.
void WeaponPopUpView::DescribeFields(platform::engine::ComponentTypeBuilder<WeaponPopUpView>& f) {
    f.Field("_commonColor", &WeaponPopUpView::_commonColor)
        .Field("_rareColor", &WeaponPopUpView::_rareColor)
        .Field("_epicColor", &WeaponPopUpView::_epicColor)
        .Field("_equipButton", &WeaponPopUpView::_equipButton)
        .Field("_upgradeButton", &WeaponPopUpView::_upgradeButton)
        .Field("_popUp", &WeaponPopUpView::_popUp)
        .Field("_border", &WeaponPopUpView::_border)
        .Field("_iconWeapon", &WeaponPopUpView::_iconWeapon)
        .Field("_levelText", &WeaponPopUpView::_levelText)
        .Field("_nameText", &WeaponPopUpView::_nameText)
        .Field("_rarityText", &WeaponPopUpView::_rarityText)
        .Field("_costText", &WeaponPopUpView::_costText)
        .Field("_shardCost", &WeaponPopUpView::_shardCost)
        .Field("_damageText", &WeaponPopUpView::_damageText)
        .Field("_damageSlider", &WeaponPopUpView::_damageSlider)
        .Field("_nextDamageSlider", &WeaponPopUpView::_nextDamageSlider)
        .Field("_maxDamageSlider", &WeaponPopUpView::_maxDamageSlider)
        .Field("_accuracyText", &WeaponPopUpView::_accuracyText)
        .Field("_accuracySlider", &WeaponPopUpView::_accuracySlider)
        .Field("_nextAccuracySlider", &WeaponPopUpView::_nextAccuracySlider)
        .Field("_maxAccuracySlider", &WeaponPopUpView::_maxAccuracySlider)
        .Field("_reloadText", &WeaponPopUpView::_reloadText)
        .Field("_reloadSlider", &WeaponPopUpView::_reloadSlider)
        .Field("_nextReloadSlider", &WeaponPopUpView::_nextReloadSlider)
        .Field("_maxReloadSlider", &WeaponPopUpView::_maxReloadSlider)
        .Field("_rangeText", &WeaponPopUpView::_rangeText)
        .Field("_rangeSlider", &WeaponPopUpView::_rangeSlider)
        .Field("_nextRangeSlider", &WeaponPopUpView::_nextRangeSlider)
        .Field("_maxRangeSlider", &WeaponPopUpView::_maxRangeSlider)
        .Field("_fireRateText", &WeaponPopUpView::_fireRateText)
        .Field("_fireRateSlider", &WeaponPopUpView::_fireRateSlider)
        .Field("_nextFireRateSlider", &WeaponPopUpView::_nextFireRateSlider)
        .Field("_maxFireRateSlider", &WeaponPopUpView::_maxFireRateSlider);
}

}  // namespace Corvel::View::UI::WeaponStore
