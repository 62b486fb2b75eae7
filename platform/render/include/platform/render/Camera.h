#pragma once

// Camera: the view the player sees, and the conversions between screen, viewport and world.

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Layers.h"

namespace platform::engine {
class World;
}

namespace platform::render {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The camera looks along its object's forward axis (+z), with +x to the right and +y up; the
// object's scale plays no part. `fieldOfView` is the vertical angle in degrees (perspective);
// `orthographicSize` is half the view's height in world units (orthographic). The aspect ratio is
// the screen's (Application::ScreenWidth / ScreenHeight), read at each call.
// The conversions are cheap (a few multiplications); Main walks the world's components. Loop thread
// only.
class Camera final : public engine::Behaviour {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    float fieldOfView = 60.0f;  // degrees, vertical; kept within 1e-5..179
    bool orthographic = false;
    float orthographicSize = 5.0f;                          // world units
    float nearClipPlane = 0.3f;                             // world units
    float farClipPlane = 1000.0f;                           // world units
    engine::LayerMask cullingMask = ~engine::LayerMask{0};  // every layer

    // The main camera is the first camera, in creation order, that is active and enabled and whose
    // object has the tag "MainCamera".
    static Camera* Main(engine::World& world);

    // Width over height of the screen.
    float Aspect() const;
    int PixelWidth() const;
    int PixelHeight() const;

    // The coordinates of these conversions:
    //   screen    pixels, (0, 0) at the bottom left, (width, height) at the top right; z is the
    //             distance in world units in front of the camera, along its forward axis
    //   viewport  (0, 0) bottom left to (1, 1) top right; z as for the screen
    // A point behind the camera gets a negative z from WorldToScreenPoint (x and y are then mirrored,
    // as a projection gives them).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    // From the near clip plane through the screen point (x, y; z is not used).
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    Ray ViewportPointToRay(const glm::vec3& viewport) const;

private:
    float ClampedFieldOfView() const;
};

}  // namespace platform::render
