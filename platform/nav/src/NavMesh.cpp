/*
 * Keeps a list of baked navigation meshes, answers spatial queries over them and moves the
 * registered agents once per frame. Add takes a mesh from the cache folder when it can, otherwise
 * bakes it and hands the encoded tile to a background write. Queries first pick the mesh whose
 * surface lies nearest to the point asked about, then work inside that mesh alone, so no path
 * crosses from one mesh to another. Path queries share scratch buffers held by the mesh, which
 * ties them to the loop's thread. The state shared with running writes is reference counted and
 * can outlive the module.
 */
#include "platform/nav/NavMesh.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <unordered_set>

#include "BakeCache.h"
#include "MeshData.h"
#include "platform/async/Task.h"
#include "platform/async/Worker.h"
#include "platform/core/AtomicFile.h"
#include "platform/engine/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuildError.h"

namespace platform::nav {

namespace {

// Agents move after every behaviour's Update and before the containers' ticks.
constexpr int AgentOrder = (loop::HandlerOrder::Behaviours + loop::HandlerOrder::ContainerTicks) / 2;

// The polygon closest to a queried point, the point on it, and the straight 3D distance between
// the two.
struct Nearest {
    dtPolyRef ref = 0;
    glm::vec3 point{0.0f};
    float distance = 0.0f;
};

// Searches a box of the given half extents around p. Detour reports success with a zero reference
// when the box holds no polygon the filter accepts, so both the status and the reference are
// tested. On false, out is left untouched.
bool FindNearest(const detail::MeshData& data, const dtQueryFilter& filter, const glm::vec3& p,
                 const glm::vec3& halfExtents, Nearest& out) {
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(data.query->findNearestPoly(&p.x, &halfExtents.x, &filter, &ref, nearest)) || ref == 0)
        return false;
    out.ref = ref;
    out.point = glm::vec3(nearest[0], nearest[1], nearest[2]);
    out.distance = glm::distance(out.point, p);
    return true;
}

const glm::vec3 EndpointExtents{NavMesh::EndpointSearchHorizontal, NavMesh::EndpointSearchVertical,
                                NavMesh::EndpointSearchHorizontal};

// Leaves a defined answer for a query that fails later: default fields, with the position at the
// queried point.
void ClearHit(NavMeshHit& hit, const glm::vec3& source) {
    hit = NavMeshHit{};
    hit.position = source;
}

}  // namespace

// What the module and its writes in flight share; touched on the loop's thread only.
struct detail::CacheWrites {
    engine::World* world = nullptr;  // null once the module is gone
    bool writable = true;
    std::unordered_set<std::uint64_t> inFlight;  // one writer per file
};

namespace {

// The parameters are taken by value because the coroutine goes on after its caller has returned.
// Holding the shared pointer keeps the bookkeeping alive even when the module is destroyed during
// the write. The job runs on a worker and touches only its own copies of the path and contents; an
// empty string from it means success.
async::Task<> WriteInBackground(std::shared_ptr<detail::CacheWrites> writes, std::uint64_t key,
                                std::filesystem::path file, std::string contents) {
    std::function<std::string()> job = [file, contents = std::move(contents)] {
        std::string error;
        if (core::WriteFileAtomically(file, contents, error)) error.clear();
        return error;
    };
    async::Task<std::string> writing = async::RunOnWorker(std::move(job));
    const std::string error = co_await writing;
    // Released on failure as well as on success, so a later bake with the same key isn't held back
    // by a finished write.
    writes->inFlight.erase(key);
    // Said once: writes already in flight when the first failed stay quiet.
    if (error.empty() || writes->world == nullptr || !writes->writable) co_return;
    writes->writable = false;
    writes->world->Log().LogWarning("navigation cache: " + error +
                                    "; meshes are baked at every load from now on");
}

}  // namespace

NavMesh::NavMesh(engine::World& world) : _world(&world), _writes(std::make_shared<detail::CacheWrites>()) {
    _writes->world = &world;
    std::fill(std::begin(_areaCosts), std::end(_areaCosts), 1.0f);
    _updateHandle = world.Loop().Add(
        loop::Phase::Update, [this] { MoveAgents(); }, AgentOrder);
}

