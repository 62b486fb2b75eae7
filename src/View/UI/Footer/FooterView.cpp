/*
 * Registers the authored fields of both footers, the full one and the reduced one, with the
 * engine's type builder. Each type lists its own members, even where both have one of the same
 * name.
 */
#include "View/UI/Footer/FooterView.h"

#include "platform/engine/ComponentFields.h"

namespace Corvel::View::UI::Footer {

void FooterView::DescribeFields(platform::engine::ComponentTypeBuilder<FooterView>& f) {
    // The pressed pictures are registered as plain strings; Configure turns non-empty ones into
    // sprites. GlobalIAPPromo is static run state and is not registered.
    f.Field("_weaponStoreButton", &FooterView::_weaponStoreButton)
        .Field("_homeButton", &FooterView::_homeButton)
        .Field("_playButton", &FooterView::_playButton)
        .Field("_discordButton", &FooterView::_discordButton)
        .Field("_achievementsButton", &FooterView::_achievementsButton)
        .Field("_weaponStorePressedSprite", &FooterView::_weaponStorePressedSprite)
        .Field("_achievementsPressedSprite", &FooterView::_achievementsPressedSprite)
        .Field("_callIAPPromo", &FooterView::_callIAPPromo);
}

void FooterViewSimple::DescribeFields(platform::engine::ComponentTypeBuilder<FooterViewSimple>& f) {
    // Both flags default to false, so the promotion and the daily reward open only where a scene
    // sets them.
    f.Field("_playButton", &FooterViewSimple::_playButton)
        .Field("_discordButton", &FooterViewSimple::_discordButton)
        .Field("_weaponStoreButton", &FooterViewSimple::_weaponStoreButton)
        .Field("_iapButton", &FooterViewSimple::_iapButton)
        .Field("_quitButton", &FooterViewSimple::_quitButton)
        .Field("_offerWallButton", &FooterViewSimple::_offerWallButton)
        .Field("_callIAPPromo", &FooterViewSimple::_callIAPPromo)
        .Field("_callDailyReward", &FooterViewSimple::_callDailyReward);
}

}  // namespace Corvel::View::UI::Footer
