#pragma once

// A training target ("Interactable").
// Implemented by the enemy side; the player's weapons find it on the struck object. Main loop only.

namespace ZQ::Scripts::Root::Player {

class IDummyTargetController {
public:
    virtual ~IDummyTargetController() = default;
    virtual void OnHit() = 0;
};

}  // namespace ZQ::Scripts::Root::Player
