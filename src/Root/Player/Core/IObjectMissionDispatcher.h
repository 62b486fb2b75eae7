#pragma once

// The mission side of a level object (a floor button) as the dungeon reaches it. Implemented by the
// object mission dispatcher of the mission system, on the same object. Main thread only.

namespace ZQ::Scripts::Root::Player {

class IObjectMissionDispatcher {
public:
    virtual ~IObjectMissionDispatcher() = default;
    // Sends the mission system's object-collected signal for this object.
    virtual void SendObjectCollectedSignal() = 0;
    // The number of its spawnObjectData.spawnPointGroup; a button uses it as its door number.
    virtual int SpawnPointGroup() const = 0;
};

}  // namespace ZQ::Scripts::Root::Player
