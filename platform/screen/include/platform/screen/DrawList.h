#pragma once

// DrawList: what one frame shows, read from the world and kept apart from OpenGL, so that the
// game's side of a drawn frame can be measured and checked without a display.

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/screen/GlyphAtlas.h"

namespace platform::engine {
class Component;
class World;
class Transform;
}  // namespace platform::engine
namespace platform::physics {
class Collider;
}

namespace platform::screen {

enum class Shape : std::uint8_t { Cube, Sphere, Capsule, Cylinder, Plane, Quad };
inline constexpr int ShapeCount = 6;

struct MeshInstance {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
};

struct LineVertex {
    glm::vec3 position{0.0f};
    glm::vec4 color{1.0f};
};

struct DirectionalLight {
    glm::vec3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels, unit length
    glm::vec3 color{1.0f};                   // colour times intensity
};

// The main camera (render::Camera::Main) gives the pose and the lens that its camera
// brain wrote in LateUpdate (the live virtual camera, or the blend between two). Every enabled
// renderer on an active object whose layer the camera's culling mask holds is one instance of a
// shape: the shape of the collider (or character controller) on its object or the nearest one above
// it, sized by the collider and placed by that object's transform (scale included); a renderer with
// no collider above it is a unit cube on its own transform. Solid colliders that no renderer shows
// (the ground, walls; never a character controller, which is the player's own body) are drawn in
// StaticColor. The colour is the first material's main colour; a material whose main colour was
// never set shows white, the base colour of a lit surface. Instances are grouped by shape, opaque
// and blended apart, so the number of draws does not grow with the number of objects.
// Line renderers are line strips, particles camera-facing squares (ParticleSize) where their speed
// carries them along the emitter's forward axis, in the colour of a renderer on the emitter (white
// without one).
//
// The light is the render settings' ambient light (times its intensity), up to MaxLights enabled
// directional lights, the fog, and the sky: the sky material's main colour (a day blue when it has
// none), darkened by its main texture's horizontal offset (the time of day the weather sets: 1 at
// noon) and seen through the fog.
struct SceneDraw {
    static constexpr int MaxLights = 4;

    bool hasCamera = false;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 eye{0.0f};
    glm::vec3 sky{0.0f};
    glm::vec3 ambient{1.0f};
    std::vector<DirectionalLight> lights;
    bool fog = false;
    int fogMode = 3;  // render::FogMode
    glm::vec3 fogColor{0.5f};
    float fogDensity = 0.0f;  // per world unit
    float fogStart = 0.0f;    // world units
    float fogEnd = 300.0f;    // world units

    // Per shape: opaque instances, then blended ones.
    std::array<std::vector<MeshInstance>, ShapeCount> opaque;
    std::array<std::vector<MeshInstance>, ShapeCount> blended;
    std::vector<LineVertex> lines;      // pairs: GL_LINES
    std::vector<LineVertex> particles;  // triangles
};

struct UiVertex {
    glm::vec2 position{0.0f};  // screen pixels, origin bottom left
    glm::vec2 uv{0.0f};        // into the glyph atlas; the atlas's white texel for plain colour
    glm::vec4 color{1.0f};
};

// A run of triangles drawn under one clip rectangle.
struct UiBatch {
    bool clipped = false;
    glm::ivec4 clip{0};  // x, y, width, height in canvas units, origin bottom left
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

// Root canvases in draw order (CanvasSystem), each tree depth first in sibling
// order, inactive subtrees skipped: images as quads of their displayed colour on their four world
// corners (a sprite, which carries no pixels, adds the first letter of its name); filled images cut
// to their fill amount (horizontal and vertical fills; radial fills show whole); texts glyph by
// glyph from a GlyphSource, line by line as the Text's own layout breaks them, each line placed by
// the text's alignment; masks (and scroll rects) clip what lies below them to their rectangle.
// Canvas units are the canvases' screen size (CanvasSystem) spread over the drawable, origin at the
// bottom left.
struct CanvasDraw {
    std::vector<UiVertex> vertices;  // triangles
    std::vector<UiBatch> batches;
};

struct FrameDraw {
    glm::ivec2 size{0};          // pixels
    glm::vec2 canvasSize{0.0f};  // the canvases' screen size: canvas units across the drawable
    SceneDraw scene;
    CanvasDraw canvas;
    void Clear();
};

// Cost: one walk over the renderers, colliders and canvases; no allocation once the lists have
// grown to a frame's size. Loop thread only.
class DrawListBuilder {
public:
    static constexpr glm::vec4 StaticColor{0.55f, 0.55f, 0.5f, 1.0f};
    // Particles carry no size: each is a square this many world units across (times the
    // emitter's scale).
    static constexpr float ParticleSize = 0.15f;

    // Reads the world into `out` (cleared first) for a drawable of `size` pixels.
    void Build(engine::World& world, glm::ivec2 size, GlyphSource& glyphs, FrameDraw& out);

private:
    void BuildScene(engine::World& world, glm::ivec2 size, SceneDraw& out);
    void BuildCanvases(engine::World& world, glm::ivec2 size, GlyphSource& glyphs, CanvasDraw& out);
    void WalkUi(engine::Transform& t, GlyphSource& glyphs, CanvasDraw& out, int depth);

    // What each component is to the drawing, found once per component (by its address and
    // instance id, so a new component at a freed address is looked at again).
    enum class Kind : std::uint8_t { Other, Renderer, Collider, Light, Line, Particles };
    struct Known {
        int id = 0;
        Kind kind = Kind::Other;
    };
    Kind KindOf(engine::Component& component);
    std::unordered_map<const engine::Component*, Known> _kinds;
    std::array<std::vector<engine::Component*>, 6> _byKind;
    std::unordered_set<const physics::Collider*> _shown;     // colliders a renderer takes its shape from
    std::unordered_map<std::uint64_t, Glyph> _scaledGlyphs;  // this frame's, see BuildCanvases

    struct Clip {
        bool on = false;
        glm::vec4 rect{0.0f};  // min x, min y, max x, max y
    };
    std::vector<Clip> _clips;
};

}  // namespace platform::screen
