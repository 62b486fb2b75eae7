#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/nav/NavMeshTypes.h"

namespace platform::nav {

// The result of a path query: the corner points from the start to the end, both included, and
// how far the path gets. Reuse one object for repeated queries: its corner storage is kept.
class NavMeshPath {
public:
    NavMeshPath() = default;

    const std::vector<glm::vec3>& Corners() const { return _corners; }
    NavMeshPathStatus Status() const { return _status; }
    // No corners, status PathInvalid.
    void ClearCorners();
    // The length of the polyline through the corners (0 with fewer than two).
    float Length() const;

private:
    friend class NavMesh;
    friend class NavMeshAgent;
    std::vector<glm::vec3> _corners;
    NavMeshPathStatus _status = NavMeshPathStatus::PathInvalid;
};

}  // namespace platform::nav
