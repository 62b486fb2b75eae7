#pragma once

namespace platform::npcai {

// The combat side of an NPC as others reach it.
class INpcCombat {
public:
    virtual ~INpcCombat() = default;
    // Ends every fight, flight and walk and puts the behaviour settings back to their values at
    // start (behaviourState, behaviourType, detectionRadius, movementState).
    virtual void ResetAI() = 0;
};

}  // namespace platform::npcai
