// The camera's conversions between screen, viewport and world, and which camera is the main one.

#include <gtest/gtest.h>

#include "engine_testkit/TestWorld.h"
#include "platform/engine/Application.h"
#include "platform/render/Camera.h"

namespace platform::render::testing {
namespace {

using engine::testing::TestWorld;

// Checks the camera's conversions against points worked out by hand, then by round trips through
// several poses, and ends with the lookup of the main camera. The tests build their own TestWorld
// and set the camera's public fields directly, so a conversion has to follow the fields as they
// are at the time of the call. This helper compares x, y and z separately with non-fatal checks,
// so one bad component still lets the others, and the rest of a loop, be reported.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance, const char* what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

TEST(CameraProjection, APointOnTheAxisIsAtTheScreenCentreAndTheTopOfTheViewAtTheTopEdge) {
    TestWorld w;
    w->App().SetScreenSize(1920, 1080);
    auto& cam = w.Add<Camera>("Camera");
    cam.fieldOfView = 60.0f;
    // Screen points carry the depth in z: x and y are pixels, while the 10 comes through in world
    // units.
    ExpectNear(cam.WorldToScreenPoint({0, 0, 10}), {960, 540, 10}, 1e-3f, "centre");
    // The field of view is the full vertical angle, so half of 60 gives the top edge: 10 *
    // tan(30°) is about 5.77 units up at depth 10. The right edge is that times the aspect ratio,
    // about 10.26.
    const float top = 10.0f * std::tan(glm::radians(30.0f));
    ExpectNear(cam.WorldToScreenPoint({0, top, 10}), {960, 1080, 10}, 1e-2f, "top edge");
    const float right = top * 1920.0f / 1080.0f;
    ExpectNear(cam.WorldToScreenPoint({right, 0, 10}), {1920, 540, 10}, 1e-2f, "right edge");
    EXPECT_LT(cam.WorldToScreenPoint({0, 0, -5}).z, 0.0f) << "behind the camera";
}

struct Pose {
    glm::vec3 position;
    glm::vec3 euler;
    float fov;
    bool orthographic;
};

TEST(CameraProjection, ScreenAndWorldPointsRoundTripForAnyPose) {
    TestWorld w;
    w->App().SetScreenSize(1280, 720);
    auto& cam = w.Add<Camera>("Camera");
    const Pose poses[] = {{{0, 0, 0}, {0, 0, 0}, 60, false},
                          {{3, -2, 7}, {20, 135, 0}, 70, false},
                          {{-10, 5, 1}, {-45, 300, 10}, 30, false},
                          {{1, 2, 3}, {90, 0, 0}, 60, false},
                          {{4, 4, 4}, {15, 45, 0}, 60, true}};
    // x and y are pixels of the 1280 by 720 screen, with two opposite corners among them; z is the
    // depth to convert at.
    const glm::vec3 screens[] = {{0, 0, 1}, {640, 360, 5}, {1280, 720, 50}, {100, 600, 0.5f}};
    for (const Pose& p : poses) {
        cam.GetTransform().SetPosition(p.position);
        cam.GetTransform().SetEulerAngles(p.euler);
        cam.fieldOfView = p.fov;
        cam.orthographic = p.orthographic;
        cam.orthographicSize = 3.0f;
        for (const glm::vec3& s : screens) {
            const glm::vec3 world = cam.ScreenToWorldPoint(s);
            ExpectNear(cam.WorldToScreenPoint(world), s, 2e-2f, "screen -> world -> screen");
            const glm::vec3 viewport = cam.WorldToViewportPoint(world);
            ExpectNear(cam.ViewportToWorldPoint(viewport), world, 1e-3f, "world -> viewport -> world");
            // Depth is measured along the forward axis, not as the straight distance to the
            // camera. Toward a screen corner the straight distance would be longer than s.z.
            const float depth = glm::dot(world - p.position, cam.GetTransform().Forward());
            EXPECT_NEAR(depth, s.z, 1e-3f) << "z is the distance along the view";
        }
    }
}

TEST(CameraProjection, AScreenRayStartsOnTheNearPlaneAndPassesThroughThePointsOfThatPixel) {
    TestWorld w;
    auto& cam = w.Add<Camera>("Camera");
    cam.GetTransform().SetPosition({1, 2, 3});
    cam.GetTransform().SetEulerAngles({10, 40, 0});
    const glm::vec3 pixel{300, 800, 0};
    const Ray ray = cam.ScreenPointToRay(pixel);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    ExpectNear(ray.origin, cam.ScreenToWorldPoint({pixel.x, pixel.y, cam.nearClipPlane}), 1e-4f, "origin");
    const glm::vec3 far = cam.ScreenToWorldPoint({pixel.x, pixel.y, 40});
    // Walking the distance to the far point lands on it only if the direction has length one and
    // points exactly there; the length was checked above.
    const glm::vec3 along = ray.origin + ray.direction * glm::length(far - ray.origin);
    ExpectNear(along, far, 1e-3f, "the ray meets the far point");

    const Ray centre = cam.ViewportPointToRay({0.5f, 0.5f, 0});
    ExpectNear(centre.direction, cam.GetTransform().Forward(), 1e-5f, "the centre looks ahead");
}

TEST(CameraProjection, ExtremeSettingsGiveFiniteAnswers) {
    TestWorld w;
    auto& cam = w.Add<Camera>("Camera");
    // At 180 degrees the tangent of the half angle has no usable value, and NaN fails every
    // ordered comparison, so a plain range check can let it through.
    for (float fov : {0.0f, -20.0f, 180.0f, 1e9f, std::nanf("")}) {
        cam.fieldOfView = fov;
        const glm::vec3 s = cam.WorldToScreenPoint({1, 1, 5});
        EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y)) << fov;
        const glm::vec3 p = cam.ScreenToWorldPoint({10, 10, 5});
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << fov;
    }
    cam.fieldOfView = 60.0f;
    // This point has depth zero, where a perspective divide would divide by zero.
    const glm::vec3 onPlane = cam.WorldToScreenPoint({1, 0, 0});
    EXPECT_TRUE(std::isfinite(onPlane.x)) << "a point beside the camera";
}

TEST(MainCamera, IsTheFirstActiveEnabledCameraTaggedMainCamera) {
    TestWorld w;
    EXPECT_EQ(Camera::Main(w.GetWorld()), nullptr);
    // Added before the tagged cameras, so being first in the world is not enough to be chosen.
    auto& untagged = w.Add<Camera>("Scope");
    auto& first = w.Add<Camera>("First");
    first.GetGameObject().SetTag("MainCamera");
    auto& second = w.Add<Camera>("Second");
    second.GetGameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(w.GetWorld()), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(w.GetWorld()), &second);
    // Switches off the object rather than the component. The untagged camera is still enabled
    // here, so the null result shows it is no fallback.
    second.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(w.GetWorld()), nullptr);
    (void)untagged;
}

}  // namespace
}  // namespace platform::render::testing
