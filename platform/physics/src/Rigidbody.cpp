/*
 * Keeps a rigidbody's settings and passes them on to a Bullet body while the component has a
 * _state. Enabling hands the component to its world's PhysicsScene and disabling takes it out
 * again. Without a _state, velocities stay in members and moves go to the Transform; with one,
 * velocities and forces go to the Bullet body and moves are left in _state as requests. Setters
 * that can refuse a value throw before they change anything.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Internal.h"
#include "platform/engine/World.h"

namespace platform::physics {

using detail::ToBt;
using detail::ToGlm;

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // OnDisable has normally taken it out; this only guards a body freed without one.
    if (!_state || _state->scene == nullptr) return;
    PhysicsScene::Impl& m = _state->scene->Internals();
    m.ForgetBody(*this, *_state);
    // Leaving the Bullet world applies just to a body that is in it, but the list entry below goes
    // either way, or the scene would keep a dangling pointer.
    if (_state->inWorld) m.Leave(*_state->body);
    m.bodies.erase(std::remove(m.bodies.begin(), m.bodies.end(), this), m.bodies.end());
}

void Rigidbody::OnEnable() {
    PhysicsScene::Of(GetWorld()).AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (_state && _state->scene != nullptr) _state->scene->RemoveBody(*this);
}

void Rigidbody::SetMass(float mass) {
    if (!std::isfinite(mass) || !(mass > 0.0f))
        throw std::invalid_argument("a rigidbody's mass must be finite and above 0, got " +
                                    std::to_string(mass));
    _mass = mass;
    // RefreshBody is handed just the component, so the new mass has to be stored before the call.
    if (_state) _state->scene->RefreshBody(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    if (!_state) return;
    // Gravity is set per body, so switching it off means a zero vector. The forced activate wakes
    // a sleeping body, which Bullet would otherwise not move.
    _state->body->setGravity(useGravity ? ToBt(_state->scene->Gravity()) : btVector3(0, 0, 0));
    _state->body->activate(true);
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    // Setting the same value again must not reach the lines below, which would stop a moving body.
    if (_isKinematic == isKinematic) return;
    _isKinematic = isKinematic;
    _velocity = _angularVelocity = glm::vec3(0.0f);
    if (!_state) return;
    _state->scene->RefreshBody(*this);
    _state->body->setLinearVelocity(btVector3(0, 0, 0));
    _state->body->setAngularVelocity(btVector3(0, 0, 0));
    // The pose the body starts from is the Transform's.
    _state->position = GetTransform().Position();
    _state->rotation = GetTransform().Rotation();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    // Clearing the FreezeAll bits must leave nothing, the same rule the field reader applies.
    if ((static_cast<std::uint32_t>(constraints) &
         ~static_cast<std::uint32_t>(RigidbodyConstraints::FreezeAll)) != 0)
        throw std::invalid_argument("rigidbody constraints hold bits that name no axis: " +
                                    std::to_string(static_cast<std::uint32_t>(constraints)));
    _constraints = constraints;
    if (_state) _state->scene->RefreshBody(*this);
}

glm::vec3 Rigidbody::Velocity() const {
    // SetVelocity does not update _velocity while there is a _state, so the Bullet body is the one
    // to ask.
    return _state ? ToGlm(_state->body->getLinearVelocity()) : _velocity;
}

glm::vec3 Rigidbody::AngularVelocity() const {
    return _state ? ToGlm(_state->body->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (!detail::IsFinite(velocity)) throw std::invalid_argument("a rigidbody's velocity must be finite");
    if (!_state) {
        _velocity = velocity;
        return;
    }
    // A kinematic body in the scene ignores the call, though a non-finite value has already thrown
    // by then.
    if (_isKinematic) return;
    // The factor multiplies axis by axis: (2, 3, 4) with a factor of (1, 0, 1) becomes (2, 0, 4),
    // so a locked axis gains no speed.
    _state->body->setLinearVelocity(ToBt(velocity) * _state->body->getLinearFactor());
    _state->body->activate(true);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& angularVelocity) {
    if (!detail::IsFinite(angularVelocity))
        throw std::invalid_argument("a rigidbody's angular velocity must be finite");
    if (!_state) {
        _angularVelocity = angularVelocity;
        return;
    }
    if (_isKinematic) return;
    // The angular factor holds back rotation about locked axes in the same way.
    _state->body->setAngularVelocity(ToBt(angularVelocity) * _state->body->getAngularFactor());
    _state->body->activate(true);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (!detail::IsFinite(force)) throw std::invalid_argument("a force must be finite");
    if (_isKinematic) return;
    if (!_state) {
        // Out of the scene only what changes the velocity at once can be kept.
        if (mode == ForceMode::Impulse) _velocity += force / _mass;
        // Force and Acceleration match neither test and are dropped. An impulse of 10 on a mass of
        // 2 adds 5 to the velocity, a VelocityChange of 10 adds 10.
        if (mode == ForceMode::VelocityChange) _velocity += force;
        return;
    }
    btRigidBody& body = *_state->body;
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides by the mass, so multiplying first cancels it: an acceleration of 3 on
            // a mass of 4 is a force of 12, and 12 / 4 is 3 again. VelocityChange does the same
            // with an impulse.
            body.applyCentralForce(f * _mass);
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            body.applyCentralImpulse(f * _mass);
            break;
    }
    // Applying a force or impulse does not wake a Bullet body by itself.
    body.activate(true);
}

void Rigidbody::AddExplosionForce(float explosionForce, const glm::vec3& position, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    if (!std::isfinite(explosionForce) || !detail::IsFinite(position) || !std::isfinite(explosionRadius) ||
        explosionRadius < 0.0f || !std::isfinite(upwardsModifier))
        throw std::invalid_argument(
            "an explosion needs a finite force, position and modifier and a radius >= 0");
    if (_isKinematic) return;
    const glm::vec3 centre =
        _state ? ToGlm(_state->body->getWorldTransform().getOrigin()) : GetTransform().Position();
    glm::vec3 nearest = centre;
    if (_state) {
        btVector3 lo, hi;
        _state->body->getAabb(lo, hi);
        // Clamping the blast point to the bounding box gives the box's nearest point. A blast
        // inside the box is its own nearest point, at distance 0 and full strength.
        nearest = glm::clamp(position, ToGlm(lo), ToGlm(hi));
    }
    float scale = 1.0f;
    // A radius of 0 means no range limit and no falloff. Otherwise strength drops linearly: radius
    // 10 at distance 4 gives 0.6, and the edge gives 0.
    if (explosionRadius > 0.0f) {
        const float distance = glm::length(nearest - position);
        if (distance > explosionRadius) return;
        scale = 1.0f - distance / explosionRadius;
    }
    // Lowering the origin tilts the push upwards. The falloff above still uses the real blast
    // point.
    const glm::vec3 from = position - glm::vec3(0.0f, upwardsModifier, 0.0f);
    const glm::vec3 away = centre - from;
    const float len = glm::length(away);
    // With the centre exactly on the lowered origin there is no direction to push in, and the
    // division below would be by zero.
    if (!(len > 0.0f)) return;
    AddForce(away / len * (explosionForce * scale), mode);
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    if (!detail::IsFinite(position)) throw std::invalid_argument("a rigidbody's position must be finite");
    if (!_state) {
        GetTransform().SetPosition(position);
        return;
    }
    // The target is recorded, not applied, and a later call replaces one still waiting.
    _state->hasMovePosition = true;
    _state->movePosition = position;
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    const glm::vec4 q(rotation.x, rotation.y, rotation.z, rotation.w);
    const float len = glm::length(q);
    // A NaN or infinite component makes the length non-finite; a length near zero could not be
    // normalised.
    if (!std::isfinite(len) || len < 1e-6f)
        throw std::invalid_argument("a rigidbody's rotation must be a finite, non-zero quaternion");
    if (!_state) {
        GetTransform().SetRotation(glm::normalize(rotation));
        return;
    }
    _state->hasMoveRotation = true;
    _state->moveRotation = glm::normalize(rotation);
}

void Rigidbody::Sleep() {
    if (_state && !_isKinematic) {
        _state->body->setLinearVelocity(btVector3(0, 0, 0));
        _state->body->setAngularVelocity(btVector3(0, 0, 0));
        // Bullet ignores this request for a body whose deactivation is disabled.
        _state->body->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (_state && !_isKinematic) _state->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    // A body that merely wants to deactivate still counts as awake, as does one without a _state.
    return _state && !_isKinematic && _state->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace platform::physics
