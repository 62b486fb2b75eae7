/*
 * Raises the HUD's score event from this object's position. The HUD is looked up once, at start,
 * so one that appears later is not picked up.
 */
#include "Root/Player/Hud/ScoreController.h"

#include "Root/Player/Hud/InGameHUDManager.h"
#include "platform/engine/Transform.h"

namespace ZQ::Scripts::Root::Player {

void ScoreController::Start() {
    _inGameHUDManager = platform::engine::ObjectRef<InGameHUDManager>(FindObjectOfType<InGameHUDManager>());
}

void ScoreController::AddScore(int score, bool isHeadShot) {
    if (auto* hud = _inGameHUDManager.Get())
        hud->ScoreAddEvent.Raise(score, GetTransform().Position(), isHeadShot);
}

}  // namespace ZQ::Scripts::Root::Player
