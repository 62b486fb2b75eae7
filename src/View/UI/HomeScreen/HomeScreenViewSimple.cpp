/*
 * Registers the middle menu, the one part this panel slides, by name with the type builder.
 */
#include "View/UI/HomeScreen/HomeScreenViewSimple.h"

#include "platform/engine/ComponentFields.h"

namespace Corvel::View::UI::HomeScreen {

void HomeScreenViewSimple::DescribeFields(platform::engine::ComponentTypeBuilder<HomeScreenViewSimple>& f) {
    f.Field("_middleMenu", &HomeScreenViewSimple::_middleMenu);
}

}  // namespace Corvel::View::UI::HomeScreen
