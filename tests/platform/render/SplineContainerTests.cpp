// Authored splines: knots read in order per spline, the first spline reachable, and a knot with a
// key it does not know refused with the scene.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/TempDir.h"
#include "engine_testkit/TestWorld.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/SplineContainer.h"

namespace platform::render::testing {
namespace {

using engine::testing::TestWorld;

// Loads spline containers from a scene written to a temporary directory and checks the knots that
// come out, or that the scene is refused. The struct holds the directory and the world together,
// with the directory first so that it outlives the world, and a test calls Load before it looks
// anything up.
struct SplineScene {
    corvel::testing::TempDir content{"corvel-spline-data"};
    std::unique_ptr<TestWorld> w;

    // Takes the complete JSON array of objects, brackets included, and wraps it into a scene. The
    // render components are registered in the setup step, before the scene is read.
    void Load(const std::string& objects) {
        std::filesystem::create_directories(content / "scenes");
        std::ofstream(content / "scenes/Path.json") << R"({"objects": )" << objects << "}";
        std::ofstream(content / "catalog.json")
            << R"({"scenes": [{"name": "Path", "file": "scenes/Path.json"}]})";
        w = std::make_unique<TestWorld>(TestWorld::Options{
            .contentRoot = content.Path(),
            .setup = [](engine::World& world) { RegisterRenderComponents(world.Registry()); }});
        w->LoadScene("Path");
    }
};

TEST(SplineContainer, KnotsAreReadInOrderPerSplineAndTheFirstSplineIsReachable) {
    SplineScene s;
    s.Load(R"([{"name": "Path", "components": [{"type": "SplineContainer", "fields": {"Splines": [
        {"Knots": [{"Position": [1, 0, 2]}, {"Position": [3, 0, 4]}, {"Position": [5, 1, 6]}]},
        {"Knots": [{"Position": [9, 9, 9]}]}]}}]},
        {"name": "Empty", "components": [{"type": "SplineContainer"}]}])");
    const auto* path = (*s.w)->Find("Path")->GetComponent<SplineContainer>();
    ASSERT_EQ(path->Splines.size(), 2u);
    ASSERT_NE(path->FirstSpline(), nullptr);
    // The two splines have three knots and one, so the count shows which of them was returned.
    ASSERT_EQ(path->FirstSpline()->Knots.size(), 3u);
    EXPECT_EQ(path->FirstSpline()->Knots[2].Position, glm::vec3(5, 1, 6));
    // A container authored without fields has no splines, and FirstSpline then gives null, so
    // callers must check it.
    EXPECT_EQ((*s.w)->Find("Empty")->GetComponent<SplineContainer>()->FirstSpline(), nullptr);
}

TEST(SplineContainer, AKnotWithAnUnknownKeyRefusesTheScene) {
    SplineScene s;
    // The knot has a valid Position, which leaves the additional key as the reason for refusal.
    // The check accepts an exception of any type.
    EXPECT_ANY_THROW(
        s.Load(R"([{"name": "Path", "components": [{"type": "SplineContainer", "fields": {"Splines": [
        {"Knots": [{"Position": [1, 0, 2], "TangentIn": [0, 0, 1]}]}]}}]}])"));
}

}  // namespace
}  // namespace platform::render::testing
