/*
 * Registers the layer value and the delayed tag as authored fields, so each object can set its
 * own.
 */
#include "Root/Player/Level/ChangeTagLayer.h"

#include "platform/engine/ComponentFields.h"

namespace ZQ::Scripts::Root::Player {

void ChangeTagLayer::DescribeFields(platform::engine::ComponentTypeBuilder<ChangeTagLayer>& f) {
    f.Field("_layerMask", &ChangeTagLayer::_layerMask).Field("newTag", &ChangeTagLayer::newTag);
}

}  // namespace ZQ::Scripts::Root::Player
