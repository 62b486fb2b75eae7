#pragma once

// IPointerDownReceiver: what a component implements to hear a press on its object's collider
// (PhysicsScene::PointerDown). Only enabled behaviours of active objects hear it.

namespace platform::physics {

class IPointerDownReceiver {
public:
    virtual ~IPointerDownReceiver() = default;
    virtual void OnMouseDown() = 0;
};

}  // namespace platform::physics
