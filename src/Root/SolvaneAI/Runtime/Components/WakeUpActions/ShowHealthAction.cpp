/*
 * Registers the health object's reference under its field name so it can be authored.
 */
#include "Root/SolvaneAI/Runtime/Components/WakeUpActions/ShowHealthAction.h"

#include "platform/engine/ComponentFields.h"

void ShowHealthAction::DescribeFields(platform::engine::ComponentTypeBuilder<ShowHealthAction>& f) {
    f.Field("_healthObject", &ShowHealthAction::_healthObject);
}
