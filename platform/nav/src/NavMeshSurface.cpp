/*
 * Turns the authored boxes and triangle meshes of a surface into one world-space triangle list and
 * hands it to the world's NavMesh module. Build gathers every piece into a local Soup, checking
 * each on the way, then adds the result and drops the mesh it replaces. The id kept in _meshId
 * ties the component to its data in the module: Build overwrites it, and RemoveData, which
 * OnDestroy calls, gives it up. Field codecs at the top let the box, triangle and settings records
 * be registered as component fields.
 */
#include "platform/nav/NavMeshSurface.h"

#include <array>

#include "platform/engine/ComponentFields.h"
#include "platform/engine/World.h"
#include "platform/nav/NavMeshBuildError.h"

namespace platform::engine {
// The codecs specialise an engine template, so they sit in its namespace, and they come before
// RegisterComponent, which registers fields of these types.
template <>
struct FieldCodec<nav::NavBox> {
    static void Describe(RecordFields<nav::NavBox>& f) {
        f.Field("center", &nav::NavBox::center)
            .Field("size", &nav::NavBox::size)
            .Field("rotation", &nav::NavBox::rotation)
            .Field("area", &nav::NavBox::area);
    }
};
template <>
struct FieldCodec<nav::NavTriangles> {
    static void Describe(RecordFields<nav::NavTriangles>& f) {
        f.Field("vertices", &nav::NavTriangles::vertices)
            .Field("indices", &nav::NavTriangles::indices)
            .Field("area", &nav::NavTriangles::area);
    }
};
template <>
struct FieldCodec<nav::NavMeshBuildSettings> {
    static void Describe(RecordFields<nav::NavMeshBuildSettings>& f) {
        f.Field("agentRadius", &nav::NavMeshBuildSettings::agentRadius)
            .Field("agentHeight", &nav::NavMeshBuildSettings::agentHeight)
            .Field("agentMaxClimb", &nav::NavMeshBuildSettings::agentMaxClimb)
            .Field("agentMaxSlope", &nav::NavMeshBuildSettings::agentMaxSlope)
            .Field("cellSize", &nav::NavMeshBuildSettings::cellSize);
    }
};
}  // namespace platform::engine

namespace platform::nav {

namespace {

// Geometry shared by all pieces of one build. Each triangle has three entries in indices and one
// in areas, so both must grow together.
struct Soup {
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;
    std::vector<int> areas;
};

// Adds a four-cornered face as two triangles wound so that their normal points along outward. The
// corners must run in order around the face, because the split is along the diagonal from corner 0
// to corner 2.
void AddQuad(Soup& soup, const std::array<glm::vec3, 4>& q, const glm::vec3& outward, int area) {
    // Taken before the insert, so it is the index of the first new corner: with 24 vertices
    // present, the first unflipped triangle becomes 24, 25, 26.
    const int base = static_cast<int>(soup.vertices.size());
    soup.vertices.insert(soup.vertices.end(), q.begin(), q.end());
    // A mirroring transform reverses the winding. Swapping the last two corners of each triangle
    // then gives 0, 2, 1 and 0, 3, 2, which turns the normal round.
    const bool flip = glm::dot(glm::cross(q[1] - q[0], q[2] - q[0]), outward) < 0.0f;
    const int tris[6] = {0, 1, 2, 0, 2, 3};
    for (std::size_t t = 0; t < 2; ++t) {
        const int a = tris[t * 3];
        const int b = flip ? tris[t * 3 + 2] : tris[t * 3 + 1];
        const int c = flip ? tris[t * 3 + 1] : tris[t * 3 + 2];
        soup.indices.insert(soup.indices.end(), {base + a, base + b, base + c});
        soup.areas.push_back(area);
    }
}

// Appends 24 vertices and 12 triangles: the faces share no corners. The index serves only to name
// the box in the error.
void AddBox(Soup& soup, const NavBox& box, const glm::mat4& toWorld, const std::string& name,
            std::size_t index) {
    const glm::vec3 h = box.size * 0.5f;
    // Written as a negated test so that NaN fails too, since NaN compares false with everything;
    // the sum catches an infinite axis.
    if (!(h.x > 0.0f && h.y > 0.0f && h.z > 0.0f) || !std::isfinite(h.x + h.y + h.z))
        throw NavMeshBuildError("surface '" + name + "': box " + std::to_string(index) +
                                " needs a finite size above 0 on every axis");
    const glm::quat r = glm::normalize(box.rotation);
    // The signs pick a corner: size (2, 4, 6) with signs (1, 1, -1) gives the offset (1, 2, -3),
    // which is rotated about the box's centre and only then taken to world space.
    auto corner = [&](float sx, float sy, float sz) {
        const glm::vec3 local = box.center + r * glm::vec3(sx * h.x, sy * h.y, sz * h.z);
        return glm::vec3(toWorld * glm::vec4(local, 1.0f));
    };
    const glm::vec3 centre = glm::vec3(toWorld * glm::vec4(box.center, 1.0f));
    // Each face: four corners in order around it; outward is judged against the box's centre.
    const float faces[6][4][3] = {
        {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}},      // top
        {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}},  // bottom
        {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}},  // -x
        {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}},      // +x
        {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}},  // -z
        {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},      // +z
    };
    for (const auto& f : faces) {
        std::array<glm::vec3, 4> q;
        glm::vec3 mid(0.0f);
        for (int i = 0; i < 4; ++i) {
            q[static_cast<std::size_t>(i)] = corner(f[i][0], f[i][1], f[i][2]);
            // Averages the four corners. The step from the box's centre to this point leaves
            // through the face, whatever the transform did to the axes.
            mid += q[static_cast<std::size_t>(i)] * 0.25f;
        }
        AddQuad(soup, q, mid - centre, box.area);
    }
}

}  // namespace

NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::Awake() {
    if (buildOnAwake) Build();
}

// The mesh lives in the module, not in this component, so it has to be withdrawn here; the
// destructor does not do it.
void NavMeshSurface::OnDestroy() {
    RemoveData();
}

// Can be called again after the pieces or settings change. A bad piece throws before the module is
// touched, and the half-filled soup is simply discarded.
void NavMeshSurface::Build() {
    const std::string& name = GetGameObject().Name();
    const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    Soup soup;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        AddBox(soup, boxes[i], toWorld, name, i);
    for (std::size_t m = 0; m < meshes.size(); ++m) {
        const NavTriangles& piece = meshes[m];
        const std::string which = "surface '" + name + "': mesh " + std::to_string(m);
        if (piece.indices.size() % 3 != 0)
            throw NavMeshBuildError(which + " has " + std::to_string(piece.indices.size()) +
                                    " indices, not a multiple of three");
        // Piece indices count from 0 within their own mesh; after one box, index 2 becomes 26.
        const int base = static_cast<int>(soup.vertices.size());
        for (const glm::vec3& v : piece.vertices)
            soup.vertices.push_back(glm::vec3(toWorld * glm::vec4(v, 1.0f)));
        for (int i : piece.indices) {
            // Checked against this piece's own vertices before the shift, because a wrong index
            // could otherwise land on a vertex of another piece unnoticed.
            if (i < 0 || static_cast<std::size_t>(i) >= piece.vertices.size())
                throw NavMeshBuildError(which + ": index " + std::to_string(i) + " is outside its " +
                                        std::to_string(piece.vertices.size()) + " vertices");
            soup.indices.push_back(base + i);
        }
        soup.areas.insert(soup.areas.end(), piece.indices.size() / 3, piece.area);
    }
    NavMesh& nav = GetWorld().Module<NavMesh>();
    // Built first: a failure leaves the previous mesh in place.
    const NavMeshId next = nav.Add(name, settings, soup.vertices, soup.indices, soup.areas);
    nav.Remove(_meshId);
    _meshId = next;
}

// An id of 0 means no mesh is held, so repeated calls do nothing. The id is cleared even when the
// world has no NavMesh module to remove from.
void NavMeshSurface::RemoveData() {
    if (_meshId == 0) return;
    if (NavMesh* nav = GetWorld().FindModule<NavMesh>()) nav->Remove(_meshId);
    _meshId = 0;
}

void NavMeshSurface::RegisterComponent(engine::ComponentRegistry& registry) {
    registry.Register<NavMeshSurface>("NavMeshSurface")
        .Field("boxes", &NavMeshSurface::boxes)
        .Field("meshes", &NavMeshSurface::meshes)
        .Field("settings", &NavMeshSurface::settings)
        .Field("buildOnAwake", &NavMeshSurface::buildOnAwake);
}

}  // namespace platform::nav
