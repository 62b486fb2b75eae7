#pragma once

// BossPathController: the dungeon boss's patrol path. At start it moves its object to height 0
// (keeping x and z) and turns the knots of its spline container's first spline into world points,
// in knot order. Main thread only.

#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/SplineContainer.h"

namespace ZQ::Scripts::Root::DungeonStuff {

class BossPathController final : public platform::engine::Behaviour {
public:
    std::vector<glm::vec3> pathNodes;                                       // world points, filled at start
    platform::engine::ObjectRef<platform::render::SplineContainer> spline;  // its own, at start

    void Start() override;
    // Rebuilds pathNodes from the first spline; empty without a spline.
    void GetNodes();
};

}  // namespace ZQ::Scripts::Root::DungeonStuff
