/*
 * Builds NavMeshSurfaces from boxes and triangle lists and checks which input gives a mesh, which
 * is refused, and what is left behind afterwards. A Build called directly throws NavMeshBuildError
 * to its caller, while one started by waking the component reports through the world's loop. The
 * mesh id tells the outcomes apart: 0 stands for no mesh, anything else for one held by the
 * world's NavMesh module. Queries such as SamplePosition then confirm that the module's answers
 * agree with that id.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "NavTestScenes.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuildError.h"

namespace platform::nav::testing {
namespace {

using engine::testing::TestWorld;

constexpr float Nan = std::numeric_limits<float>::quiet_NaN();

TEST(NavMeshBuild, RefusesBadSettingsAndGeometryNamingTheProblem) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing; they can
        // still use Nan, as it is a constant at namespace scope.
        void (*spoil)(NavMeshSurface&);
        const char* message;
    };
    const Case cases[] = {
        {"cell size 0", [](NavMeshSurface& s) { s.settings.cellSize = 0.0f; }, "cellSize"},
        {"cell size NaN", [](NavMeshSurface& s) { s.settings.cellSize = Nan; }, "cellSize"},
        {"height 0", [](NavMeshSurface& s) { s.settings.agentHeight = 0.0f; }, "agentHeight"},
        {"negative radius", [](NavMeshSurface& s) { s.settings.agentRadius = -1.0f; }, "agentRadius"},
        {"negative climb", [](NavMeshSurface& s) { s.settings.agentMaxClimb = -0.1f; }, "agentMaxClimb"},
        {"slope 95", [](NavMeshSurface& s) { s.settings.agentMaxSlope = 95.0f; }, "agentMaxSlope"},
        {"flat box", [](NavMeshSurface& s) { s.boxes[0].size.y = 0.0f; }, "box 0"},
        {"box NaN", [](NavMeshSurface& s) { s.boxes[0].center.x = Nan; }, "finite"},
        {"area 16", [](NavMeshSurface& s) { s.boxes[0].area = 16; }, "area 16"},
        {"area -1", [](NavMeshSurface& s) { s.boxes[0].area = -1; }, "area -1"},
        {"index outside",
         [](NavMeshSurface& s) {
             // Three vertices allow the indices 0 to 2, so 3 is the first one out of range.
             s.meshes.push_back(NavTriangles{{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 3}, 0});
         },
         "index 3"},
        {"two indices",
         [](NavMeshSurface& s) {
             s.meshes.push_back(NavTriangles{{{0, 0, 0}, {0, 0, 1}}, {0, 1}, 0});
         },
         "multiple of three"},
        {"huge grid", [](NavMeshSurface& s) { s.settings.cellSize = 0.0001f; }, "raise cellSize"},
    };
    for (const Case& c : cases) {
        TestWorld w;
        auto& surface = AddSurface(w, {Floor()});
        // Each case starts from a good mesh in a world of its own, so damage from one case cannot
        // leak into the next and there is an old id to compare with.
        const NavMeshId good = surface.MeshId();
        ASSERT_NE(good, 0u);
        c.spoil(surface);
        try {
            surface.Build();
            // Reached only if Build did not throw. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": built";
        } catch (const NavMeshBuildError& e) {
            // Looks for a fragment and not the whole text, so the wording may change as long as
            // the message still names the setting, box or index at fault.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("surface 'Level'"), std::string::npos) << e.what();
        }
        // The failed build leaves the previous mesh answering.
        EXPECT_EQ(surface.MeshId(), good) << c.what;
        NavMeshHit hit;
        EXPECT_TRUE(w->Module<NavMesh>().SamplePosition({0, 0, 0}, hit, 1.0f, AllAreas)) << c.what;
    }
}

TEST(NavMeshBuild, AFailedBuildAtWakeIsReportedAndTheWorldGoesOn) {
    TestWorld w;
    auto& go = w.Create("Broken");
    // The object is switched off first so that the surface does not wake, and build, before its
    // boxes and the bad cell size are in place.
    go.SetActive(false);
    auto& surface = go.AddComponent<NavMeshSurface>();
    surface.boxes = {Floor()};
    surface.settings.cellSize = -1.0f;
    // Waking starts the build. Its error must not come out of SetActive; it is collected from the
    // loop below.
    go.SetActive(true);
    EXPECT_EQ(surface.MeshId(), 0u);
    const auto errors = w.Loop().TakeUnhandledErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("cellSize"), std::string::npos);
    w.Step();
}

TEST(NavMeshBuild, NothingWalkableBuildsNoMeshAndSaysSo) {
    TestWorld w;
    // Only a not-walkable box, and a floor turned upside down (its normal points down).
    auto& surface = AddSurface(w, {NavBox{{0, 0, 0}, {4, 1, 4}, {1, 0, 0, 0}, areas::NotWalkable}});
    EXPECT_EQ(surface.MeshId(), 0u);
    surface.boxes.clear();
    // The edges from the first corner run along +x and +z, and their cross product is (0, -1, 0),
    // so the triangle faces down and offers nothing to stand on.
    surface.meshes.push_back(NavTriangles{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2}, 0});
    // Having nothing walkable is not an error: Build returns normally with id 0 and leaves a
    // warning in the log.
    surface.Build();
    EXPECT_EQ(surface.MeshId(), 0u);
    bool warned = false;
    for (const auto& e : w.Log().Entries())
        warned = warned || e.text.find("'Level' has no walkable area") != std::string::npos;
    EXPECT_TRUE(warned);
    EXPECT_EQ(w->Module<NavMesh>().MeshCount(), 0u);
}

TEST(NavMeshBuild, TrianglesAndTheSurfacePoseAreUsed) {
    TestWorld w;
    auto& go = w.Create("Ramp");
    go.GetTransform().SetPosition({100, 5, 0});
    auto& surface = go.AddComponent<NavMeshSurface>();  // woke with nothing to build
    EXPECT_EQ(surface.MeshId(), 0u);
    // A 10 x 10 m square in the object's space, wound to face up.
    surface.meshes.push_back(
        NavTriangles{{{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}}, {0, 1, 2, 0, 2, 3}, 0});
    surface.Build();
    ASSERT_NE(surface.MeshId(), 0u);
    EXPECT_GT(w->Module<NavMesh>().PolygonCount(surface.MeshId()), 0);
    NavMeshHit hit;
    // The object stands at (100, 5, 0), so this is the local point (1, 0, 1), well inside the
    // square.
    ASSERT_TRUE(w->Module<NavMesh>().SamplePosition({101, 5, 1}, hit, 0.5f, AllAreas));
    EXPECT_NEAR(hit.position.y, 5.0f, 0.1f);
    // The same local point taken as a world position finds nothing, which shows that the pose was
    // applied before the mesh was stored.
    EXPECT_FALSE(w->Module<NavMesh>().SamplePosition({1, 0, 1}, hit, 0.5f, AllAreas));
}

TEST(NavMeshBuild, DestroyingTheSurfaceTakesItsMeshAway) {
    TestWorld w;
    auto& surface = AddSurface(w, {Floor()});
    // The annex spans x from 35 to 45 with its top at y = 0, centred half its height below. It
    // lies far enough from the floor that only its own mesh can answer a query at x = 40 within 1
    // m.
    auto& other = AddSurface(w, {NavBox{{40, -0.5f, 0}, {10, 1, 10}, {1, 0, 0, 0}, 0}}, "Annex");
    auto& nav = w->Module<NavMesh>();
    EXPECT_EQ(nav.MeshCount(), 2u);
    NavMeshHit hit;
    EXPECT_TRUE(nav.SamplePosition({40, 0, 0}, hit, 1.0f, AllAreas));
    w->Destroy(other.GetGameObject());
    // The step lets the destruction go through before the meshes are counted.
    w.Step();
    EXPECT_EQ(nav.MeshCount(), 1u);
    EXPECT_FALSE(nav.SamplePosition({40, 0, 0}, hit, 1.0f, AllAreas));
    EXPECT_TRUE(nav.SamplePosition({0, 0, 0}, hit, 1.0f, AllAreas));
    // RemoveData takes the mesh away at once while the component lives on, so no step is needed
    // before the next query.
    surface.RemoveData();
    EXPECT_FALSE(nav.SamplePosition({0, 0, 0}, hit, 1.0f, AllAreas));
}

}  // namespace
}  // namespace platform::nav::testing

namespace platform::nav::testing {
namespace {

// Geometry at the limits either builds or is refused with NavMeshBuildError; nothing else escapes.
TEST(NavMeshBuild, ExtremeGeometryBuildsOrIsRefusedCleanly) {
    // Fits in a float, whose limit is about 3.4e38, but its square does not.
    const float big = 1.0e30f;
    struct Case {
        const char* what;
        std::vector<NavBox> boxes;
        std::vector<NavTriangles> meshes;
        // The cases fill this by position: radius, height, climb, slope, cell size. "huge radius"
        // is 50 / 0.5 = 100 cells and passes, while "radius beyond cells" is 1000 / 0.1 = 10000
        // cells and is refused.
        NavMeshBuildSettings settings;
        // False asks only that Build does not throw; whether a mesh came out of it is not checked,
        // since a tiny floor may leave none.
        bool refused;
    };
    const std::vector<Case> cases = {
        {"box beyond float range", {NavBox{{0, 0, 0}, {big, 1, big}, {1, 0, 0, 0}, 0}}, {}, {}, true},
        {"floor 10000 km away", {NavBox{{1.0e7f, 0, 1.0e7f}, {20, 1, 20}, {1, 0, 0, 0}, 0}}, {}, {}, true},
        {"floor 50 km away", {NavBox{{5.0e4f, 0, 5.0e4f}, {20, 1, 20}, {1, 0, 0, 0}, 0}}, {}, {}, false},
        {"tiny floor", {NavBox{{0, 0, 0}, {0.01f, 0.01f, 0.01f}, {1, 0, 0, 0}, 0}}, {}, {}, false},
        {"zero rotation (taken as none)", {NavBox{{0, 0, 0}, {4, 1, 4}, {0, 0, 0, 0}, 0}}, {}, {}, false},
        {"rotation NaN",
         {NavBox{{0, 0, 0}, {4, 1, 4}, {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0}, 0}},
         {},
         {},
         true},
        {"degenerate triangles",
         {},
         {NavTriangles{{{0, 0, 0}, {0, 0, 0}, {1, 0, 1}}, {0, 1, 2, 2, 2, 2}, 0}},
         {},
         false},
        {"huge radius", {Floor()}, {}, NavMeshBuildSettings{50.0f, 2.0f, 0.4f, 45.0f, 0.5f}, false},
        {"radius beyond cells", {Floor()}, {}, NavMeshBuildSettings{1000.0f, 2.0f, 0.4f, 45.0f, 0.1f}, true},
        {"tall agent", {Floor()}, {}, NavMeshBuildSettings{0.5f, 1000.0f, 0.4f, 45.0f, 0.2f}, true},
        {"coarse cells", {Floor()}, {}, NavMeshBuildSettings{0.5f, 2.0f, 0.4f, 45.0f, 1.0e6f}, false},
        {"flat slope limit", {Floor()}, {}, NavMeshBuildSettings{0.5f, 2.0f, 0.4f, 0.0f, 0.2f}, false},
    };
    for (const Case& c : cases) {
        TestWorld w;
        auto& go = w.Create("Level");
        // The surface wakes empty and gets its input afterwards, so the explicit Build below is
        // the one that throws, straight into this test.
        auto& surface = go.AddComponent<NavMeshSurface>();
        surface.boxes = c.boxes;
        surface.meshes = c.meshes;
        surface.settings = c.settings;
        bool refused = false;
        // Only NavMeshBuildError is caught. An exception of another type leaves the loop and fails
        // the whole test.
        try {
            surface.Build();
        } catch (const NavMeshBuildError& e) {
            refused = true;
            EXPECT_NE(std::string(e.what()).find("surface 'Level'"), std::string::npos) << e.what();
        }
        EXPECT_EQ(refused, c.refused) << c.what;
        NavMeshHit hit;
        // The answers are ignored on purpose: the sample and the path below only have to return,
        // with a mesh, without one, or after a refused build.
        w->Module<NavMesh>().SamplePosition({0, 0, 0}, hit, 5.0f, AllAreas);
        NavMeshPath path;
        w->Module<NavMesh>().CalculatePath({0, 0, 0}, {3, 0, 3}, AllAreas, path);
    }
}

}  // namespace
}  // namespace platform::nav::testing
