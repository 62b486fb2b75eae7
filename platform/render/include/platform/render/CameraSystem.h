#pragma once

// CameraSystem: the world's camera bookkeeping (world.Module<CameraSystem>()): the enabled virtual
// cameras with their activation order, the brains it updates after every LateUpdate, and the
// running camera impulses. Components register themselves; game code rarely needs it.

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/loop/MainLoop.h"

namespace platform::engine {
class World;
}

namespace platform::render {

class VirtualCameraBase;
class CameraBrain;

// Loop thread only. Cost: each frame, per brain, one pass over the enabled virtual cameras.
class CameraSystem {
public:
    explicit CameraSystem(engine::World& world);
    ~CameraSystem();
    CameraSystem(const CameraSystem&) = delete;
    CameraSystem& operator=(const CameraSystem&) = delete;

    // Enabled or prioritized: answers its activation sequence (later is larger).
    std::uint64_t Activate(VirtualCameraBase& camera);
    void Deactivate(VirtualCameraBase& camera);
    // The live candidate (see VirtualCameraBase), or nullptr.
    VirtualCameraBase* LiveCamera() const;

    void AddBrain(CameraBrain& brain);
    void RemoveBrain(CameraBrain& brain);

    struct Impulse {
        double start = 0.0;  // game time, seconds
        float duration = 0.0f;
        glm::vec3 velocity{0.0f};
        float frequency = 0.0f;
    };
    void AddImpulse(const Impulse& impulse);
    // Sum of the running impulses at the current game time.
    glm::vec3 ImpulseOffset() const;

private:
    void UpdateBrains();

    engine::World* _world;
    std::uint64_t _sequence = 0;
    std::vector<engine::ObjectRef<VirtualCameraBase>> _cameras;
    std::vector<engine::ObjectRef<CameraBrain>> _brains;
    std::vector<Impulse> _impulses;
    loop::PhaseHandle _lateHandle;
};

}  // namespace platform::render
