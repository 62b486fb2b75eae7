#pragma once

// ParticleSystem: an emitter whose particles are counted, not drawn. Simulated in Update on game
// time (it stands still at time scale 0), deterministically: the same steps give the same counts.

#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Assert.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/ObjectRef.h"

namespace platform::particles {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

struct ParticleBurst {
    float time = 0.0f;  // seconds into the cycle
    int count = 30;
    int cycleCount = 1;
    float repeatInterval = 0.01f;  // seconds
};

struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
};

// With collision.enabled and a probe set on ParticleWorld, the particles born in one
// frame share one ray from the object's position along its forward axis, as far as they travel
// in their life (startSpeed x startLifetime). When it hits an object, each of those particles
// reaches the hit point distance / startSpeed seconds after its birth, if it still lives; it then
// collides once (and dies when collision.lifetimeLoss is 1 or more). A frame's collisions with one
// object are delivered together (IParticleCollisionHandler, when sendCollisionMessages), after the
// frame's simulation; GetCollisionEvents answers them until the next Update. A handler that
// throws is reported like a callback's error; the other handlers still hear the collision.
struct CollisionModule {
    bool enabled = false;
    engine::LayerMask collidesWith = ~engine::LayerMask{0};
    bool sendCollisionMessages = true;
    float lifetimeLoss = 0.0f;  // 1 or more: a colliding particle dies
};

struct ParticleCollisionEvent {
    glm::vec3 intersection{0.0f};  // world position
    glm::vec3 normal{0.0f};
    glm::vec3 velocity{0.0f};  // world units per second
};

class ParticleSystem final : public engine::Behaviour {
public:
    // A cycle lasts `duration` seconds (at least 0.05) after `startDelay`; with `loop` the
    // next cycle follows at once. While emitting, emission.rateOverTime particles per second are born
    // (fractions carry over between frames), and each burst adds `count` particles at `time` seconds
    // into the cycle, `cycleCount` times, `repeatInterval` seconds apart (all at once for an interval
    // of 0 or less). Particles live startLifetime seconds and move at startSpeed along the object's
    // forward axis; at most maxParticles live at once (more are not born). A particle's age counts
    // from the end of the frame it was born in.
    float duration = 5.0f;  // seconds
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0.0f;     // seconds
    float startLifetime = 5.0f;  // seconds
    float startSpeed = 5.0f;     // world units per second
    int maxParticles = 1000;
    EmissionModule emission;
    CollisionModule collision;

    // Play / Stop / Clear with withChildren apply to this system and the systems below it on objects
    // active in the hierarchy. playOnAwake plays this system whenever it is enabled; disabling it
    // stops and clears it.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);

    // The states: stopped -> (Play) playing and emitting -> (Stop, or the end of a cycle without loop)
    // playing and draining until the last particle dies -> stopped. IsPlaying is true while emitting or
    // draining; IsStopped only when stopped. Stop with StopEmittingAndClear, and Clear while draining,
    // stop at once.
    bool IsPlaying() const { return _state != State::Stopped; }
    bool IsEmitting() const { return _state == State::Emitting; }
    bool IsStopped() const { return _state == State::Stopped; }
    // Playing, or particles still alive.
    bool IsAlive() const { return IsPlaying() || !_particles.empty(); }
    std::size_t ParticleCount() const { return _particles.size(); }
    // For drawing: the seconds live particle `index` (below ParticleCount()) has lived, and the
    // seconds after its birth at which it hits something (negative: nothing ahead).
    float ParticleAge(std::size_t index) const {
        CORVEL_ASSERT(index < _particles.size(), "a particle index at or past ParticleCount()");
        return _particles[index].age;
    }
    float ParticleHitTime(std::size_t index) const {
        CORVEL_ASSERT(index < _particles.size(), "a particle index at or past ParticleCount()");
        return _particles[index].hitTime;
    }
    // Seconds into the current cycle (0 while stopped).
    float Time() const { return _time; }

    // The collisions with `other` delivered at the last Update (appended to out); answers how many.
    std::size_t GetCollisionEvents(const engine::GameObject& other,
                                   std::vector<ParticleCollisionEvent>& out) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // One simulation step of dt game seconds (Update's step; tests may call it).
    void Simulate(float dt);

private:
    enum class State { Stopped, Emitting, Draining };

    struct Particle {
        float age = 0.0f;
        float hitTime = -1.0f;  // seconds after birth; negative: no hit ahead
        engine::ObjectRef<engine::GameObject> hit;
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};
        glm::vec3 velocity{0.0f};
    };

    struct Contact {
        engine::ObjectRef<engine::GameObject> other;
        std::vector<ParticleCollisionEvent> events;
    };

    void PlayOne();
    void StopOne(ParticleSystemStopBehavior behavior);
    void ClearOne();
    std::vector<ParticleSystem*> Family(bool withChildren);
    std::size_t Emitted(double from, double to) const;  // bursts due in [from, to) of a cycle
    void Spawn(std::size_t count);
    void Deliver();

    State _state = State::Stopped;
    float _time = 0.0f;
    float _delayLeft = 0.0f;
    double _rateCarry = 0.0;
    std::vector<Particle> _particles;
    std::vector<Contact> _contacts;  // of the last Update
};

}  // namespace platform::particles
