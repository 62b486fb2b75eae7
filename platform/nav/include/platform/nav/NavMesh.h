#pragma once

// NavMesh: the world's navigation meshes and the queries over them; one per world, reached as
// world.Module<nav::NavMesh>().

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/MainLoop.h"
#include "platform/nav/NavMeshPath.h"
#include "platform/nav/NavMeshTypes.h"

namespace platform::engine {
class World;
}

namespace platform::nav {

class NavMeshAgent;

namespace detail {
struct MeshData;
struct TileData;
struct CacheWrites;
}  // namespace detail

// Names one mesh added to the module; 0 is never a mesh.
using NavMeshId = std::uint32_t;

// Every enabled NavMeshAgent of the world moves once per frame, in the Update phase after
// every behaviour's Update (and before the DI containers' ticks), in the order the agents were
// enabled, by the frame's scaled delta time: a behaviour that sets a destination in its Update sees
// the agent take its first step in the same frame, and nothing moves while the time scale is 0.
// Loop thread only.
class NavMesh {
public:
    explicit NavMesh(engine::World& world);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Path end points and agents are found on the mesh within this many metres horizontally and
    // vertically of the point given.
    static constexpr float EndpointSearchHorizontal = 1.0f;
    static constexpr float EndpointSearchVertical = 2.0f;

    // ---- meshes
    // Builds a mesh from world-space triangles (three indices per triangle, one area per
    // triangle) and adds it; `name` is the source's name for messages. Throws NavMeshBuildError for
    // bad settings or geometry. Geometry with no walkable area adds no mesh and answers 0 (a
    // warning goes to the engine log).
    //
    // Each NavMeshSurface builds one mesh from its geometry and adds it here; several meshes
    // may coexist (they do not connect to each other). A query looks at every mesh and answers from
    // the one whose polygon lies nearest its source point.
    NavMeshId Add(const std::string& name, const NavMeshBuildSettings& settings,
                  const std::vector<glm::vec3>& vertices, const std::vector<int>& indices,
                  const std::vector<int>& triangleAreas);
    // Baking is most of the cost of a level's load, so with a cache folder each bake is kept there
    // in a file named by a hash of exactly what the bake reads (the triangles, their areas, the
    // settings, and the layout version of the file), and a later Add of the same input reads the
    // file instead: the same mesh, answering every query as the bake would. Changed geometry or
    // settings miss the file and bake anew. A file that cannot be used (cut short, damaged,
    // foreign, of another version) is reported in the engine log and baked anew, the new file
    // replacing it; a folder that cannot be written is reported once, and meshes are baked at every
    // Add from then on. No cache folder (the default): every Add bakes.
    // The file is written on a worker (Add does not wait for the disk); the report of a failed
    // write comes in a later frame's Continuations. A file appears complete or not at all.
    void SetCacheFolder(std::filesystem::path folder);
    const std::filesystem::path& CacheFolder() const { return _cacheFolder; }
    // How many meshes were baked (the Adds that did not read their mesh from the cache).
    std::size_t BakeCount() const { return _bakes; }

    // Removes a mesh (no effect for an unknown id). Agents on it lose their path and are off the
    // mesh until a mesh is found under them again.
    void Remove(NavMeshId id);
    std::size_t MeshCount() const { return _meshes.size(); }
    // The number of polygons of a mesh (0 for an unknown id).
    int PolygonCount(NavMeshId id) const;

    // ---- queries
    // A path from source to target over the areas of areaMask. Answers whether a path was found
    // (complete or partial); `path` gets the corners and status (PathInvalid and no corners when
    // either point is farther from the mesh than the endpoint search).
    //
    // Bit i of an area mask admits area i (see NavMeshTypes.h); AllAreas admits every area.
    // Bad input (a non-finite point or distance, a mask admitting no area) finds nothing; no query
    // throws.
    // Cost: SamplePosition and FindClosestEdge look at the polygons near the point; CalculatePath is an
    // A* search over the mesh's polygons (up to 4096 of them on one path; a longer one ends as partial).
    bool CalculatePath(const glm::vec3& source, const glm::vec3& target, int areaMask,
                       NavMeshPath& path) const;
    // The nearest mesh point within maxDistance (a sphere) of source, on the areas of areaMask.
    bool SamplePosition(const glm::vec3& source, NavMeshHit& hit, float maxDistance, int areaMask) const;
    // The mesh boundary edge nearest to source (which must lie within the endpoint search of the
    // mesh): position on the edge, distance to it, and the edge's normal, horizontal, pointing from
    // the edge into the walkable area (towards source when source is off the edge).
    bool FindClosestEdge(const glm::vec3& source, NavMeshHit& hit, int areaMask) const;

    // Travel cost per metre of an area (default 1 for every area); paths prefer cheap areas.
    // Values below 1, non-finite ones and unknown areas are refused (std::invalid_argument).
    void SetAreaCost(int area, float cost);
    float GetAreaCost(int area) const;

    // ---- engine use
    // The built data of a mesh (nullptr for an unknown id), for agents and benchmarks.
    detail::MeshData* FindMesh(NavMeshId id) const;
    // The mesh whose polygon is nearest to `point` within the endpoint search (0 when none).
    NavMeshId NearestMesh(const glm::vec3& point, int areaMask) const;
    const float* AreaCosts() const { return _areaCosts; }
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    std::size_t AgentCount() const { return _agents.size() - _removedAgents; }
    engine::World& GetWorld() const { return *_world; }

private:
    struct Entry {
        NavMeshId id;
        std::unique_ptr<detail::MeshData> data;
    };
    void MoveAgents();
    std::unique_ptr<detail::MeshData> ReadCached(const std::string& name,
                                                 const NavMeshBuildSettings& settings, std::uint64_t key);
    void WriteCached(std::uint64_t key, const detail::TileData& tile);

    engine::World* _world;
    std::vector<Entry> _meshes;
    NavMeshId _nextId = 1;
    float _areaCosts[areas::Count];
    std::vector<NavMeshAgent*> _agents;  // enable order; removed ones are nullptr until compacted
    std::size_t _removedAgents = 0;
    bool _movingAgents = false;
    loop::PhaseHandle _updateHandle;
    std::filesystem::path _cacheFolder;
    std::shared_ptr<detail::CacheWrites> _writes;  // shared with the writes in flight
    std::size_t _bakes = 0;
};

}  // namespace platform::nav
