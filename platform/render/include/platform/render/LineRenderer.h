#pragma once

// LineRenderer: a line through a list of points (the path-to-goal line), with a width and a
// colour that run from the first point to the last. Points are world positions when
// useWorldSpace, else positions in the object's own space. A disabled renderer shows nothing.

#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/render/Color.h"

namespace platform::render {

class LineRenderer final : public engine::Behaviour {
public:
    bool useWorldSpace = true;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = White;
    Color endColor = White;

    int PositionCount() const { return static_cast<int>(_positions.size()); }
    // New points are at the origin; a negative count is refused (std::invalid_argument).
    void SetPositionCount(int count);
    // Throws std::out_of_range for an index outside 0..PositionCount()-1.
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    // Replaces every point (the count follows the list).
    void SetPositions(std::vector<glm::vec3> positions) { _positions = std::move(positions); }
    const std::vector<glm::vec3>& Positions() const { return _positions; }

    static void DescribeFields(auto& f) {
        f.Field("useWorldSpace", &LineRenderer::useWorldSpace)
            .Field("startWidth", &LineRenderer::startWidth)
            .Field("endWidth", &LineRenderer::endWidth)
            .Field("startColor", &LineRenderer::startColor)
            .Field("endColor", &LineRenderer::endColor)
            .Field("positions", &LineRenderer::_positions);
    }

private:
    std::vector<glm::vec3> _positions;
};

}  // namespace platform::render
