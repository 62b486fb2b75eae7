/*
 * Registers the spin speed as an authored field, so each alarm can have its own.
 */
#include "Root/Player/Level/AlarmSpin.h"

#include "platform/engine/ComponentFields.h"

namespace ZQ::Scripts::Root::Player {

void AlarmSpin::DescribeFields(platform::engine::ComponentTypeBuilder<AlarmSpin>& f) {
    f.Field("speed", &AlarmSpin::speed);
}

}  // namespace ZQ::Scripts::Root::Player
