/*
 * Registers the promotion window's authored members by name with the component type builder.
 */
#include "View/UI/IAP/IAPWeaponPromoView.h"

#include "platform/engine/ComponentFields.h"

namespace Corvel::View::UI::IAP {

// The names are plain strings, so renaming a member does not rename its entry. Run-time state such
// as _currentTime and the fade flags is left out.
void IAPWeaponPromoView::DescribeFields(platform::engine::ComponentTypeBuilder<IAPWeaponPromoView>& f) {
    f.Field("_purchaseButton1", &IAPWeaponPromoView::_purchaseButton1)
        .Field("_close", &IAPWeaponPromoView::_close)
        .Field("_later", &IAPWeaponPromoView::_later)
        .Field("_id1", &IAPWeaponPromoView::_id1)
        .Field("_weaponID", &IAPWeaponPromoView::_weaponID)
        .Field("_windowID", &IAPWeaponPromoView::_windowID)
        .Field("_useTimer", &IAPWeaponPromoView::_useTimer)
        .Field("_timer", &IAPWeaponPromoView::_timer)
        .Field("_timerText", &IAPWeaponPromoView::_timerText)
        .Field("playPassRelations", &IAPWeaponPromoView::playPassRelations);
}

}  // namespace Corvel::View::UI::IAP
