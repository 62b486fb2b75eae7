#pragma once

// NavMeshSurface: the walkable geometry of a level, authored as boxes and triangle lists in the
// object's local space, and the settings that turn it into a navigation mesh.

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshTypes.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace platform::nav {

class NavMeshSurface final : public engine::Behaviour {
public:
    NavMeshSurface() = default;
    ~NavMeshSurface() override;

    // ---- authored
    std::vector<NavBox> boxes;
    std::vector<NavTriangles> meshes;
    NavMeshBuildSettings settings;
    bool buildOnAwake = true;

    void Awake() override;
    void OnDestroy() override;

    // Builds the mesh from the authored geometry; throws NavMeshBuildError (see below).
    //
    // With buildOnAwake (the default) the mesh is built in Awake, so a scene's mesh exists once
    // its objects have woken, before any Start; Build() (re)builds it at any time from the current
    // geometry and the object's current world pose. The mesh is removed when the component is
    // destroyed. A build that fails throws NavMeshBuildError and leaves the previous mesh in place:
    // bad settings (see NavMeshBuildSettings), a box without a positive finite size, indices that are
    // not whole triangles or name no vertex, areas outside 0..15, non-finite vertices, geometry more
    // than 100 km from the origin, or a grid too fine for its bounds. Geometry with nothing walkable
    // builds no mesh (MeshId() 0) and says so in the engine log.
    // Cost: a build voxelises the geometry's bounds at cellSize (a 100 m square level at the default
    // cell is about 360 000 cells, some tens of milliseconds); do it at load, not per frame. Where
    // the world's NavMesh has a cache folder, a build of geometry and settings baked before reads
    // that bake instead (see NavMesh::SetCacheFolder).
    void Build();
    // Takes the mesh away (queries stop finding it).
    void RemoveData();
    // The built mesh (0 before a build, after RemoveData, or when nothing was walkable).
    NavMeshId MeshId() const { return _meshId; }

    // Registers the type "NavMeshSurface" with its fields boxes, meshes, settings, buildOnAwake.
    static void RegisterComponent(engine::ComponentRegistry& registry);

private:
    NavMeshId _meshId = 0;
};

}  // namespace platform::nav
