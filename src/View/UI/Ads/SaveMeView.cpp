/*
 * Registers the authored fields of both save-me windows under their member names.
 */
#include "View/UI/Ads/SaveMeView.h"

#include "platform/engine/ComponentFields.h"

namespace Corvel::View::UI::Ads {

// The buttons, text and timer come from SaveMeWindowView; each concrete window registers them
// itself. An authored _timer lasts only until the window is first shown, when SetVisible sets it
// back to CountdownSeconds.
void SaveMeView::DescribeFields(platform::engine::ComponentTypeBuilder<SaveMeView>& f) {
    f.Field("_closeButton", &SaveMeView::_closeButton)
        .Field("_showButton", &SaveMeView::_showButton)
        .Field("_exitButton", &SaveMeView::_exitButton)
        .Field("_text", &SaveMeView::_text)
        .Field("_saveMeText", &SaveMeView::_saveMeText)
        .Field("_saveMeImage", &SaveMeView::_saveMeImage)
        .Field("_saveMeSprite", &SaveMeView::_saveMeSprite)
        .Field("_timer", &SaveMeView::_timer);
}

// Adds the purchase button and the no-more text, the two fields that only this variant has.
void SaveMeThreeLivesView::DescribeFields(platform::engine::ComponentTypeBuilder<SaveMeThreeLivesView>& f) {
    f.Field("_closeButton", &SaveMeThreeLivesView::_closeButton)
        .Field("_showButton", &SaveMeThreeLivesView::_showButton)
        .Field("_exitButton", &SaveMeThreeLivesView::_exitButton)
        .Field("_PurchaseGameButton", &SaveMeThreeLivesView::_PurchaseGameButton)
        .Field("_text", &SaveMeThreeLivesView::_text)
        .Field("_NoMoreText", &SaveMeThreeLivesView::_NoMoreText)
        .Field("_timer", &SaveMeThreeLivesView::_timer);
}

}  // namespace Corvel::View::UI::Ads