NavMesh::~NavMesh() {
    // Writes still running see the null after they resume and end without logging to a world that
    // may be gone.
    _writes->world = nullptr;
    _world->Loop().Remove(_updateHandle);
}

// Returns the new mesh's id, or 0 when there is nothing to walk on. Bad input and failed bakes
// leave as NavMeshBuildError before the mesh list changes. A cached tile skips the bake; a missing
// or unusable one falls through to it.
NavMeshId NavMesh::Add(const std::string& name, const NavMeshBuildSettings& settings,
                       const std::vector<glm::vec3>& vertices, const std::vector<int>& indices,
                       const std::vector<int>& triangleAreas) {
    std::unique_ptr<detail::MeshData> data;
    if (detail::CheckBuildInput(name, settings, vertices, indices, triangleAreas)) {
        const bool cached = !_cacheFolder.empty();
        // The key is computed from the settings and the whole geometry, so changing either looks
        // for another file. The surface's name isn't part of it: equal surfaces with different
        // names share one file.
        const std::uint64_t key = cached ? detail::BakeKey(settings, vertices, indices, triangleAreas) : 0;
        if (cached) data = ReadCached(name, settings, key);
        if (!data) {
            detail::TileData tile = detail::BakeTile(name, settings, vertices, indices, triangleAreas);
            // Counts bakes that yield no tile too. Such a result isn't cached, so the same input
            // is baked again next time.
            ++_bakes;
            if (tile.bytes) {
                // Kept before the mesh takes the tile: the mesh writes its links into it.
                if (cached) WriteCached(key, tile);
                data = detail::MakeMesh(name, settings, std::move(tile));
            }
        }
    }
    if (!data) {
        _world->Log().LogWarning("navigation surface '" + name + "' has no walkable area: no mesh was built");
        return 0;
    }
    const NavMeshId id = _nextId++;
    _meshes.push_back(Entry{id, std::move(data)});
    return id;
}

// An empty folder turns the cache off. Setting a folder also allows writing again after an earlier
// failure had stopped it.
void NavMesh::SetCacheFolder(std::filesystem::path folder) {
    _cacheFolder = std::move(folder);
    _writes->writable = true;
}

// Returns null whenever the cache can't supply the mesh, and the caller then bakes. A file that
// exists but can't be used is logged with the reason, while an absent one is passed over silently.
std::unique_ptr<detail::MeshData> NavMesh::ReadCached(const std::string& name,
                                                      const NavMeshBuildSettings& settings,
                                                      std::uint64_t key) {
    const std::filesystem::path file = detail::BakeCacheFile(_cacheFolder, key);
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) return nullptr;  // not baked yet: no news
    std::string contents;
    std::string error;
    std::string problem;
    detail::TileData tile;
    if (!core::ReadWholeFile(file, contents, error)) {
        problem = "cannot be read (" + error + ")";
    } else if (detail::DecodeBakeCache(contents, key, tile, problem)) {
        // Contents can decode well and still be refused by Detour. Catching that here turns it
        // into a warning and a new bake instead of a failed Add.
        try {
            return detail::MakeMesh(name, settings, std::move(tile));
        } catch (const NavMeshBuildError& e) {
            problem = std::string("holds a mesh Detour refuses (") + e.what() + ")";
        }
    }
    _world->Log().LogWarning("navigation cache: " + file.string() + " " + problem + "; the mesh of '" + name +
                             "' is baked anew");
    return nullptr;
}

// Does nothing after a failed write, or while a write with the same key is running: insert reports
// false for a key already in the set. The tile is encoded before this returns, so the caller may
// then give the tile away.
void NavMesh::WriteCached(std::uint64_t key, const detail::TileData& tile) {
    if (!_writes->writable || !_writes->inFlight.insert(key).second) return;
    WriteInBackground(_writes, key, detail::BakeCacheFile(_cacheFolder, key),
                      detail::EncodeBakeCache(key, tile))
        .Forget();
}

