#include "Installers/Registration/RegisterStoreComponents.h"

#include "View/UI/WeaponStore/WeaponBoxSolvaneView.h"
#include "View/UI/WeaponStore/WeaponSlotStoreView.h"
#include "View/UI/WeaponStore/WeaponStoreSolvaneView.h"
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
    registry.Register<WeaponSlotStoreView>("WeaponSlotStoreView").Field("_iconWeapon", &WeaponSlotStoreView::_iconWeapon);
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
}

}  // namespace Corvel::Root::Installers
