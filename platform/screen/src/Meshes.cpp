/*
 * Builds the vertices and triangle indices of the unit shapes. Flat shapes are put together from
 * AddFace quads, while round ones are profiles, partly made by Cap, that AddRevolution sweeps
 * around the y axis. Both helpers append to the same MeshData and offset their indices by the
 * vertices already there, so a shape can combine several calls.
 */
#include "Meshes.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace platform::screen::detail {

namespace {

// u and v are half extents, so the quad spans twice their length. Winding does not follow the
// normal: the cube's +x and -x faces use the same u and v, so drawing relies on face culling being
// off.
void AddFace(MeshData& m, glm::vec3 normal, glm::vec3 u, glm::vec3 v, glm::vec3 centre) {
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    m.vertices.push_back({centre - u - v, normal});
    m.vertices.push_back({centre + u - v, normal});
    m.vertices.push_back({centre + u + v, normal});
    m.vertices.push_back({centre - u + v, normal});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        m.indices.push_back(base + i);
}

// A surface of revolution around y: rings of (radius, y, normal) profiles.
struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal;  // (outward, up)
};

void AddRevolution(MeshData& m, const std::vector<ProfilePoint>& profile, int segments) {
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    for (const ProfilePoint& p : profile) {
        // The last vertex repeats the first position to close the ring, so 12 segments make 13
        // vertices.
        for (int s = 0; s <= segments; ++s) {
            const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 out{std::cos(a), 0.0f, std::sin(a)};
            m.vertices.push_back(
                {out * p.radius + glm::vec3(0, p.y, 0),
                 glm::normalize(out * p.normal.x + glm::vec3(0, p.normal.y, 0) + glm::vec3(1e-6f))});
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    // Joins neighbouring rings. With base 0 and stride 13, r 1 and s 2 give a = 15 and b = 28,
    // hence triangles 15, 28, 16 and 16, 28, 29. Writing r + 1 < size avoids unsigned wraparound
    // for an empty profile.
    for (std::uint32_t r = 0; r + 1 < profile.size(); ++r) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t a = base + r * stride + s;
            const std::uint32_t b = a + stride;
            for (std::uint32_t i : {a, b, a + 1, a + 1, b, b + 1})
                m.indices.push_back(i);
        }
    }
}

// Returns steps + 1 points from bottom to top, so a bottom cap followed by a top cap forms one
// rising profile.
std::vector<ProfilePoint> Cap(float radius, float centreY, bool top, int steps) {
    std::vector<ProfilePoint> points;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        // From the pole to the equator (bottom cap) or from the equator to the pole (top).
        const float angle = top ? t * glm::half_pi<float>() : glm::half_pi<float>() * (1.0f - t);
        const float sign = top ? 1.0f : -1.0f;
        points.push_back({radius * std::cos(angle),
                          centreY + sign * radius * std::sin(angle),
                          {std::cos(angle), sign * std::sin(angle)}});
    }
    return points;
}

}  // namespace

MeshData MakeMesh(Shape shape) {
    MeshData m;
    const int segments = 12;
    switch (shape) {
        case Shape::Cube: {
            const float h = 0.5f;
            AddFace(m, {1, 0, 0}, {0, 0, h}, {0, h, 0}, {h, 0, 0});
            AddFace(m, {-1, 0, 0}, {0, 0, h}, {0, h, 0}, {-h, 0, 0});
            AddFace(m, {0, 1, 0}, {h, 0, 0}, {0, 0, h}, {0, h, 0});
            AddFace(m, {0, -1, 0}, {h, 0, 0}, {0, 0, h}, {0, -h, 0});
            AddFace(m, {0, 0, 1}, {h, 0, 0}, {0, h, 0}, {0, 0, h});
            AddFace(m, {0, 0, -1}, {h, 0, 0}, {0, h, 0}, {0, 0, -h});
            break;
        }
        case Shape::Sphere: {
            std::vector<ProfilePoint> p = Cap(0.5f, 0.0f, false, 4);
            std::vector<ProfilePoint> top = Cap(0.5f, 0.0f, true, 4);
            // Skips the top cap's first point, since the equator is already there: 5 + 4 = 9
            // rings.
            p.insert(p.end(), top.begin() + 1, top.end());
            AddRevolution(m, p, segments);
            break;
        }
        case Shape::Capsule: {
            std::vector<ProfilePoint> p = Cap(0.5f, -0.5f, false, 4);
            std::vector<ProfilePoint> top = Cap(0.5f, 0.5f, true, 4);
            // Both equators stay, at y -0.5 and 0.5, and the strip between them forms the straight
            // side. The total height is 2.
            p.insert(p.end(), top.begin(), top.end());
            AddRevolution(m, p, segments);
            break;
        }
        case Shape::Cylinder: {
            // Base, side and lid are separate sweeps so that the rims have their own normals and
            // the edges look sharp.
            AddRevolution(m, {{0.0f, -1.0f, {0, -1}}, {0.5f, -1.0f, {0, -1}}}, segments);
            AddRevolution(m, {{0.5f, -1.0f, {1, 0}}, {0.5f, 1.0f, {1, 0}}}, segments);
            AddRevolution(m, {{0.5f, 1.0f, {0, 1}}, {0.0f, 1.0f, {0, 1}}}, segments);
            break;
        }
        case Shape::Plane:
            // Half extents of 5 make a 10 by 10 square facing up.
            AddFace(m, {0, 1, 0}, {5, 0, 0}, {0, 0, 5}, {0, 0, 0});
            break;
        case Shape::Quad:
            AddFace(m, {0, 0, -1}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, 0});
            break;
    }
    return m;
}

}  // namespace platform::screen::detail