// Destroys the mesh, so pointers from FindMesh to it end here. Agents keep the id and look it up
// again before use, which is how they notice the loss. An unknown id changes nothing.
void NavMesh::Remove(NavMeshId id) {
    std::erase_if(_meshes, [id](const Entry& e) { return e.id == id; });
}

int NavMesh::PolygonCount(NavMeshId id) const {
    const detail::MeshData* data = FindMesh(id);
    return data ? data->polygonCount : 0;
}

// The pointer stays good while other meshes are added, since the list owns each mesh through a
// pointer; it ends when this mesh is removed.
detail::MeshData* NavMesh::FindMesh(NavMeshId id) const {
    if (id == 0) return nullptr;
    for (const Entry& e : _meshes)
        if (e.id == id) return e.data.get();
    return nullptr;
}

// Only the low sixteen bits of the mask name areas, so 0x10000 selects nothing and gives 0. With
// surfaces 0.5 and 0.2 away the second wins; on a tie the mesh added first stays.
NavMeshId NavMesh::NearestMesh(const glm::vec3& point, int areaMask) const {
    if (!detail::IsFinite(point) || (areaMask & 0xffff) == 0) return 0;
    dtQueryFilter filter;
    detail::MakeFilter(filter, areaMask, _areaCosts);
    NavMeshId best = 0;
    float bestDistance = 0.0f;
    for (const Entry& e : _meshes) {
        Nearest n;
        if (!FindNearest(*e.data, filter, point, EndpointExtents, n)) continue;
        if (best == 0 || n.distance < bestDistance) {
            best = e.id;
            bestDistance = n.distance;
        }
    }
    return best;
}

