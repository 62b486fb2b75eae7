#pragma once

// The arm rig of the character model: a weight 0 .. 1 that gameplay writes (0 while reloading).

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"

namespace ZQ::Scripts::Root::Player {

class Rig final : public platform::engine::Behaviour {
public:
    float weight = 1.0f;  // 0..1: the rig's blend weight

    static void DescribeFields(platform::engine::ComponentTypeBuilder<Rig>& f);
};

}  // namespace ZQ::Scripts::Root::Player
