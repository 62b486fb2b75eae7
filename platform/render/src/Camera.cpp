/*
 * Converts points between world space, viewport coordinates (0..1 across the view) and screen
 * pixels, and makes rays from them. The screen conversions go through the viewport ones, which
 * share HalfExtents, so both directions use the same view size. The z of a viewport or screen
 * point carries depth along the camera's local z axis.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/World.h"

namespace platform::render {

namespace {

// Half extents of the view at distance 1 (perspective) or in world units (orthographic).
glm::vec2 HalfExtents(const Camera& c, float fov) {
    // At 90 degrees tan(45) is 1: the view reaches 1 unit up and down at distance 1.
    const float halfHeight = c.orthographic ? c.orthographicSize : std::tan(glm::radians(fov) * 0.5f);
    return {halfHeight * c.Aspect(), halfHeight};
}

}  // namespace

Camera* Camera::Main(engine::World& world) {
    for (Camera* c : world.FindObjectsOfType<Camera>())
        if (c->IsActiveAndEnabled() && c->GetGameObject().CompareTag(MainCameraTag)) return c;
    return nullptr;
}

int Camera::PixelWidth() const {
    return GetWorld().App().ScreenWidth();
}
int Camera::PixelHeight() const {
    return GetWorld().App().ScreenHeight();
}

float Camera::Aspect() const {
    // Cast before dividing: 1920 / 1080 must give 1.78, not the integer 1.
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

float Camera::ClampedFieldOfView() const {
    if (!(fieldOfView == fieldOfView)) return 60.0f;  // NaN: a usable view rather than NaN points
    // Keeps the tangent in HalfExtents above zero, since WorldToViewportPoint divides by it, and
    // short of its pole at 180 degrees.
    return std::clamp(fieldOfView, 1e-5f, 179.0f);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const engine::Transform& t = GetTransform();
    const glm::vec3 local = glm::inverse(t.Rotation()) * (world - t.Position());
    const glm::vec2 half = HalfExtents(*this, ClampedFieldOfView());
    glm::vec2 ndc;
    if (orthographic) {
        ndc = glm::vec2(local.x, local.y) / half;
    } else if (local.z != 0.0f) {
        // With 90 degrees, aspect 2 and local (2, 0, 2), half is (2, 1), ndc (0.5, 0) and the
        // result (0.75, 0.5, 2). Behind the camera z is negative and x and y come out mirrored, so
        // callers must look at z.
        ndc = glm::vec2(local.x, local.y) / (half * local.z);
    } else {
        ndc = glm::vec2(0.0f);  // on the camera's own plane: no finite projection
    }
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const engine::Transform& t = GetTransform();
    const glm::vec2 ndc{viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f};
    const glm::vec2 half = HalfExtents(*this, ClampedFieldOfView());
    const float depth = viewport.z;
    // Inverts the projection above. In perspective, depth 0 gives the camera's own position
    // whatever x and y are.
    const glm::vec3 local =
        orthographic ? glm::vec3(ndc * half, depth) : glm::vec3(ndc * half * depth, depth);
    return t.Position() + t.Rotation() * local;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint({screen.x / static_cast<float>(PixelWidth()),
                                 screen.y / static_cast<float>(PixelHeight()), screen.z});
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    const engine::Transform& t = GetTransform();
    // The given z is ignored; the ray starts on the near clip plane.
    const glm::vec3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    Ray ray;
    ray.origin = nearPoint;
    if (orthographic) {
        ray.direction = t.Forward();
    } else {
        const glm::vec3 d = nearPoint - t.Position();
        const float len = glm::length(d);
        // A near plane at distance 0 puts the point on the camera itself, leaving no direction to
        // normalise.
        ray.direction = len > 0.0f ? d / len : t.Forward();
    }
    return ray;
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    return ViewportPointToRay(
        {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight()), 0.0f});
}

}  // namespace platform::render
