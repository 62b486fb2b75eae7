#pragma once

// A loose debris piece, reached by explosions only.
// Implemented by the enemy side; the player's weapons find it on the struck object. Main loop only.

namespace ZQ::Scripts::Root::Player {

class IDebrisController {
public:
    virtual ~IDebrisController() = default;
    // The first call starts the timer that removes the piece; later calls do nothing.
    virtual void SetLife() = 0;
};

}  // namespace ZQ::Scripts::Root::Player
