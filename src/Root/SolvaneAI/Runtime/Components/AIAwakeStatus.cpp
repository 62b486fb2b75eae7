/*
 * Registers the awake flag as "_isAwake", the name under which scene data sets its starting value.
 */
#include "Root/SolvaneAI/Runtime/Components/AIAwakeStatus.h"

#include "platform/engine/ComponentFields.h"

namespace SolvaneAI::Runtime::Components {

void AIAwakeStatus::DescribeFields(platform::engine::ComponentTypeBuilder<AIAwakeStatus>& f) {
    f.Field("_isAwake", &AIAwakeStatus::_isAwake);
}

}  // namespace SolvaneAI::Runtime::Components
