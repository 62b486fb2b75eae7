/*
 * Turns triangles and agent settings into one Detour tile, and a tile into a mesh with a query on
 * it. CheckBuildInput has to accept the input first, because BakeTile indexes the lists without
 * checking. BakeTile then voxelises, filters, erodes, outlines and packs the geometry, and answers
 * an empty TileData where nothing can be walked on. MakeMesh needs a tile that is not empty and
 * takes it over. Areas 0 to 15 are stored as ids 1 to 16, because Recast's 0 means not walkable;
 * MakeFilter and PolygonMask make the same shift.
 */
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "MeshData.h"
#include "platform/nav/NavMeshBuildError.h"

namespace platform::nav::detail {

namespace {

// Voxel grids beyond this many columns would take gigabytes; the author should raise cellSize.
constexpr long long MaxColumns = 64LL * 1024 * 1024;
// Beyond this distance from the origin (metres) single-precision voxels are too coarse to build.
constexpr float MaxCoordinate = 1.0e5f;
// The voxel area of not-walkable geometry while it is rasterised (above every real area id).
constexpr unsigned char BlockerArea = RC_WALKABLE_AREA;

[[noreturn]] void Fail(const std::string& name, const std::string& problem) {
    throw NavMeshBuildError("surface '" + name + "': " + problem);
}

bool Finite(float v) {
    return std::isfinite(v);
}

// A count of cells, clamped so extreme settings cannot overflow the conversion.
int Cells(double v) {
    // The cast drops any fraction, so callers that need a certain rounding apply ceil or floor
    // first.
    return static_cast<int>(std::clamp(v, 0.0, 1.0e9));
}

// Finiteness is tested apart from the range because NaN compares false with everything and would
// slip past a test such as <= 0.
void CheckSettings(const std::string& name, const NavMeshBuildSettings& s) {
    if (!Finite(s.cellSize) || s.cellSize <= 0.0f) Fail(name, "cellSize must be a finite number above 0");
    if (!Finite(s.agentHeight) || s.agentHeight <= 0.0f)
        Fail(name, "agentHeight must be a finite number above 0");
    if (!Finite(s.agentRadius) || s.agentRadius < 0.0f)
        Fail(name, "agentRadius must be a finite number, 0 or more");
    if (!Finite(s.agentMaxClimb) || s.agentMaxClimb < 0.0f)
        Fail(name, "agentMaxClimb must be a finite number, 0 or more");
    if (!Finite(s.agentMaxSlope) || s.agentMaxSlope < 0.0f || s.agentMaxSlope > 89.9f)
        Fail(name, "agentMaxSlope must be between 0 and 89.9 degrees");
}

// One overload per Recast type lets a single deleter serve every Owned pointer, so a throw from
// Fail partway through a bake still frees the stages built so far.
struct Freer {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <typename T>
using Owned = std::unique_ptr<T, Freer>;

}  // namespace

MeshData::~MeshData() {
    // The query refers to the mesh, so it goes first.
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// areaCosts must hold areas::Count values, indexed by area without the shift. Only the low 16 bits
// of the mask count: AllAreas (-1) becomes 0xffff, and 5 admits areas 0 and 2. The bits match the
// polygon flags that BakeTile sets.
void MakeFilter(dtQueryFilter& filter, int areaMask, const float* areaCosts) {
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
    for (int a = 0; a < areas::Count; ++a)
        filter.setAreaCost(a + 1, areaCosts[a]);
}

// A reference that no longer names a polygon gives 0, as does an id outside 1..16. Id 3 is area 2
// and gives 4.
int PolygonMask(const MeshData& data, dtPolyRef ref) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(data.mesh->getTileAndPolyByRef(ref, &tile, &poly))) return 0;
    const int area = poly->getArea();
    return area >= 1 && area <= areas::Count ? 1 << (area - 1) : 0;
}

// Bad input throws, while an empty triangle or vertex list answers false: there is nothing to
// build, which is not an error. The settings are checked even then.
bool CheckBuildInput(const std::string& name, const NavMeshBuildSettings& s,
                     const std::vector<glm::vec3>& vertices, const std::vector<int>& indices,
                     const std::vector<int>& triangleAreas) {
    CheckSettings(name, s);
    if (indices.size() % 3 != 0) Fail(name, "the triangle indices are not a multiple of three");
    const std::size_t triangles = indices.size() / 3;
    if (triangleAreas.size() != triangles) Fail(name, "there must be one area per triangle");
    if (triangles == 0 || vertices.empty()) return false;
    // BakeTile hands the counts to Recast as int.
    if (vertices.size() > 0x7fffffff || indices.size() > 0x7fffffff) Fail(name, "too much geometry");
    for (const glm::vec3& v : vertices) {
        if (!IsFinite(v)) Fail(name, "a vertex is not a finite point");
        if (std::abs(v.x) > MaxCoordinate || std::abs(v.y) > MaxCoordinate || std::abs(v.z) > MaxCoordinate)
            Fail(name, "geometry lies more than 100 km from the origin, beyond the mesh's precision");
    }
    for (int i : indices)
        if (i < 0 || static_cast<std::size_t>(i) >= vertices.size())
            Fail(name, "triangle index " + std::to_string(i) + " is outside the " +
                           std::to_string(vertices.size()) + " vertices");
    for (int a : triangleAreas)
        if (a < 0 || a >= areas::Count) Fail(name, "area " + std::to_string(a) + " is not between 0 and 15");
    return true;
}

// Needs input for which CheckBuildInput returned true; the address of vertices[0] is taken at
// once. An empty result means nothing walkable, while a failed step throws.
TileData BakeTile(const std::string& name, const NavMeshBuildSettings& s,
                  const std::vector<glm::vec3>& vertices, const std::vector<int>& indices,
                  const std::vector<int>& triangleAreas) {
    const std::size_t triangles = indices.size() / 3;
    const float cs = s.cellSize;
    const float ch = s.cellSize * 0.5f;
    const float* verts = &vertices[0].x;
    const int nv = static_cast<int>(vertices.size());
    const int nt = static_cast<int>(triangles);

    float bmin[3];
    float bmax[3];
    rcCalcBounds(verts, nv, bmin, bmax);
    // Room for the walls' tops and the agent's clearance above the highest floor.
    bmax[1] += s.agentHeight;
    // Counted in double and checked before rcCalcGridSize converts to int. At the default cell a
    // square level reaches the column limit at about 1365 m a side (8192 cells); the limits per
    // side catch long, thin geometry.
    const double wide = std::ceil((static_cast<double>(bmax[0]) - bmin[0]) / cs);
    const double deep = std::ceil((static_cast<double>(bmax[2]) - bmin[2]) / cs);
    if (wide * deep > static_cast<double>(MaxColumns) || wide > 1e6 || deep > 1e6)
        Fail(name, "the geometry spans too many cells at this cellSize; raise cellSize");

    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = cs;
    cfg.ch = ch;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Rounding goes to the strict side: clearance and radius up, climb down, so the voxels never
    // allow more than the settings do. With the defaults, 2 m of height is 24 cells of about 0.083
    // m, 0.4 m of climb is 4 cells (about 0.33 m) and 0.5 m of radius is 3 cells.
    cfg.walkableHeight = Cells(std::ceil(static_cast<double>(s.agentHeight) / ch));
    cfg.walkableClimb = Cells(std::floor(static_cast<double>(s.agentMaxClimb) / ch));
    cfg.walkableRadius = Cells(std::ceil(static_cast<double>(s.agentRadius) / cs));
    // The lengths and areas here are in metres and shrink to whole cells: at the default cell 12 /
    // cs falls just below 72 and gives 71.
    cfg.maxEdgeLen = Cells(12.0 / cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = Cells(2.0 / (static_cast<double>(cs) * cs));  // 2 square metres
    cfg.mergeRegionArea = Cells(20.0 / (static_cast<double>(cs) * cs));
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cs * 6.0f;
    cfg.detailSampleMaxError = ch;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Recast keeps a compact span's clearance in 8 bits. At the default cell 255 cells are about
    // 21 m.
    if (cfg.walkableHeight > 255 || cfg.walkableClimb > 255)
        Fail(name, "agentHeight or agentMaxClimb is too large for this cellSize");
    // Erosion measures distance in bytes at two units per cell, so 127 cells (254 units) is the
    // most it can hold.
    if (cfg.walkableRadius > 127) Fail(name, "agentRadius is too large for this cellSize");

    // Walkability per triangle: the piece's area where it is flat enough, else a wall.
    const float walkableY = std::cos(s.agentMaxSlope / 180.0f * 3.14159265f);
    // Triangles start as walls, and those left so are still rasterised: they block without
    // becoming floor.
    std::vector<unsigned char> triAreas(triangles, RC_NULL_AREA);
    bool anyWalkable = false;
    for (std::size_t t = 0; t < triangles; ++t) {
        if (triangleAreas[t] == areas::NotWalkable) {
            // Where spans merge the larger area id wins, so a blocker must outrank every walkable
            // area to carve the floor it lies on; it is cleared once the cells are built.
            triAreas[t] = BlockerArea;
            continue;
        }
        const glm::vec3& a = vertices[static_cast<std::size_t>(indices[t * 3])];
        const glm::vec3& b = vertices[static_cast<std::size_t>(indices[t * 3 + 1])];
        const glm::vec3& c = vertices[static_cast<std::size_t>(indices[t * 3 + 2])];
        const glm::vec3 n = glm::cross(b - a, c - a);
        const float len = glm::length(n);
        // A triangle without area has no normal to judge, so it stays a wall.
        if (len <= 0.0f || !std::isfinite(len)) continue;
        // n.y / len is the cosine of the triangle's tilt, so larger means flatter: a 30 degree
        // slope gives 0.866 and passes a 45 degree limit of 0.707. A triangle facing down gives a
        // negative value and fails.
        if (n.y / len > walkableY) {
            // Area 0 becomes id 1 and area 15 becomes id 16, which keeps them apart from
            // RC_NULL_AREA (0).
            triAreas[t] = static_cast<unsigned char>(triangleAreas[t] + 1);
            anyWalkable = true;
        }
    }
    // Blockers alone do not count as walkable, so geometry made only of them ends here.
    if (!anyWalkable) return {};
    // Geometry smaller than a cell leaves nothing to stand on at this resolution.
    if (cfg.width < 1 || cfg.height < 1) return {};

    // false turns off Recast's logging and timers; failures are told by the return values instead.
    rcContext ctx(false);
    Owned<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        Fail(name, "out of memory for the voxel grid");

    // The last argument is the height difference within which the tops of merging spans count as
    // one surface and the larger area id wins.
    if (!rcRasterizeTriangles(&ctx, verts, nv, indices.data(), triAreas.data(), nt, *solid,
                              cfg.walkableClimb))
        Fail(name, "the geometry could not be voxelised");
    // This filter makes low obstacles walkable again, so it has to run before the ledge filter or
    // it would undo that filter's work.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Owned<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        Fail(name, "out of memory for the walkable cells");
    solid.reset();
    // Blockers must become null before the erosion, which then keeps the agent's radius away from
    // them as from walls. Left as they are, they would turn into polygons.
    for (int i = 0; i < chf->spanCount; ++i)
        if (chf->areas[i] == BlockerArea) chf->areas[i] = RC_NULL_AREA;
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf))
        Fail(name, "eroding by the agent radius failed");
    // The regions are grown from this distance field, so it comes first and after the last change
    // to the areas.
    if (!rcBuildDistanceField(&ctx, *chf)) Fail(name, "the distance field could not be built");
    // The border size is 0 because the whole surface is one tile with no neighbours to join.
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        Fail(name, "the walkable regions could not be built");

