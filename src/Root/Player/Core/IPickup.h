#pragma once

namespace ZQ::Scripts::Root::Player {

// The payload of a pickup: what it gives when picked up.
class IPickup {
public:
    virtual ~IPickup() = default;
    virtual void SetType() = 0;
    // True when SetType only asked for the effect (it is granted later, after an advertisement):
    // the pickup object must then stay in the scene until the payload itself removes it.
    virtual bool DefersRemoval() const { return false; }
};

}  // namespace ZQ::Scripts::Root::Player
