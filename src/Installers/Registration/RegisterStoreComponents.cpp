#include "Installers/Registration/RegisterStoreComponents.h"

#include "View/UI/WeaponStore/WeaponBoxSolvaneView.h"
#include "View/UI/WeaponStore/WeaponBoxTessikStyleView.h"
#include "View/UI/WeaponStore/WeaponBoxView.h"
#include "View/UI/WeaponStore/WeaponPopUpView.h"
#include "View/UI/WeaponStore/WeaponSlotStoreView.h"
#include "View/UI/WeaponStore/WeaponStatsGenericView.h"
#include "View/UI/WeaponStore/WeaponStoreSolvaneView.h"
#include "View/UI/WeaponStore/WeaponStoreTessikStyleView.h"
#include "View/UI/WeaponStore/WeaponStoreView.h"
#include "platform/engine/ComponentFields.h"

namespace Corvel::Root::Installers {

void RegisterStoreComponents(platform::engine::ComponentRegistry& registry) {
    using namespace View::UI::WeaponStore;
    registry.Register<WeaponBoxSolvaneView>("WeaponBoxSolvaneView")
        .Field("_lock", &WeaponBoxSolvaneView::_lock)
        .Field("_iconWeapon", &WeaponBoxSolvaneView::_iconWeapon)
        .Field("_price", &WeaponBoxSolvaneView::_price)
        .Field("_priceIcon", &WeaponBoxSolvaneView::_priceIcon)
        .Field("_interactiveSurface", &WeaponBoxSolvaneView::_interactiveSurface)
        .Field("_equippedTag", &WeaponBoxSolvaneView::_equippedTag)
        .Field("_blueColor", &WeaponBoxSolvaneView::_blueColor)
        .Field("_greenColor", &WeaponBoxSolvaneView::_greenColor)
        .Field("_selectedColor", &WeaponBoxSolvaneView::_selectedColor)
        .Field("_iapColor", &WeaponBoxSolvaneView::_iapColor);
    registry.Register<WeaponSlotStoreView>("WeaponSlotStoreView")
        .Field("_iconWeapon", &WeaponSlotStoreView::_iconWeapon);
    registry.Register<WeaponStoreSolvaneView>("WeaponStoreSolvaneView")
        .Field("_weaponSlotContainer", &WeaponStoreSolvaneView::_weaponSlotContainer)
        .Field("_weaponBoxContainer", &WeaponStoreSolvaneView::_weaponBoxContainer)
        .Field("_closeButton", &WeaponStoreSolvaneView::_closeButton)
        .Field("_buyButton", &WeaponStoreSolvaneView::_buyButton)
        .Field("_buyIAPButton", &WeaponStoreSolvaneView::_buyIAPButton)
        .Field("_freeButton", &WeaponStoreSolvaneView::_freeButton)
        .Field("_notEnoughMoney", &WeaponStoreSolvaneView::_notEnoughMoney)
        .Field("_closePopUpButton", &WeaponStoreSolvaneView::_closePopUpButton)
        .Field("_freePopUpButton", &WeaponStoreSolvaneView::_freePopUpButton)
        .Field("_allButton", &WeaponStoreSolvaneView::_allButton)
        .Field("_pistolButton", &WeaponStoreSolvaneView::_pistolButton)
        .Field("_rifleButton", &WeaponStoreSolvaneView::_rifleButton)
        .Field("_sniperButton", &WeaponStoreSolvaneView::_sniperButton)
        .Field("_specialButton", &WeaponStoreSolvaneView::_specialButton)
        .Field("_meleeButton", &WeaponStoreSolvaneView::_meleeButton);
    registry.Register<WeaponPopUpView>("WeaponPopUpView")
        .Field("_commonColor", &WeaponPopUpView::_commonColor)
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
    registry.Register<WeaponStatsGenericView>("WeaponStatsGenericView")
        .Field("_damageSlider", &WeaponStatsGenericView::_damageSlider)
        .Field("_rangeSlider", &WeaponStatsGenericView::_rangeSlider)
        .Field("_fireRateSlider", &WeaponStatsGenericView::_fireRateSlider)
        .Field("priceText", &WeaponStatsGenericView::priceText)
        .Field("_titleText", &WeaponStatsGenericView::_titleText)
        .Field("priceM1Text", &WeaponStatsGenericView::priceM1Text)
        .Field("priceM2Text", &WeaponStatsGenericView::priceM2Text)
        .Field("priceM3Text", &WeaponStatsGenericView::priceM3Text)
        .Field("_lock", &WeaponStatsGenericView::_lock)
        .Field("_weaponImage", &WeaponStatsGenericView::_weaponImage)
        .Field("_priceIcon", &WeaponStatsGenericView::_priceIcon);
    registry.Register<WeaponBoxTessikStyleView>("WeaponBoxTessikStyleView")
        .Field("_iconWeapon", &WeaponBoxTessikStyleView::_iconWeapon)
        .Field("_lock", &WeaponBoxTessikStyleView::_lock);
    registry.Register<WeaponStoreTessikStyleView>("WeaponStoreTessikStyleView")
        .Field("scrollTime", &WeaponStoreTessikStyleView::scrollTime)
        .Field("_weaponView", &WeaponStoreTessikStyleView::_weaponView)
        .Field("_weaponContainer", &WeaponStoreTessikStyleView::_weaponContainer)
        .Field("_adCubeButton", &WeaponStoreTessikStyleView::_adCubeButton)
        .Field("_purchaseButton", &WeaponStoreTessikStyleView::_purchaseButton)
        .Field("_closeButton", &WeaponStoreTessikStyleView::_closeButton)
        .Field("_modifierOneButton", &WeaponStoreTessikStyleView::_modifierOneButton)
        .Field("_modifierTwoButton", &WeaponStoreTessikStyleView::_modifierTwoButton)
        .Field("_modifierThreeButton", &WeaponStoreTessikStyleView::_modifierThreeButton);
    registry.Register<WeaponBoxView>("WeaponBoxView")
        .Field("_commonColor", &WeaponBoxView::_commonColor)
        .Field("_rareColor", &WeaponBoxView::_rareColor)
        .Field("_epicColor", &WeaponBoxView::_epicColor)
        .Field("_levelText", &WeaponBoxView::_levelText)
        .Field("_iconWeapon", &WeaponBoxView::_iconWeapon)
        .Field("_lock", &WeaponBoxView::_lock)
        .Field("_upgradeSlider", &WeaponBoxView::_upgradeSlider)
        .Field("_border", &WeaponBoxView::_border)
        .Field("_bg", &WeaponBoxView::_bg);
    registry.Register<WeaponStoreView>("WeaponStoreView")
        .Field("_characterView", &WeaponStoreView::_characterView)
        .Field("_equippedWeapon", &WeaponStoreView::_equippedWeapon)
        .Field("_weaponColumn", &WeaponStoreView::_weaponColumn);
}

}  // namespace Corvel::Root::Installers