    Owned<rcContourSet> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
        Fail(name, "the region outlines could not be built");
    Owned<rcPolyMesh> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh))
        Fail(name, "the polygons could not be built");
    Owned<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        Fail(name, "the polygon heights could not be built");
    // Erosion can use up all the floor: a strip 0.8 m wide vanishes with a radius of 0.5 m.
    if (pmesh->npolys == 0) return {};
    // Detour's vertex indices are 16 bits wide. Testing here gives the author a remedy, where
    // dtCreateNavMeshData would only report failure.
    if (pmesh->nverts >= 0xffff) Fail(name, "the mesh has too many vertices for one piece; raise cellSize");

    // Queries select polygons by flag: without these nothing is ever found.
    for (int i = 0; i < pmesh->npolys; ++i) {
        const int area = pmesh->areas[i];
        // The flag is the area's bit in a query mask: id 1 gives 1 and id 16 gives 0x8000, the
        // last bit of the 16-bit flags.
        pmesh->flags[i] =
            area >= 1 && area <= areas::Count ? static_cast<unsigned short>(1u << (area - 1)) : 0;
    }

    dtNavMeshCreateParams params;
    // Zeroing also sets the tile's grid position and its off-mesh link count to 0, which CheckTile
    // demands when a cached tile is read back.
    std::memset(&params, 0, sizeof(params));
    // params only borrows these arrays, so pmesh and dmesh must live until dtCreateNavMeshData
    // returns.
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // These are the settings in metres, not the cell counts used for the voxels.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* navData = nullptr;
    int navDataSize = 0;
    if (!dtCreateNavMeshData(&params, &navData, &navDataSize)) Fail(name, "the mesh data could not be made");
    TileData tile;
    // Detour allocated this buffer, and from here the tile owns it.
    tile.bytes.reset(navData);
    tile.size = navDataSize;
    return tile;
}

std::unique_ptr<MeshData> MakeMesh(const std::string& name, const NavMeshBuildSettings& s, TileData tile) {
    auto data = std::make_unique<MeshData>();
    data->name = name;
    data->settings = s;
    // Reads the tile's header directly, so an empty tile must not get here.
    data->polygonCount = reinterpret_cast<const dtMeshHeader*>(tile.bytes.get())->polyCount;
    data->mesh = dtAllocNavMesh();
    if (data->mesh == nullptr) Fail(name, "out of memory for the mesh");
    // DT_TILE_FREE_DATA hands the buffer to the mesh only if init succeeds. On failure the tile
    // still owns it, which is why release comes after the check: earlier it would leak, and
    // without it the buffer would be freed twice.
    if (dtStatusFailed(data->mesh->init(tile.bytes.get(), tile.size, DT_TILE_FREE_DATA)))
        Fail(name, "the mesh could not be set up");
    static_cast<void>(tile.bytes.release());  // the mesh frees it now
    data->query = dtAllocNavMeshQuery();
    if (data->query == nullptr || dtStatusFailed(data->query->init(data->mesh, QueryNodes)))
        Fail(name, "the mesh's query could not be set up");
    return data;
}

}  // namespace platform::nav::detail
