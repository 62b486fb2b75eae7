#pragma once

// On an enemy: hands a score to the HUD's score flyer, with the enemy's position at that moment.
// Nothing happens when the scene has no HUD.

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace ZQ::Scripts::Root::Player {

class InGameHUDManager;

class ScoreController final : public platform::engine::Behaviour {
public:
    platform::engine::ObjectRef<InGameHUDManager> _inGameHUDManager;  // found by type at start

    void Start() override;
    void AddScore(int score, bool isHeadShot);
};

}  // namespace ZQ::Scripts::Root::Player
