/*
 * Registers the label reference under its field name so that authored data can fill it.
 */
#include "Root/Player/Hud/LevelLabel.h"

#include "platform/engine/ComponentFields.h"

namespace ZQ::Scripts::Root::Player {

void LevelLabel::DescribeFields(platform::engine::ComponentTypeBuilder<LevelLabel>& f) {
    f.Field("_label", &LevelLabel::_label);
}

}  // namespace ZQ::Scripts::Root::Player
