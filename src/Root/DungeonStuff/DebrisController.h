#pragma once

// DebrisController: a breakable piece of the dungeon. The first SetLife (from an explosion of the
// player's) deactivates the piece lifeTime game seconds later; later calls do not restart that.
// Main thread only.

#include "Root/Player/Core/IDebrisController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsForward.h"

namespace ZQ::Scripts::Root::DungeonStuff {

class DebrisController final : public platform::engine::Behaviour,
                               public ZQ::Scripts::Root::Player::IDebrisController {
public:
    float lifeTime = 5.0f;  // game seconds
    bool isFirstTime = true;

    void SetLife() override;

    static void DescribeFields(platform::engine::ComponentTypeBuilder<DebrisController>& f);
};

}  // namespace ZQ::Scripts::Root::DungeonStuff
