#pragma once

// Draws a FrameDraw with OpenGL 3.3 core: the sky as the clear colour, the shapes instanced (one
// draw per shape, opaque then blended), lines and particles in one draw each, then the canvases
// in their batches (one draw per clip). Needs a current context; owns its GL objects.

#include <array>
#include <cstdint>

#include "platform/screen/DrawList.h"

namespace platform::screen {
class GlyphAtlas;
}

namespace platform::screen::detail {

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Answers the number of draw calls issued.
    int Draw(const FrameDraw& frame, GlyphAtlas& atlas);

private:
    struct Mesh {
        unsigned vao = 0;
        unsigned vbo = 0;
        unsigned ebo = 0;
        int indexCount = 0;
    };
    void UploadAtlas(GlyphAtlas& atlas);
    int DrawScene(const SceneDraw& scene);
    int DrawCanvas(const CanvasDraw& canvas, glm::ivec2 size, glm::vec2 canvasSize);

    unsigned _meshProgram = 0;
    unsigned _colorProgram = 0;
    unsigned _uiProgram = 0;
    std::array<Mesh, ShapeCount> _meshes{};
    unsigned _instanceBuffer = 0;
    unsigned _lineVao = 0;
    unsigned _lineBuffer = 0;
    unsigned _uiVao = 0;
    unsigned _uiBuffer = 0;
    unsigned _atlasTexture = 0;
};

}  // namespace platform::screen::detail
