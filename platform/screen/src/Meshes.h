#pragma once

// The unit meshes of the shapes (see DrawList.h): positions and normals, indexed triangles.

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/screen/DrawList.h"

namespace platform::screen::detail {

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

MeshData MakeMesh(Shape shape);

}  // namespace platform::screen::detail
