/*
 * Registers the delay under its field name, so each object can be given its own number of seconds.
 */
#include "Root/Player/Level/DestroyAfterSeconds.h"

#include "platform/engine/ComponentFields.h"

namespace ZQ::Scripts::Root::Player {

void DestroyAfterSeconds::DescribeFields(platform::engine::ComponentTypeBuilder<DestroyAfterSeconds>& f) {
    f.Field("_secondsToDestroy", &DestroyAfterSeconds::_secondsToDestroy);
}

}  // namespace ZQ::Scripts::Root::Player