// Both ends are snapped to the mesh nearest the source, then a polygon corridor is searched and
// pulled tight into corners. False means no path at all; a path that stops short of the target
// still returns true, with the partial status. The path is emptied first so that a failure can't
// leave corners of an earlier call.
bool NavMesh::CalculatePath(const glm::vec3& source, const glm::vec3& target, int areaMask,
                            NavMeshPath& path) const {
    path.ClearCorners();
    if (!detail::IsFinite(target)) return false;
    if (!detail::IsFinite(source) || (areaMask & 0xffff) == 0) return false;
    dtQueryFilter filter;
    detail::MakeFilter(filter, areaMask, _areaCosts);
    // The mesh under the source, found once: its nearest polygon starts the search.
    detail::MeshData* data = nullptr;
    Nearest start;
    for (const Entry& e : _meshes) {
        Nearest n;
        if (!FindNearest(*e.data, filter, source, EndpointExtents, n)) continue;
        if (data == nullptr || n.distance < start.distance) {
            data = e.data.get();
            start = n;
        }
    }
    if (data == nullptr) return false;
    Nearest end;
    // The target is looked for on the source's mesh only, so a target lying on another mesh beyond
    // the search box gives no path.
    if (!FindNearest(*data, filter, target, EndpointExtents, end)) return false;

    std::vector<dtPolyRef>& polys = data->pathPolys;
    int count = 0;
    const dtStatus status = data->query->findPath(start.ref, end.ref, &start.point.x, &end.point.x, &filter,
                                                  polys.data(), &count, detail::MaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return false;
    glm::vec3 endPoint = end.point;
    // When the target can't be reached, Detour returns the corridor to the polygon it found
    // closest to it, so a last polygon other than the target's marks a partial path. The end point
    // must then move onto that last polygon, because the target lies outside the corridor.
    const bool partial = polys[static_cast<std::size_t>(count - 1)] != end.ref;
    if (partial) {
        float closest[3];
        if (dtStatusFailed(data->query->closestPointOnPoly(polys[static_cast<std::size_t>(count - 1)],
                                                           &end.point.x, closest, nullptr)))
            return false;
        endPoint = glm::vec3(closest[0], closest[1], closest[2]);
    }
    float* straight = data->corners.data();
    int corners = 0;
    if (dtStatusFailed(data->query->findStraightPath(&start.point.x, &endPoint.x, polys.data(), count,
                                                     straight, nullptr, nullptr, &corners, detail::MaxCorners,
                                                     0)) ||
        corners == 0)
        return false;
    path._corners.reserve(static_cast<std::size_t>(corners));
    for (int i = 0; i < corners; ++i) {
        // Corners lie as packed x, y, z triples: corner 2 starts at float 6.
        const std::size_t at = static_cast<std::size_t>(i) * 3;
        path._corners.emplace_back(straight[at], straight[at + 1], straight[at + 2]);
    }
    path._status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

// Finds the closest point over all meshes, within maxDistance of the source. A miss returns false
// with the hit cleared.
bool NavMesh::SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance,
                             int areaMask) const {
    ClearHit(hit, source);
    if (!detail::IsFinite(source) || !std::isfinite(maxDistance) || maxDistance <= 0.0f ||
        (areaMask & 0xffff) == 0)
        return false;
    dtQueryFilter filter;
    detail::MakeFilter(filter, areaMask, _areaCosts);
    const glm::vec3 extents(maxDistance);
    bool found = false;
    for (const Entry& e : _meshes) {
        Nearest n;
        // The search volume is a box, whose corners reach beyond the radius. With maxDistance 2, a
        // point offset by 1.5 on each axis lies inside the box but about 2.6 away, and is refused
        // here.
        if (!FindNearest(*e.data, filter, source, extents, n) || n.distance > maxDistance) continue;
        if (!found || n.distance < hit.distance) {
            found = true;
            hit.hit = true;
            hit.position = n.point;
            hit.distance = n.distance;
            hit.normal = glm::vec3(0.0f, 1.0f, 0.0f);
            hit.mask = detail::PolygonMask(*e.data, n.ref);
        }
    }
    return found;
}

// Snaps the source to its nearest mesh and measures from that snapped point to the closest wall.
// The distance in the hit is therefore the one from the point on the mesh, not from the source
// itself. Areas outside the mask count as walls.
bool NavMesh::FindClosestEdge(const glm::vec3& source, NavMeshHit& hit, int areaMask) const {
    ClearHit(hit, source);
    const detail::MeshData* data = FindMesh(NearestMesh(source, areaMask));
    if (data == nullptr) return false;
    dtQueryFilter filter;
    detail::MakeFilter(filter, areaMask, _areaCosts);
    Nearest start;
    if (!FindNearest(*data, filter, source, EndpointExtents, start)) return false;
    float distance = 0.0f;
    float wall[3];
    float towards[3];
    // The search ends at the nearest wall it meets, so a generous radius costs no more.
    if (dtStatusFailed(data->query->findDistanceToWall(start.ref, &start.point.x, 1.0e4f, &filter, &distance,
                                                       wall, towards)))
        return false;
    const glm::vec3 edgePoint(wall[0], wall[1], wall[2]);
    // The normal points from the wall back to the walkable side, flattened to the horizontal
    // plane. Below a tenth of a millimetre the direction is mostly rounding noise, so the branch
    // below derives it from the polygon.
    glm::vec3 normal(start.point.x - edgePoint.x, 0.0f, start.point.z - edgePoint.z);
    if (glm::length(normal) > 1.0e-4f) {
        normal = glm::normalize(normal);
    } else {
        // On the edge itself the direction to the source says nothing: take the wall segment of
        // the polygon under the point and its side facing the polygon.
        normal = glm::vec3(0.0f);
        // Each segment takes six floats, its two end points. The capacity exceeds the polygon's
        // vertex count because Detour can split a tile border edge into several pieces.
        float segments[DT_VERTS_PER_POLYGON * 6 * 4];
        dtPolyRef neighbours[DT_VERTS_PER_POLYGON * 4];
        int count = 0;
        if (dtStatusSucceed(data->query->getPolyWallSegments(start.ref, &filter, segments, neighbours, &count,
                                                             DT_VERTS_PER_POLYGON * 4))) {
            float best = 0.0f;
            float centre[3] = {0, 0, 0};
            int walls = 0;
            // Averages the end points of all segments, portals included, for a point inside the
            // polygon. The divisor counts end points, two per segment, not segments.
            for (int i = 0; i < count; ++i) {
                const std::size_t at = static_cast<std::size_t>(i) * 6;
                centre[0] += segments[at] + segments[at + 3];
                centre[2] += segments[at + 2] + segments[at + 5];
                walls += 2;
            }
            if (walls > 0) {
                centre[0] /= static_cast<float>(walls);
                centre[2] /= static_cast<float>(walls);
            }
            for (int i = 0; i < count; ++i) {
                if (neighbours[i] != 0) continue;  // a portal to another polygon, not a wall
                const std::size_t at = static_cast<std::size_t>(i) * 6;
                const float* a = &segments[at];
                const float* b = &segments[at + 3];
                float t = 0.0f;
                const float d = dtDistancePtSegSqr2D(wall, a, b, t);
                // Turns the segment a quarter turn in the xz plane and flips it if it faces away
                // from the centre. A wall from (0, 0) to (2, 0) gives (0, 1) in x and z; with the
                // centre at z = -1 the dot product is negative and it becomes (0, -1). A segment
                // of no length is skipped, as it can't be normalized.
                glm::vec3 n(-(b[2] - a[2]), 0.0f, b[0] - a[0]);
                if (glm::length(n) <= 0.0f) continue;
                n = glm::normalize(n);
                const glm::vec3 toCentre(centre[0] - wall[0], 0.0f, centre[2] - wall[2]);
                if (glm::dot(n, toCentre) < 0.0f) n = -n;
                if (normal == glm::vec3(0.0f) || d < best) {
                    best = d;
                    normal = n;
                }
            }
        }
    }
    // Still a hit when no wall segment gave a direction; the normal is then zero, so callers can't
    // count on unit length.
    hit.hit = true;
    hit.position = edgePoint;
    hit.distance = distance;
    hit.normal = normal;
    hit.mask = detail::PolygonMask(*data, start.ref);
    return true;
}

// Costs below 1 are refused because Detour's search estimates the rest of a path by straight
// distance; cheaper ground would make that estimate too high and could hide the cheapest path.
// Both checks come before the store, so a throw changes nothing.
void NavMesh::SetAreaCost(int area, float cost) {
    if (area < 0 || area >= areas::Count) throw std::invalid_argument("area must be between 0 and 15");
    if (!std::isfinite(cost) || cost < 1.0f)
        throw std::invalid_argument("an area cost must be a finite number of 1 or more");
    _areaCosts[area] = cost;
}

float NavMesh::GetAreaCost(int area) const {
    if (area < 0 || area >= areas::Count) throw std::invalid_argument("area must be between 0 and 15");
    return _areaCosts[area];
}

// Adding an agent twice keeps one entry, so it isn't stepped twice in a frame.
void NavMesh::AddAgent(NavMeshAgent& agent) {
    if (std::find(_agents.begin(), _agents.end(), &agent) != _agents.end()) return;
    _agents.push_back(&agent);
}

void NavMesh::RemoveAgent(NavMeshAgent& agent) {
    auto it = std::find(_agents.begin(), _agents.end(), &agent);
    if (it == _agents.end()) return;
    // During the walk the slot is only blanked: erasing would shift later agents down and the loop
    // would skip one. MoveAgents drops the blanks afterwards.
    if (_movingAgents) {
        *it = nullptr;
        ++_removedAgents;
    } else {
        _agents.erase(it);
    }
}

void NavMesh::MoveAgents() {
    const float dt = _world->Loop().DeltaTime();
    _movingAgents = true;
    // Agents enabled during the walk wait for the next frame.
    const std::size_t count = _agents.size();
    // Goes by index because an agent added from within a step can make the vector reallocate,
    // which would invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        NavMeshAgent* agent = _agents[i];
        if (agent == nullptr) continue;
        // One agent's exception is reported and the others still move; the cleanup after the loop
        // is reached as well.
        try {
            agent->Step(dt);
        } catch (...) {
            _world->ReportCallbackError(agent, "NavMeshAgent move");
        }
    }
    _movingAgents = false;
    if (_removedAgents > 0) {
        std::erase(_agents, nullptr);
        _removedAgents = 0;
    }
}

}  // namespace platform::nav
