#pragma once

// ParticleWorld: the world's particle settings (world.Module<ParticleWorld>()): the collision
// probe. Loop thread only.

namespace platform::engine {
class World;
}

namespace platform::particles {

class IParticleCollisionProbe;

class ParticleWorld {
public:
    explicit ParticleWorld(engine::World& world);

    // Borrowed: the probe must outlive its use, or be reset to nullptr first.
    void SetCollisionProbe(IParticleCollisionProbe* probe) { _probe = probe; }
    IParticleCollisionProbe* CollisionProbe() const { return _probe; }

private:
    IParticleCollisionProbe* _probe = nullptr;
};

}  // namespace platform::particles
