/*
 * Ties a collider's life and settings to its physics scene. Enabling adds it, disabling removes
 * it, and the setters store a value and then call ShapeChanged, which does nothing while the
 * collider is outside a scene; AddCollider reads the stored values later.
 */
#include "platform/physics/Collider.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "Internal.h"
#include "platform/engine/World.h"

namespace platform::physics {

Collider::Collider() = default;

Collider::~Collider() {
    // OnDisable has normally taken it out; this only guards a collider freed without one.
    if (_state && _state->scene != nullptr) _state->scene->Internals().RemoveColliderNow(*this, false);
}

void Collider::SetCenter(const glm::vec3& center) {
    if (!detail::IsFinite(center)) throw std::invalid_argument("a collider's center must be finite");
    _center = center;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool isTrigger) {
    // An unchanged value stops here because a real change makes the scene remove and re-add the
    // collider, ending its trigger pairs with exits.
    if (_isTrigger == isTrigger) return;
    _isTrigger = isTrigger;
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    return _state ? _state->attached : nullptr;
}
bool Collider::IsInScene() const {
    return _state != nullptr;
}

void Collider::OnEnable() {
    PhysicsScene::Of(GetWorld()).AddCollider(*this);
}

void Collider::OnDisable() {
    if (_state && _state->scene != nullptr) _state->scene->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
    if (_state && _state->scene != nullptr) _state->scene->RefreshCollider(*this);
}

float Collider::CheckedLength(float value, const char* what) {
    // NaN needs the isfinite test, as it compares false with 0; zero is accepted.
    if (!std::isfinite(value) || value < 0.0f)
        throw std::invalid_argument(std::string(what) + " must be finite and not negative, got " +
                                    std::to_string(value));
    return value;
}

glm::vec3 Collider::CheckedSize(const glm::vec3& value, const char* what) {
    for (int i = 0; i < 3; ++i)
        CheckedLength(value[i], what);
    return value;
}

}  // namespace platform::physics
