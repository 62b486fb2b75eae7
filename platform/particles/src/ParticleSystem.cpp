/*
 * Simulates an emitter by counting particles, with one step per update. A step first ages the
 * living and gathers their collisions, then advances the cycle clock and spawns what is due, then
 * settles the state, and last calls the collision handlers. Spawning after aging keeps newborns at
 * age 0, and handlers come last because they may stop or destroy the system. Collisions are
 * foreseen at birth with a single ray and stored in the particle as a time, so aging needs no
 * further physics query.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/World.h"
#include "platform/particles/IParticleCollisionHandler.h"
#include "platform/particles/IParticleCollisionProbe.h"
#include "platform/particles/ParticleWorld.h"

namespace platform::particles {

namespace {

// Also keeps a cycle longer than zero, without which the loop in Simulate would make no progress.
constexpr float MinDuration = 0.05f;
// A cycle clock this close to the end has reached it (steps of a fraction of a cycle add up with
// rounding).
constexpr float CycleEpsilon = 1e-5f;
// Whole cycles simulated one by one in a single step; a longer step skips the rest (their
// particles would be dead or over the limit anyway).
constexpr int MaxCyclesPerStep = 64;

float Finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

void DeliverTo(const engine::ObjectRef<engine::GameObject>& target,
               const engine::ObjectRef<engine::GameObject>& other, engine::World& world) {
    engine::GameObject* go = target.Get();
    if (go == nullptr) return;
    // Handlers are held as references and resolved again before each call, since one handler may
    // destroy another, or either of the two objects.
    std::vector<engine::ObjectRef<IParticleCollisionHandler>> handlers;
    for (IParticleCollisionHandler* h : go->GetComponents<IParticleCollisionHandler>())
        handlers.emplace_back(h);
    for (const auto& ref : handlers) {
        IParticleCollisionHandler* h = ref.Get();
        engine::GameObject* otherObject = other.Get();
        if (h == nullptr) continue;
        if (otherObject == nullptr) return;
        const auto* component = dynamic_cast<const engine::Component*>(h);
        if (component == nullptr || !component->GetGameObject().ActiveInHierarchy()) continue;
        // A component that is not a Behaviour has no enabled state to ask for; an active object is
        // enough for it.
        if (const auto* b = dynamic_cast<const engine::Behaviour*>(h);
            b != nullptr && !b->IsActiveAndEnabled())
            continue;
        try {
            h->OnParticleCollision(*otherObject);
        } catch (...) {
            world.ReportCallbackError(component, "OnParticleCollision");
        }
    }
}

}  // namespace

ParticleWorld::ParticleWorld(engine::World&) {}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    std::vector<ParticleSystem*> all = GetComponentsInChildren<ParticleSystem>();
    // The search may leave this system out, for instance on an inactive object, but a call made on
    // it must still reach it.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.insert(all.begin(), this);
    return all;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren))
        s->PlayOne();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    for (ParticleSystem* s : Family(withChildren))
        s->StopOne(stopBehavior);
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren))
        s->ClearOne();
}

void ParticleSystem::PlayOne() {
    // Playing while already emitting does not restart the cycle. From draining it does, and the
    // particles still alive stay.
    if (_state == State::Emitting) return;
    _state = State::Emitting;
    _time = 0.0f;
    _delayLeft = std::max(0.0f, Finite(startDelay, 0.0f));
    _rateCarry = 0.0;
}

void ParticleSystem::StopOne(ParticleSystemStopBehavior behavior) {
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) _particles.clear();
    if (_state == State::Stopped) return;
    // Clearing has emptied the list by now, so one test serves both behaviours: nothing left alive
    // means stopped, otherwise the rest drain.
    _state = _particles.empty() ? State::Stopped : State::Draining;
    if (_state == State::Stopped) _time = 0.0f;
}

void ParticleSystem::ClearOne() {
    _particles.clear();
    // While emitting, clearing removes the particles but lets the cycle run on.
    if (_state == State::Draining) {
        _state = State::Stopped;
        _time = 0.0f;
    }
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) PlayOne();
}

void ParticleSystem::OnDisable() {
    StopOne(ParticleSystemStopBehavior::StopEmittingAndClear);
    // Collisions of the last step are no longer answered once the system is disabled.
    _contacts.clear();
}

void ParticleSystem::Update() {
    Simulate(GetWorld().Loop().DeltaTime());
}

// The interval is half open so that consecutive steps neither miss a burst on their border nor
// count it twice.
std::size_t ParticleSystem::Emitted(double from, double to) const {
    double total = 0.0;
    for (const ParticleBurst& b : emission.bursts) {
        if (b.count <= 0 || b.cycleCount <= 0 || !std::isfinite(b.time)) continue;
        const double start = b.time;
        const double interval = Finite(b.repeatInterval, 0.0f);
        double cycles = 0.0;
        if (interval <= 0.0) {
            cycles = (start >= from && start < to) ? b.cycleCount : 0.0;
        } else {
            // Repeats c = 0 .. cycleCount-1 at start + c * interval that fall in [from, to).
            const double first = std::max(0.0, std::ceil((from - start) / interval));
            const double last =
                std::min(static_cast<double>(b.cycleCount) - 1.0, std::ceil((to - start) / interval) - 1.0);
            cycles = last >= first ? last - first + 1.0 : 0.0;
        }
        total += cycles * b.count;
    }
    // Converting a double too large for the integer type is undefined, so the total is capped
    // first.
    constexpr double cap = static_cast<double>(std::numeric_limits<int>::max());
    return static_cast<std::size_t>(std::min(total, cap));
}

void ParticleSystem::Spawn(std::size_t count) {
    const std::size_t limit = static_cast<std::size_t>(std::max(0, maxParticles));
    // maxParticles may have been lowered below the number alive; the comparison keeps the unsigned
    // subtraction from wrapping around. 150 alive under a limit of 100 leaves room 0.
    const std::size_t room = limit > _particles.size() ? limit - _particles.size() : 0;
    count = std::min(count, room);
    const float lifetime = Finite(startLifetime, 0.0f);
    if (count == 0 || !(lifetime > 0.0f)) return;

    const engine::Transform& t = GetTransform();
    const float speed = Finite(startSpeed, 0.0f);
    Particle born;
    born.velocity = t.Forward() * speed;
    IParticleCollisionProbe* probe = nullptr;
    if (collision.enabled)
        if (const auto* w = GetWorld().FindModule<ParticleWorld>()) probe = w->CollisionProbe();
    // The speed must be above 0 because the hit time is divided by it. At speed 5 and lifetime 5
    // the ray reaches 25 units, and a hit at distance 10 is due 2 seconds after birth.
    if (probe != nullptr && speed > 0.0f) {
        const auto hit = probe->Raycast(t.Position(), t.Forward(), speed * lifetime, collision.collidesWith);
        if (hit && hit->object != nullptr && std::isfinite(hit->distance)) {
            born.hitTime = std::max(0.0f, hit->distance) / speed;
            born.hit = hit->object;
            born.point = hit->point;
            born.normal = hit->normal;
        }
    }
    // The newborns of a step are identical copies, sharing the one ray's result.
    _particles.insert(_particles.end(), count, born);
}

void ParticleSystem::Simulate(float dt) {
    _contacts.clear();
    // A negative, NaN or infinite step counts as 0: the old contacts are still cleared, but no
    // time passes.
    if (!(dt > 0.0f) || !std::isfinite(dt)) dt = 0.0f;
    const float lifetime = Finite(startLifetime, 0.0f);
    const bool kill = collision.lifetimeLoss >= 1.0f;

    // Age the living; collisions reached this frame; deaths.
    std::erase_if(_particles, [&](Particle& p) {
        p.age += dt;
        if (p.hitTime >= 0.0f && p.age >= p.hitTime) {
            // Cleared so that the particle collides once. If the struck object has since been
            // destroyed, the particle simply lives on.
            p.hitTime = -1.0f;
            if (engine::GameObject* other = p.hit.Get()) {
                // Grouping by object gives one contact per object and step, and so one message
                // however many particles struck it.
                auto it = std::find_if(_contacts.begin(), _contacts.end(),
                                       [&](const Contact& c) { return c.other.Get() == other; });
                if (it == _contacts.end()) it = _contacts.insert(_contacts.end(), Contact{p.hit, {}});
                it->events.push_back({p.point, p.normal, p.velocity});
                if (kill) return true;
            }
        }
        // Tested after the collision, so a particle that reaches both in one step still reports
        // its hit. The lifetime is the current setting, which means a change also affects
        // particles already alive.
        return p.age >= lifetime;
    });

    if (_state == State::Emitting && emission.enabled) {
        float remaining = dt;
        // The delay uses up the step first: with 0.3 s left and a step of 0.5 s, 0.2 s remain for
        // emitting.
        if (_delayLeft > 0.0f) {
            const float used = std::min(remaining, _delayLeft);
            _delayLeft -= used;
            remaining -= used;
        }
        const float cycle = std::max(MinDuration, Finite(duration, MinDuration));
        const double rate = std::max(0.0, static_cast<double>(Finite(emission.rateOverTime, 0.0f)));
        double due = 0.0;
        int cycles = 0;
        while (remaining > 0.0f && _state == State::Emitting) {
            // A step is cut at the end of the cycle, so burst times are always compared within a
            // single cycle.
            const float step = std::min(remaining, cycle - _time);
            due += static_cast<double>(Emitted(_time, static_cast<double>(_time) + step));
            _rateCarry += rate * step;
            _time += step;
            remaining -= step;
            if (_time >= cycle - CycleEpsilon) {
                if (!loop) {
                    _state = State::Draining;
                    break;
                }
                _time = 0.0f;
                // Leaves less than one cycle to simulate, which bounds the loop after a very long
                // step.
                if (++cycles >= MaxCyclesPerStep) remaining = std::fmod(remaining, cycle);
            }
        }
        // Whole particles are born and the fraction waits: at rate 10 and steps of 0.016 s the
        // carry grows by 0.16, reaches 1.12 at the seventh step, gives one particle and keeps
        // 0.12.
        const double whole = std::floor(_rateCarry);
        _rateCarry -= whole;
        due += whole;
        Spawn(static_cast<std::size_t>(std::min(due, static_cast<double>(std::numeric_limits<int>::max()))));
    } else if (_state == State::Emitting) {
        // Emission off: the cycle clock still runs, and a cycle without loop still ends.
        const float cycle = std::max(MinDuration, Finite(duration, MinDuration));
        _time += dt;
        if (_time >= cycle) {
            if (loop) {
                _time = std::fmod(_time, cycle);
            } else {
                _state = State::Draining;
            }
        }
    }

    // Also catches a cycle that ended in this very step with nothing alive. It runs before Deliver
    // so that handlers see the settled state.
    if (_state == State::Draining && _particles.empty()) {
        _state = State::Stopped;
        _time = 0.0f;
    }
    Deliver();
}

void ParticleSystem::Deliver() {
    if (!collision.sendCollisionMessages || _contacts.empty()) return;
    const engine::ObjectRef<engine::GameObject> self(&GetGameObject());
    engine::World& world = GetWorld();
    // The objects are copied because a handler may disable the system, which clears _contacts in
    // the middle of the loop. From here on only locals are used.
    std::vector<engine::ObjectRef<engine::GameObject>> others;
    for (const Contact& c : _contacts)
        others.push_back(c.other);
    for (const auto& other : others) {
        DeliverTo(self, other, world);
        // When a system strikes its own object, the first call has already reached its handlers.
        if (other.Get() != self.Get()) DeliverTo(other, self, world);
    }
}

std::size_t ParticleSystem::GetCollisionEvents(const engine::GameObject& other,
                                               std::vector<ParticleCollisionEvent>& out) const {
    for (const Contact& c : _contacts) {
        // Simulate keeps one contact per object, so the first match holds all its events. A
        // destroyed object's contact resolves to null and matches nothing.
        if (c.other.Get() == &other) {
            out.insert(out.end(), c.events.begin(), c.events.end());
            return c.events.size();
        }
    }
    return 0;
}

}  // namespace platform::particles
