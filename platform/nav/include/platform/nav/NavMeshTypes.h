#pragma once

// The small values of the navigation module: areas and masks, query hits, path status, the
// authored pieces of walkable geometry and the build settings of a surface.
//
// Units are metres and degrees; y is up (the engine's conventions).

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <vector>

namespace platform::nav {

// Areas. Every piece of geometry carries an area index; a query or an agent takes an area mask
// whose bit i admits area i. Sixteen areas exist (0..15). Area 1 is never walkable: geometry in it
// is an obstacle that carves holes and makes no polygons. Area 0 is the plain walkable area.
// Where pieces overlap at one height, a not-walkable piece wins there, else the larger area index.
namespace areas {
inline constexpr int Walkable = 0;
inline constexpr int NotWalkable = 1;
inline constexpr int Count = 16;
}  // namespace areas
// Every area; what the moving code passes by default.
inline constexpr int AllAreas = -1;

// What a point query found. A query that finds nothing leaves hit false, position at the query's
// source point, distance +infinity, normal zero and mask 0.
struct NavMeshHit {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f};
    float distance = std::numeric_limits<float>::infinity();
    int mask = 0;  // the area bit of the polygon found (1 << area)
    bool hit = false;
};

enum class NavMeshPathStatus : std::uint8_t {
    PathComplete = 0,  // the corners end at the target
    PathPartial = 1,   // the target is not reachable: the corners end at the nearest reachable point
    PathInvalid = 2,   // no path: a point was not on the mesh, or the query failed
};

// A box of walkable geometry (its top face is where agents walk; its sides are walls) in the
// surface object's local space.
struct NavBox {
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};  // full extents, each > 0
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    int area = areas::Walkable;
};

// A triangle list in the surface object's local space: three indices per triangle into vertices.
// A triangle (a, b, c) can be walked on when its normal (b - a) x (c - a) points up, within the
// slope limit; others are walls.
struct NavTriangles {
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;
    int area = areas::Walkable;
};

// How a surface is voxelised. Defaults suit a human-sized agent. The cell height is half the cell
// size. Every value must be finite; the build refuses others with NavMeshBuildError.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;     // >= 0; walkable space keeps this far from walls
    float agentHeight = 2.0f;     // > 0; the clearance an agent needs above the floor
    float agentMaxClimb = 0.4f;   // >= 0; the step height an agent can walk up
    float agentMaxSlope = 45.0f;  // degrees, 0 to 89.9; steeper triangles are not walkable
    float cellSize = 0.1666667f;  // > 0; the horizontal voxel size
};

}  // namespace platform::nav
