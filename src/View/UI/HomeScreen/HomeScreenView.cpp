/*
 * Registers the landing panel's two columns by name; SetVisible skips the slides unless both are
 * assigned.
 */
#include "View/UI/HomeScreen/HomeScreenView.h"

#include "platform/engine/ComponentFields.h"

namespace Corvel::View::UI::HomeScreen {

void HomeScreenView::DescribeFields(platform::engine::ComponentTypeBuilder<HomeScreenView>& f) {
    f.Field("_leftColumn", &HomeScreenView::_leftColumn).Field("_rightColumn", &HomeScreenView::_rightColumn);
}

}  // namespace Corvel::View::UI::HomeScreen
