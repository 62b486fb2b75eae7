/*
 * Registers the store window's buttons, id strings and price rows by name with the engine's type
 * builder.
 */
#include "View/UI/IAP/IAPView.h"

#include "platform/engine/ComponentFields.h"

namespace Corvel::View::UI::IAP {

void IAPView::DescribeFields(platform::engine::ComponentTypeBuilder<IAPView>& f) {
    // Buttons and ids are separate numbered fields, so all five of each are registered even though
    // buttons 4 and 5 are optional. The price rows' name has no leading underscore, matching its
    // member.
    f.Field("_purchaseButton1", &IAPView::_purchaseButton1)
        .Field("_purchaseButton2", &IAPView::_purchaseButton2)
        .Field("_purchaseButton3", &IAPView::_purchaseButton3)
        .Field("_purchaseButton4", &IAPView::_purchaseButton4)
        .Field("_purchaseButton5", &IAPView::_purchaseButton5)
        .Field("_closeButton", &IAPView::_closeButton)
        .Field("_restoreButton", &IAPView::_restoreButton)
        .Field("_id1", &IAPView::_id1)
        .Field("_id2", &IAPView::_id2)
        .Field("_id3", &IAPView::_id3)
        .Field("_id4", &IAPView::_id4)
        .Field("_id5", &IAPView::_id5)
        .Field("playPassRelations", &IAPView::playPassRelations);
}

}  // namespace Corvel::View::UI::IAP
