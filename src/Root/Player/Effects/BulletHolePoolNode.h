#pragma once

// On each bullet hole: hands it back to its pool 10 s (game time) after each enable.

#include "Root/Player/Effects/DecalPoolManager.h"
#include "platform/engine/Behaviour.h"

namespace ZQ::Scripts::Root::Player {

// On each decal: hands it back 10 s after each enable.
class BulletHolePoolNode : public platform::engine::Behaviour {
public:
    DecalPool* Pool = nullptr;
    void OnEnable() override;
    void OnBulletHoleLifeEnd();
};

}  // namespace ZQ::Scripts::Root::Player
