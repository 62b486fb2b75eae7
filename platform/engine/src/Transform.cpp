/*
 * Stores position, rotation and scale relative to the parent and works out world values on each
 * call by walking up the parent chain, with no cache. World setters convert into the parent's
 * space and store the local result. The hierarchy lives in two kinds of list: a parent's children,
 * or the scene's roots for an object without parent. Each transform belongs to exactly one of
 * them, chosen by whether _parent is null, and SetParent keeps pointer, list and scene in step.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace platform::engine {

namespace {
constexpr glm::vec3 AxisX(1.0f, 0.0f, 0.0f);
constexpr glm::vec3 AxisY(0.0f, 1.0f, 0.0f);
constexpr glm::vec3 AxisZ(0.0f, 0.0f, 1.0f);

// Brings an angle into the range from 0 up to but not including 360: -90 becomes 270 and 725
// becomes 5.
float WrapDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // A tiny negative remainder plus 360 rounds to exactly 360 in float, which would leave the
    // range.
    if (d >= 360.0f) d = 0.0f;
    return d;
}

// Scaling the rotation's columns gives the same matrix as translation * rotation * scale, so a
// point is scaled first, then turned, then moved.
glm::mat4 Trs(const glm::vec3& t, const glm::quat& r, const glm::vec3& s) {
    glm::mat4 m = glm::mat4_cast(r);
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = glm::vec4(t, 1.0f);
    return m;
}

// Shortest rotation taking +z onto the unit vector f.
glm::quat FromForward(const glm::vec3& f) {
    const float d = glm::dot(AxisZ, f);
    // Close to parallel or opposite, the cross product below shrinks to zero and cannot be
    // normalized. Opposite vectors have no unique shortest turn, so a half turn about Y is chosen.
    if (d > 1.0f - 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (d < -1.0f + 1e-6f) return glm::angleAxis(glm::pi<float>(), AxisY);
    const glm::vec3 axis = glm::normalize(glm::cross(AxisZ, f));
    return glm::angleAxis(std::acos(std::clamp(d, -1.0f, 1.0f)), axis);
}
}  // namespace

// The rightmost factor acts first: a vector is turned about Z, then X, then Y. QuatToEuler relies
// on this same order.
glm::quat EulerToQuat(const glm::vec3& eulerDegrees) {
    const glm::vec3 r = glm::radians(eulerDegrees);
    return glm::angleAxis(r.y, AxisY) * glm::angleAxis(r.x, AxisX) * glm::angleAxis(r.z, AxisZ);
}

glm::vec3 QuatToEuler(const glm::quat& rotation) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the element slightly past 1, where asin would return NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y;
    float z;
    // Near a pitch of 90 degrees both atan2 calls would get arguments close to zero, and only yaw
    // and roll combined can be recovered. Pitch 90, yaw 30, roll 10 comes back as 90, 20, 0, which
    // is the same rotation.
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // gimbal lock: fold the roll into the yaw
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

Transform::Transform() = default;
Transform::~Transform() = default;

// Keeps the stored rotation at unit length, which the products and matrices built from it assume.
// A quaternion of nearly zero length becomes the identity instead of being divided by zero.
void Transform::SetLocalRotation(const glm::quat& rotation) {
    const float len = glm::length(rotation);
    _localRotation = len > 1e-12f ? rotation / len : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    const glm::mat4 local = Trs(_localPosition, _localRotation, _localScale);
    return _parent != nullptr ? _parent->LocalToWorldMatrix() * local : local;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

glm::vec3 Transform::Position() const {
    return _parent != nullptr ? glm::vec3(_parent->LocalToWorldMatrix() * glm::vec4(_localPosition, 1.0f))
                              : _localPosition;
}

void Transform::SetPosition(const glm::vec3& position) {
    _localPosition =
        _parent != nullptr ? glm::vec3(_parent->WorldToLocalMatrix() * glm::vec4(position, 1.0f)) : position;
}

glm::quat Transform::Rotation() const {
    return _parent != nullptr ? _parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    // World rotation is parent * local, so the local part is the parent's inverse * world.
    SetLocalRotation(_parent != nullptr ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// Multiplies per axis and ignores rotation, so below a turned, unevenly scaled parent it only
// approximates the scale contained in the matrix.
glm::vec3 Transform::LossyScale() const {
    return _parent != nullptr ? _parent->LossyScale() * _localScale : _localScale;
}

glm::vec3 Transform::Forward() const {
    return Rotation() * AxisZ;
}
glm::vec3 Transform::Right() const {
    return Rotation() * AxisX;
}
glm::vec3 Transform::Up() const {
    return Rotation() * AxisY;
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
    const glm::vec3 dir = worldPoint - Position();
    const float len = glm::length(dir);
    // A target at the transform's own position gives no direction, so the rotation is kept.
    if (len < 1e-6f) return;
    const glm::vec3 f = dir / len;
    const float upLen = glm::length(worldUp);
    if (upLen < 1e-6f || glm::length(glm::cross(worldUp / upLen, f)) < 1e-6f) {
        SetRotation(FromForward(f));  // no usable up: the shortest turn toward the target
        return;
    }
    SetRotation(glm::quatLookAtLH(f, worldUp / upLen));
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) {
    LookAt(target.Position(), worldUp);
}

void Transform::Translate(const glm::vec3& translation, Space relativeTo) {
    // Self uses only the rotation, so the distance moved in world space is not stretched by scale.
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
    const glm::quat delta = EulerToQuat(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self) {
        SetLocalRotation(_localRotation * delta);
    } else {
        SetRotation(delta * Rotation());
    }
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(worldPoint, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const {
    return Rotation() * localDirection;
}
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& worldDirection) const {
    return glm::inverse(Rotation()) * worldDirection;
}
// Includes scale, unlike TransformDirection: at scale 2 without rotation, (1, 0, 0) becomes (2, 0,
// 0) here and stays unchanged there.
glm::vec3 Transform::TransformVector(const glm::vec3& localVector) const {
    return glm::mat3(LocalToWorldMatrix()) * localVector;
}
glm::vec3 Transform::InverseTransformVector(const glm::vec3& worldVector) const {
    return glm::inverse(glm::mat3(LocalToWorldMatrix())) * worldVector;
}

// A refused move returns false and changes nothing. Passing the current parent counts as success.
bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return true;
    GameObject& go = GetGameObject();
    World& world = go.GetWorld();
    // IsChildOf includes the transform itself, so this also refuses making an object its own
    // parent.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        world.Log().LogError("Cannot make '" + go.Name() + "' a child of its own descendant '" +
                             parent->GetGameObject().Name() + "'");
        return false;
    }
    if (parent != nullptr && &parent->GetGameObject().GetWorld() != &world) {
        world.Log().LogError("Cannot parent '" + go.Name() + "' to an object of another world");
        return false;
    }
    // Must be read before _parent changes, since all three are derived from it.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();

    // Leave the old place.
    if (_parent != nullptr) {
        std::erase(_parent->_children, this);
    } else {
        std::erase(go._scene->_roots, &go);
    }
    _parent = parent;
    if (parent != nullptr) {
        parent->_children.push_back(this);
        Scene* scene = parent->GetGameObject()._scene;
        if (scene != go._scene) {
            // The whole subtree follows into the new parent's scene. Detaching to no parent needs
            // no such walk, as the object becomes a root of the scene it is already in.
            std::vector<Transform*> stack{this};
            while (!stack.empty()) {
                Transform* t = stack.back();
                stack.pop_back();
                t->GetGameObject()._scene = scene;
                for (Transform* c : t->_children)
                    stack.push_back(c);
            }
        }
    } else {
        go._scene->_roots.push_back(&go);
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        if (_parent != nullptr) {
            const glm::vec3 parentScale = _parent->LossyScale();
            // World scale 6 below a parent scale of 2 gives local 3. An axis where the parent's
            // scale is zero keeps its local value, as no division is possible.
            for (int i = 0; i < 3; ++i)
                if (std::fabs(parentScale[i]) > 1e-12f) _localScale[i] = worldScale[i] / parentScale[i];
        } else {
            _localScale = worldScale;
        }
    }
    world.UpdateHierarchyActive(go);
    return true;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent != nullptr)
        t = t->_parent;
    return *t;
}

Transform& Transform::GetChild(std::size_t index) const {
    if (index >= _children.size())
        throw std::out_of_range("child index " + std::to_string(index) + " out of range");
    return *_children[index];
}

int Transform::GetSiblingIndex() const {
    const GameObject& go = GetGameObject();
    if (_parent != nullptr) {
        const auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
        return static_cast<int>(it - _parent->_children.begin());
    }
    const auto& roots = go._scene->_roots;
    const auto it = std::find(roots.begin(), roots.end(), &go);
    return static_cast<int>(it - roots.begin());
}

namespace {
// The index is the final position, counted after the item is taken out: moving A to 2 in A, B, C
// leaves B, C and then gives B, C, A. Values out of range are clamped to the ends.
template <typename T>
void MoveTo(std::vector<T*>& list, T* item, int index) {
    const auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
    GameObject& go = GetGameObject();
    if (_parent != nullptr) {
        MoveTo(_parent->_children, this, index);
    } else {
        MoveTo(go._scene->_roots, &go, index);
    }
}

void Transform::SetAsLastSibling() {
    // The full size is one past the last valid position; MoveTo clamps it after removing the item.
    SetSiblingIndex(_parent != nullptr ? static_cast<int>(_parent->_children.size())
                                       : static_cast<int>(GetGameObject()._scene->_roots.size()));
}

// Each part of 'Arm/Hand' is looked up among direct children only, and the first live match is
// taken without trying later siblings of the same name. An empty path returns null, and 'Arm/'
// finds the same child as 'Arm'.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* c : current->_children) {
            if (!c->GetGameObject().IsDestroyed() && c->GetGameObject().Name() == name) {
                next = c;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

// A transform counts as a child of itself, which SetParent depends on.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t != nullptr; t = t->_parent)
        if (t == &other) return true;
    return false;
}

}  // namespace platform::engine
