#pragma once

// MeshRenderer: the renderer of a static mesh (see Renderer). `mesh` names the mesh it draws when
// that is one of the primitives (cube, sphere, capsule, cylinder, plane, quad, in any letter case),
// at unit size on the renderer's own transform; empty (or any other name) leaves the shape to the
// collider the renderer stands on.

#include <string>

#include "platform/render/Renderer.h"

namespace platform::render {

class MeshRenderer final : public Renderer {
public:
    std::string mesh;
};

}  // namespace platform::render
