/*
 * Empties a path and measures it along its corners; clearing also marks the status invalid.
 */
#include "platform/nav/NavMeshPath.h"

namespace platform::nav {

void NavMeshPath::ClearCorners() {
    _corners.clear();
    _status = NavMeshPathStatus::PathInvalid;
}

// Starts at the second corner, so an empty or one-corner path gives 0.
float NavMeshPath::Length() const {
    float total = 0.0f;
    for (std::size_t i = 1; i < _corners.size(); ++i)
        total += glm::distance(_corners[i - 1], _corners[i]);
    return total;
}

}  // namespace platform::nav
