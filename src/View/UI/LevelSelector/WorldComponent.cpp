/*
 * Registers the section's title text and level parent by name, so that both can be authored on the
 * component.
 */
#include "View/UI/LevelSelector/WorldComponent.h"

#include "platform/engine/ComponentFields.h"

namespace Corvel::View::UI::LevelSelector {

void WorldComponent::DescribeFields(platform::engine::ComponentTypeBuilder<WorldComponent>& f) {
    f.Field("_worldName", &WorldComponent::_worldName).Field("_levelParent", &WorldComponent::_levelParent);
}

}  // namespace Corvel::View::UI::LevelSelector
