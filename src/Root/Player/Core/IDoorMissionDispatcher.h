#pragma once

// A mission door as a floor button reaches it. Implemented by the door mission dispatcher of the
// mission system; buttons find it among the scene's doors by its id. Main thread only.

namespace ZQ::Scripts::Root::Player {

class IDoorMissionDispatcher {
public:
    virtual ~IDoorMissionDispatcher() = default;
    virtual int DoorID() const = 0;
    // Acts as if the player had entered the door's trigger (open or close by its current status).
    virtual void SetManualAction() = 0;
};

}  // namespace ZQ::Scripts::Root::Player
