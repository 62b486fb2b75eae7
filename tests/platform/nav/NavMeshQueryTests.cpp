#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "NavTestScenes.h"
#include "platform/nav/NavMesh.h"

namespace platform::nav::testing {
namespace {

using engine::testing::TestWorld;

constexpr float Nan = std::numeric_limits<float>::quiet_NaN();

TEST(NavMeshSample, FindsTheFloorBelowAPointAndNothingBeyondTheDistance) {
    TestWorld w;
    AddSurface(w, {Floor()});
    auto& nav = w->Module<NavMesh>();

    NavMeshHit hit;
    ASSERT_TRUE(nav.SamplePosition({3.0f, 2.0f, -4.0f}, hit, 3.0f, AllAreas));
    EXPECT_NEAR(hit.position.x, 3.0f, 1e-3f);
    EXPECT_NEAR(hit.position.z, -4.0f, 1e-3f);
    EXPECT_NEAR(hit.position.y, 0.0f, 0.1f);
    EXPECT_NEAR(hit.distance, 2.0f, 0.1f);
    EXPECT_EQ(hit.mask, 1);

    // 2 m above the floor with a 1.5 m sphere: nothing, and the hit says so.
    EXPECT_FALSE(nav.SamplePosition({3.0f, 2.0f, -4.0f}, hit, 1.5f, AllAreas));
    EXPECT_FALSE(hit.hit);
    EXPECT_EQ(hit.position, glm::vec3(3.0f, 2.0f, -4.0f));
    EXPECT_TRUE(std::isinf(hit.distance));

    // Off to the side the nearest point is the mesh border, kept the agent radius from the edge.
    ASSERT_TRUE(nav.SamplePosition({14.0f, 0.0f, 0.0f}, hit, 6.0f, AllAreas));
    EXPECT_NEAR(hit.position.x, 9.5f, 0.2f);
}

TEST(NavMeshSample, BadInputFindsNothing) {
    TestWorld w;
    AddSurface(w, {Floor()});
    auto& nav = w->Module<NavMesh>();
    NavMeshHit hit;
    EXPECT_FALSE(nav.SamplePosition({Nan, 0.0f, 0.0f}, hit, 5.0f, AllAreas));
    EXPECT_FALSE(nav.SamplePosition({0.0f, 0.0f, 0.0f}, hit, Nan, AllAreas));
    EXPECT_FALSE(nav.SamplePosition({0.0f, 0.0f, 0.0f}, hit, -1.0f, AllAreas));
    EXPECT_FALSE(
        nav.SamplePosition({0.0f, 0.0f, 0.0f}, hit, std::numeric_limits<float>::infinity(), AllAreas));
    EXPECT_FALSE(nav.SamplePosition({0.0f, 0.0f, 0.0f}, hit, 5.0f, 0));
    NavMeshPath path;
    EXPECT_FALSE(nav.CalculatePath({Nan, 0, 0}, {1, 0, 1}, AllAreas, path));
    EXPECT_FALSE(nav.CalculatePath({0, 0, 0}, {1, Nan, 1}, AllAreas, path));
    EXPECT_FALSE(nav.FindClosestEdge({Nan, 0, 0}, hit, AllAreas));
}

// Each area is found through its own mask bit only: a mesh whose polygons carry no flags, or the
// wrong ones, answers nothing here.
TEST(NavMeshSample, AreaMasksSelectPolygonsByArea) {
    TestWorld w;
    // Two separate platforms: area 0 around x = -20, area 3 around x = +20.
    AddSurface(w, {NavBox{{-20, -0.5f, 0}, {10, 1, 10}, {1, 0, 0, 0}, 0},
                   NavBox{{20, -0.5f, 0}, {10, 1, 10}, {1, 0, 0, 0}, 3}});
    auto& nav = w->Module<NavMesh>();
    struct Case {
        glm::vec3 point;
        int mask;
        bool found;
    };
    const Case cases[] = {
        {{-20, 0, 0}, AllAreas, true}, {{-20, 0, 0}, 1 << 0, true},      {{-20, 0, 0}, 1 << 3, false},
        {{20, 0, 0}, AllAreas, true},  {{20, 0, 0}, 1 << 3, true},       {{20, 0, 0}, 1 << 0, false},
        {{20, 0, 0}, 1 << 5, false},   {{20, 0, 0}, (1 << 3) | 1, true},
    };
    for (const Case& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(nav.SamplePosition(c.point, hit, 2.0f, c.mask), c.found)
            << "point x " << c.point.x << " mask " << c.mask;
        if (c.found) {
            EXPECT_EQ(hit.mask, c.point.x < 0 ? 1 : 1 << 3);
        }
    }
}

TEST(NavMeshPathQuery, GoesRoundAWallAndEndsAtTheTarget) {
    TestWorld w;
    AddSurface(w, {Floor(), Wall()});
    auto& nav = w->Module<NavMesh>();
    NavMeshPath path;
    const glm::vec3 from(-5, 0, -5);
    const glm::vec3 to(5, 0, -5);
    ASSERT_TRUE(nav.CalculatePath(from, to, AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.Corners().size(), 3u);
    EXPECT_NEAR(glm::distance(path.Corners().front(), from), 0.0f, 0.15f);
    EXPECT_NEAR(glm::distance(path.Corners().back(), to), 0.0f, 0.15f);
    // Round the end of the wall (z = 5, plus the agent radius), not through it.
    EXPECT_GT(path.Length(), 20.0f);
    bool passesEnd = false;
    for (const glm::vec3& c : path.Corners()) {
        EXPECT_FALSE(std::abs(c.x) < 0.9f && c.z < 5.0f)
            << "corner inside the wall at " << c.x << ", " << c.z;
        if (c.z > 5.0f) passesEnd = true;
    }
    EXPECT_TRUE(passesEnd);

    // The same object is reused: a second query replaces the corners.
    ASSERT_TRUE(nav.CalculatePath(from, from + glm::vec3(0, 0, 2), AllAreas, path));
    EXPECT_EQ(path.Corners().size(), 2u);
}

TEST(NavMeshPathQuery, ANotWalkableStripGivesAPartialPathThatStopsShortOfIt) {
    TestWorld w;
    AddSurface(w, {Floor(), Strip()});
    auto& nav = w->Module<NavMesh>();
    NavMeshPath path;
    ASSERT_TRUE(nav.CalculatePath({0, 0, -6}, {0, 0, 6}, AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(path.Corners().empty());
    EXPECT_LT(path.Corners().back().z, -1.0f);
    // The far side is mesh too, just not reachable.
    NavMeshHit hit;
    EXPECT_TRUE(nav.SamplePosition({0, 0, 6}, hit, 1.0f, AllAreas));
    EXPECT_FALSE(nav.SamplePosition({0, 0, 0}, hit, 0.9f, AllAreas));
}

TEST(NavMeshPathQuery, AMaskThatExcludesTheFarAreaStopsThePathAtItsBorder) {
    TestWorld w;
    // Two halves of one floor: area 0 for z < 0, area 2 for z > 0.
    AddSurface(w, {NavBox{{0, -0.5f, -5}, {20, 1, 10}, {1, 0, 0, 0}, 0},
                   NavBox{{0, -0.5f, 5}, {20, 1, 10}, {1, 0, 0, 0}, 2}});
    auto& nav = w->Module<NavMesh>();
    NavMeshPath path;
    ASSERT_TRUE(nav.CalculatePath({0, 0, -6}, {0, 0, 6}, AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    // With area 2 excluded the target is not on the usable mesh at all.
    EXPECT_FALSE(nav.CalculatePath({0, 0, -6}, {0, 0, 6}, 1 << 0, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.Corners().empty());
    // A target just over the border is found on area 0's side and reached only as far as it goes.
    ASSERT_TRUE(nav.CalculatePath({0, 0, -6}, {0, 0, 0.5f}, 1 << 0, path));
    EXPECT_LE(path.Corners().back().z, 0.05f);
}

TEST(NavMeshPathQuery, PointsFarFromTheMeshGiveNoPath) {
    TestWorld w;
    AddSurface(w, {Floor()});
    auto& nav = w->Module<NavMesh>();
    NavMeshPath path;
    EXPECT_FALSE(nav.CalculatePath({0, 0, 0}, {50, 0, 0}, AllAreas, path));
    EXPECT_FALSE(nav.CalculatePath({0, 10, 0}, {1, 0, 0}, AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathInvalid);
}

TEST(NavMeshPathQuery, CheapAreasArePreferredOverShorterCostlyOnes) {
    TestWorld w;
    // A floor of area 0 with a patch of area 4 in its middle (x in -2..2, z in -6..6); where
    // geometry overlaps at one height the larger area wins.
    AddSurface(w, {Floor(), NavBox{{0, -0.5f, 0}, {4, 1, 12}, {1, 0, 0, 0}, 4}});
    auto& nav = w->Module<NavMesh>();
    NavMeshPath straight;
    ASSERT_TRUE(nav.CalculatePath({0, 0, -8}, {0, 0, 8}, AllAreas, straight));
    nav.SetAreaCost(4, 50.0f);
    NavMeshPath around;
    ASSERT_TRUE(nav.CalculatePath({0, 0, -8}, {0, 0, 8}, AllAreas, around));
    EXPECT_GT(around.Length(), straight.Length() + 1.0f);
    EXPECT_THROW(nav.SetAreaCost(4, 0.5f), std::invalid_argument);
    EXPECT_THROW(nav.SetAreaCost(16, 2.0f), std::invalid_argument);
    EXPECT_THROW(nav.SetAreaCost(2, Nan), std::invalid_argument);
}

TEST(NavMeshEdge, GivesTheNearestBorderItsDistanceAndAnInwardNormal) {
    TestWorld w;
    AddSurface(w, {Floor()});
    auto& nav = w->Module<NavMesh>();
    NavMeshHit hit;
    ASSERT_TRUE(nav.FindClosestEdge({8.0f, 0.0f, 1.0f}, hit, AllAreas));
    EXPECT_NEAR(hit.position.x, 9.5f, 0.2f);
    EXPECT_NEAR(hit.distance, 1.5f, 0.2f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, 0.0f, 1e-3f);

    // From a point on the edge itself the normal still points into the floor.
    const glm::vec3 onEdge = hit.position;
    ASSERT_TRUE(nav.FindClosestEdge(onEdge, hit, AllAreas));
    EXPECT_NEAR(hit.distance, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(glm::length(hit.normal), 1.0f, 1e-4f);

    EXPECT_FALSE(nav.FindClosestEdge({40, 0, 0}, hit, AllAreas));
    EXPECT_EQ(hit.position, glm::vec3(40, 0, 0));
}

}  // namespace
}  // namespace platform::nav::testing
