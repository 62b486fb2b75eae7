#pragma once

// The built form of one mesh and the helpers the module's parts share. Private to the module
// (and its benchmark, which queries the same mesh raw).

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/nav/NavMeshTypes.h"

namespace platform::nav::detail {

// Search node budget of one query object: bounds the work of a path search.
inline constexpr int QueryNodes = 8192;
// The longest polygon corridor a path query or an agent keeps.
inline constexpr int MaxPathPolys = 4096;
inline constexpr int MaxCorners = 256;

struct MeshData {
    MeshData() = default;
    ~MeshData();
    MeshData(const MeshData&) = delete;
    MeshData& operator=(const MeshData&) = delete;

    std::string name;
    NavMeshBuildSettings settings;
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    int polygonCount = 0;
    // Scratch of the module's path queries (loop thread only, and no query calls another).
    std::vector<dtPolyRef> pathPolys = std::vector<dtPolyRef>(MaxPathPolys);
    std::vector<float> corners = std::vector<float>(static_cast<std::size_t>(MaxCorners) * 3);
};

struct DetourFree {
    void operator()(unsigned char* p) const { dtFree(p); }
};

// One baked tile as Detour lays it out (what a mesh is made from and what the cache keeps), in a
// buffer of Detour's allocator. A mesh made from it writes its links into the buffer, so a copy to
// keep must be taken before MakeMesh.
struct TileData {
    std::unique_ptr<unsigned char, DetourFree> bytes;
    int size = 0;
};

// Refuses bad settings or geometry with NavMeshBuildError (the surface's name in the message);
// answers false when there is no triangle at all (nothing to bake).
bool CheckBuildInput(const std::string& name, const NavMeshBuildSettings& settings,
                     const std::vector<glm::vec3>& vertices, const std::vector<int>& indices,
                     const std::vector<int>& triangleAreas);
// Bakes input that CheckBuildInput accepted; no bytes when nothing is walkable. Throws
// NavMeshBuildError.
TileData BakeTile(const std::string& name, const NavMeshBuildSettings& settings,
                  const std::vector<glm::vec3>& vertices, const std::vector<int>& indices,
                  const std::vector<int>& triangleAreas);
// The mesh and its query over a tile, which it takes. Throws NavMeshBuildError.
std::unique_ptr<MeshData> MakeMesh(const std::string& name, const NavMeshBuildSettings& settings,
                                   TileData tile);

// Detour keeps area a as area id a + 1 (0 is Recast's "no area") and flag bit a.
void MakeFilter(dtQueryFilter& filter, int areaMask, const float* areaCosts);
// The area mask bit of a polygon (0 when the reference is stale).
int PolygonMask(const MeshData& data, dtPolyRef ref);
bool IsFinite(const glm::vec3& v);

}  // namespace platform::nav::detail
