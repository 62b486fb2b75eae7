#pragma once

// Small levels for the navigation tests, built in code on a TestWorld.

#include "engine_testkit/TestWorld.h"
#include "platform/nav/NavMeshSurface.h"

namespace platform::nav::testing {

// A 20 x 20 m floor with its top at y = 0, centred on the origin.
inline NavBox Floor(int area = areas::Walkable) {
    return NavBox{{0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}, {1.0f, 0.0f, 0.0f, 0.0f}, area};
}

// A 3 m high wall along z at x = 0 from z = -10 to z = 5: the way from x < 0 to x > 0 goes round
// its end, through the gap at z > 5.
inline NavBox Wall() {
    return NavBox{{0.0f, 1.5f, -2.5f}, {1.0f, 3.0f, 15.0f}, {1.0f, 0.0f, 0.0f, 0.0f}, areas::Walkable};
}

// A flat not-walkable strip across the whole floor at z in (-1, 1), level with the floor.
inline NavBox Strip() {
    return NavBox{{0.0f, -0.25f, 0.0f}, {22.0f, 0.5f, 2.0f}, {1.0f, 0.0f, 0.0f, 0.0f}, areas::NotWalkable};
}

inline NavMeshSurface& AddSurface(engine::testing::TestWorld& w, std::vector<NavBox> boxes,
                                  const std::string& name = "Level") {
    auto& go = w.Create(name);
    go.SetActive(false);
    auto& surface = go.AddComponent<NavMeshSurface>();
    surface.boxes = std::move(boxes);
    go.SetActive(true);  // wakes: the mesh is built
    return surface;
}

}  // namespace platform::nav::testing
