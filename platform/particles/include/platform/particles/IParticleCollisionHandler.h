#pragma once

// IParticleCollisionHandler: a component that hears particle collisions. A collision between the
// particles of system S and object O is heard, once per frame and pair, by the handlers on S's
// object (other = O) and by those on O (other = S's object); a handler on an object that is both
// hears it once. Only handlers that are active and enabled hear it.

namespace platform::engine {
class GameObject;
}

namespace platform::particles {

class IParticleCollisionHandler {
public:
    virtual ~IParticleCollisionHandler() = default;
    virtual void OnParticleCollision(engine::GameObject& other) = 0;
};

}  // namespace platform::particles
