/*
 * Registers both amplitudes and the speed by name; the start position and the rect reference are
 * not registered.
 */
#include "Root/Player/Level/FloatUI.h"

#include "platform/engine/ComponentFields.h"

namespace ZQ::Scripts::Root::Player {

void FloatUI::DescribeFields(platform::engine::ComponentTypeBuilder<FloatUI>& f) {
    f.Field("_amplitude", &FloatUI::_amplitude)
        .Field("_amplitudeX", &FloatUI::_amplitudeX)
        .Field("_speed", &FloatUI::_speed);
}

}  // namespace ZQ::Scripts::Root::Player
