/*
 * Turns a frame's lists into OpenGL calls through three shader programs: lit instanced shapes,
 * plain coloured world geometry, and textured canvas triangles. The constructor compiles the
 * programs and records the vertex layouts in vertex array objects, so drawing only refills
 * buffers, binds an array and issues the call. Draw clears, runs DrawScene when there is a camera,
 * copies changed glyph rows to the atlas texture, and then runs DrawCanvas over the result. GL
 * state such as the depth mask, blending and scissor carries over between these steps, so their
 * order and the resets at their ends matter.
 */
#include "GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>

#include "Meshes.h"
#include "platform/screen/GlyphAtlas.h"

namespace platform::screen::detail {

namespace {

// A mat4 attribute takes four locations, so aModel fills 2 to 5 and the colour comes at 6. For a
// model that scales x by 2, the normal direction (1, 1, 0) is divided by (4, 1, 1) and then
// multiplied by the model, giving (0.5, 1, 0), which is still perpendicular to the stretched
// surface. The max keeps a zero scale from dividing by zero.
const char* MeshVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // The models are rotations times scales: their inverse transpose is the model over the
    // squared scales, far cheaper than an inverse for each vertex.
    mat3 m = mat3(aModel);
    vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vNormal = m * (aNormal / max(scale2, vec3(1e-12)));
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// Light directions point away from the light, hence the minus in the dot product. The fog factor f
// is the share of its own colour the surface keeps: mode 1 is linear, mode 2 exponential, and
// other values squared exponential. With start 10 and end 50, a point 20 away gets (50 - 20) / 40
// = 0.75, so a quarter of its colour is fog.
const char* MeshFragmentShader = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec3 uLightDirection[4];
uniform vec3 uLightColor[4];
uniform vec3 uEye;
uniform int uFog;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogValues;  // density, start, end
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    // Faces are not culled (the world's handedness is not OpenGL's): light the side that is seen.
    if (dot(n, uEye - vWorld) < 0.0) n = -n;
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) light += uLightColor[i] * max(dot(n, -uLightDirection[i]), 0.0);
    vec3 c = vColor.rgb * light;
    if (uFog != 0) {
        float d = length(vWorld - uEye);
        float f;
        if (uFogMode == 1) f = clamp((uFogValues.z - d) / max(uFogValues.z - uFogValues.y, 1e-4), 0.0, 1.0);
        else if (uFogMode == 2) f = exp(-uFogValues.x * d);
        else { float k = uFogValues.x * d; f = exp(-k * k); }
        c = mix(uFogColor, c, f);
    }
    fragColor = vec4(c, vColor.a);
}
)";

// Positions are already in world space, so there is no model matrix. Lines and particles share
// this program.
const char* ColorVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* ColorFragmentShader = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Maps canvas units, with the origin at the lower left and y up, to clip space. On an 800 by 600
// canvas the point (200, 300) becomes (-0.5, 0).
const char* UiVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The atlas has one channel, coverage, which scales only the alpha. A triangle whose uv stays on
// the atlas's white block therefore shows its plain vertex colour.
const char* UiFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() { fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r); }
)";

// Returns a shader the caller must delete, or deletes it and throws with the driver's log, cut to
// fit the buffer.
GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("a shader of the screen did not compile: ") + log);
    }
    return shader;
}

GLuint Link(const char* vertex, const char* fragment) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL frees it when the program goes, so the program
    // becomes the sole owner, on the failure path below too.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw std::runtime_error(std::string("a shader program of the screen did not link: ") + log);
    }
    return program;
}

// Answers -1 for a name that is not an active uniform, and glUniform calls ignore -1 silently. A
// misspelt name thus shows up as a wrong picture, not as an error.
GLint U(GLuint program, const char* name) {
    return glGetUniformLocation(program, name);
}

const void* Offset(std::size_t bytes) {
    // The buffer-offset form of the vertex attribute call takes the offset as a pointer.
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

GlRenderer::GlRenderer() {
    _meshProgram = Link(MeshVertexShader, MeshFragmentShader);
    _colorProgram = Link(ColorVertexShader, ColorFragmentShader);
    _uiProgram = Link(UiVertexShader, UiFragmentShader);

    glGenBuffers(1, &_instanceBuffer);
    // The Shape value is the index into _meshes and into the scene's instance lists, so the enum
    // has to run from 0 without gaps up to ShapeCount.
    for (int s = 0; s < ShapeCount; ++s) {
        const MeshData data = MakeMesh(static_cast<Shape>(s));
        Mesh& mesh = _meshes[static_cast<std::size_t>(s)];
        glGenVertexArrays(1, &mesh.vao);
        glBindVertexArray(mesh.vao);
        glGenBuffers(1, &mesh.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              Offset(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              Offset(offsetof(MeshVertex, normal)));
        glGenBuffers(1, &mesh.ebo);
        // The element buffer binding is stored in the vertex array object, so this must happen
        // while mesh.vao is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        mesh.indexCount = static_cast<int>(data.indices.size());
        // glVertexAttribPointer captures the array buffer bound at the time of the call. Slots 0
        // and 1 above read the shape's own vertices; from here on, slots 2 to 6 read the instance
        // buffer that all shapes share. It has no storage yet, which is fine because the arrays
        // refer to the buffer by name.
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        for (int c = 0; c < 4; ++c) {
            glEnableVertexAttribArray(static_cast<GLuint>(2 + c));
            // The matrix goes in as four vec4 columns, 16 bytes apart: column 2 uses slot 4 at 32
            // bytes past model.
            glVertexAttribPointer(
                static_cast<GLuint>(2 + c), 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                Offset(offsetof(MeshInstance, model) + sizeof(glm::vec4) * static_cast<std::size_t>(c)));
            // A divisor of 1 advances the attribute once per instance instead of once per vertex.
            glVertexAttribDivisor(static_cast<GLuint>(2 + c), 1);
        }
        glEnableVertexAttribArray(6);
        glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              Offset(offsetof(MeshInstance, color)));
        glVertexAttribDivisor(6, 1);
    }

    glGenVertexArrays(1, &_lineVao);
    glBindVertexArray(_lineVao);
    glGenBuffers(1, &_lineBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _lineBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                          Offset(offsetof(LineVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(LineVertex), Offset(offsetof(LineVertex, color)));

    glGenVertexArrays(1, &_uiVao);
    glBindVertexArray(_uiVao);
    glGenBuffers(1, &_uiBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _uiBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), Offset(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), Offset(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), Offset(offsetof(UiVertex, color)));
    glBindVertexArray(0);

    glGenTextures(1, &_atlasTexture);
    glBindTexture(GL_TEXTURE_2D, _atlasTexture);
    // Allocates storage without contents. UploadAtlas sends only dirty rows, so the first atlas
    // passed to Draw must still have its whole range dirty, as GlyphAtlas::Reset leaves it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::Side, GlyphAtlas::Side, 0, GL_RED, GL_UNSIGNED_BYTE,
                 nullptr);
    // The default minifying filter expects mipmaps; with only level 0 present the texture would be
    // incomplete and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The context that made these objects must still be current here.
GlRenderer::~GlRenderer() {
    for (Mesh& m : _meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    glDeleteBuffers(1, &_instanceBuffer);
    glDeleteVertexArrays(1, &_lineVao);
    glDeleteBuffers(1, &_lineBuffer);
    glDeleteVertexArrays(1, &_uiVao);
    glDeleteBuffers(1, &_uiBuffer);
    glDeleteTextures(1, &_atlasTexture);
    glDeleteProgram(_meshProgram);
    glDeleteProgram(_colorProgram);
    glDeleteProgram(_uiProgram);
}

// Sends the band of rows from DirtyFrom up to, but not including, DirtyTo. An empty band costs no
// GL call.
void GlRenderer::UploadAtlas(GlyphAtlas& atlas) {
    if (atlas.DirtyFrom() >= atlas.DirtyTo()) return;
    glBindTexture(GL_TEXTURE_2D, _atlasTexture);
    // Rows are tightly packed single bytes. With the default alignment of 4, GL would expect
    // padding after a row whose width is not a multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int from = atlas.DirtyFrom();
    // The band spans the full width, so skipping from * Side bytes is enough to find its first
    // texel.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, GlyphAtlas::Side, atlas.DirtyTo() - from, GL_RED,
                    GL_UNSIGNED_BYTE,
                    atlas.Pixels().data() + static_cast<std::size_t>(from) * GlyphAtlas::Side);
    atlas.MarkClean();
}

int GlRenderer::Draw(const FrameDraw& frame, GlyphAtlas& atlas) {
    glViewport(0, 0, frame.size.x, frame.size.y);
    // glClear obeys both the scissor box and the depth mask, so the scissor is switched off here
    // and depth writes are switched on below before clearing.
    glDisable(GL_SCISSOR_TEST);
    // Without a camera the background is black and the scene is skipped, but the canvas is still
    // drawn.
    const glm::vec3 sky = frame.scene.hasCamera ? frame.scene.sky : glm::vec3(0.0f);
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    glClearDepth(1.0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    int calls = 0;
    if (frame.scene.hasCamera) calls += DrawScene(frame.scene);
    // Has to come before DrawCanvas, whose triangles may sample glyphs added since the last frame.
    UploadAtlas(atlas);
    calls += DrawCanvas(frame.canvas, frame.size, frame.canvasSize);
    glBindVertexArray(0);
    return calls;
}

// Draws opaque shapes first to fill the depth buffer, then lines, particles and blended shapes,
// which are tested against that depth.
int GlRenderer::DrawScene(const SceneDraw& scene) {
    int calls = 0;
    const glm::mat4 viewProjection = scene.projection * scene.view;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
    glUseProgram(_meshProgram);
    glUniformMatrix4fv(U(_meshProgram, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(U(_meshProgram, "uAmbient"), 1, glm::value_ptr(scene.ambient));
    glUniform3fv(U(_meshProgram, "uEye"), 1, glm::value_ptr(scene.eye));
    const int lights = static_cast<int>(scene.lights.size());
    glUniform1i(U(_meshProgram, "uLightCount"), lights);
    for (int i = 0; i < lights; ++i) {
        // Elements of a uniform array are set by their full name, such as uLightDirection[2].
        const std::string index = "[" + std::to_string(i) + "]";
        glUniform3fv(U(_meshProgram, ("uLightDirection" + index).c_str()), 1,
                     glm::value_ptr(scene.lights[static_cast<std::size_t>(i)].direction));
        glUniform3fv(U(_meshProgram, ("uLightColor" + index).c_str()), 1,
                     glm::value_ptr(scene.lights[static_cast<std::size_t>(i)].color));
    }
    glUniform1i(U(_meshProgram, "uFog"), scene.fog ? 1 : 0);
    glUniform1i(U(_meshProgram, "uFogMode"), scene.fogMode);
    glUniform3fv(U(_meshProgram, "uFogColor"), 1, glm::value_ptr(scene.fogColor));
    glUniform3f(U(_meshProgram, "uFogValues"), scene.fogDensity, scene.fogStart, scene.fogEnd);

    // Every shape refills the same instance buffer. glBufferData replaces the whole store, and GL
    // guarantees that draws already issued use the data they were issued with. The shape's vertex
    // array already points at this buffer, so no attributes need setting again. The null index
    // pointer means offset 0 in the bound element buffer.
    auto drawLists = [&](const std::array<std::vector<MeshInstance>, ShapeCount>& lists) {
        for (int s = 0; s < ShapeCount; ++s) {
            const auto& list = lists[static_cast<std::size_t>(s)];
            if (list.empty()) continue;
            const Mesh& mesh = _meshes[static_cast<std::size_t>(s)];
            glBindVertexArray(mesh.vao);
            glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.size() * sizeof(MeshInstance)),
                         list.data(), GL_STREAM_DRAW);
            glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(list.size()));
            ++calls;
        }
    };
    glDisable(GL_BLEND);
    drawLists(scene.opaque);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_colorProgram);
    glUniformMatrix4fv(U(_colorProgram, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(_lineVao);
    glBindBuffer(GL_ARRAY_BUFFER, _lineBuffer);
    if (!scene.lines.empty()) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scene.lines.size() * sizeof(LineVertex)),
                     scene.lines.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(scene.lines.size()));
        ++calls;
    }
    // Particles have the vertex layout of lines and overwrite the same buffer, after the line draw
    // has been issued. With depth writes off they are hidden by nearer geometry but do not hide
    // one another or the blended shapes that follow.
    if (!scene.particles.empty()) {
        glDepthMask(GL_FALSE);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scene.particles.size() * sizeof(LineVertex)),
                     scene.particles.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(scene.particles.size()));
        glDepthMask(GL_TRUE);
        ++calls;
    }

    // Uniform values belong to the program, so the matrix, lights and fog set above still hold
    // after switching back.
    glUseProgram(_meshProgram);
    glDepthMask(GL_FALSE);
    // Nothing is sorted here: blended shapes are laid over each other in Shape order, and in list
    // order within a shape.
    drawLists(scene.blended);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    return calls;
}

int GlRenderer::DrawCanvas(const CanvasDraw& canvas, glm::ivec2 size, glm::vec2 canvasSize) {
    // The size check also protects the division below from an empty canvas.
    if (canvas.vertices.empty() || canvasSize.x <= 0.0f || canvasSize.y <= 0.0f) return 0;
    const glm::vec2 scale = glm::vec2(size) / canvasSize;  // pixels a canvas unit
    int calls = 0;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target stays opaque. Drawing alpha 0.5 over alpha 1
    // gives 0.5 + 1 * 0.5 = 1, whereas the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_uiProgram);
    glUniform2f(U(_uiProgram, "uScreen"), canvasSize.x, canvasSize.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _atlasTexture);
    glUniform1i(U(_uiProgram, "uAtlas"), 0);
    glBindVertexArray(_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, _uiBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(canvas.vertices.size() * sizeof(UiVertex)),
                 canvas.vertices.data(), GL_STREAM_DRAW);
    for (const UiBatch& b : canvas.batches) {
        if (b.count == 0) continue;
        if (b.clipped) {
            glEnable(GL_SCISSOR_TEST);
            // The clip is x, y, width, height in canvas units, while glScissor takes pixels.
            // Rounding outward keeps partly covered pixels: at scale 1.5, x 3 and width 4 span 4.5
            // to 10.5, so the box starts at 4 and is 7 wide. A negative size is raised to 0, since
            // glScissor rejects it.
            const glm::ivec2 lo(glm::floor(glm::vec2(b.clip.x, b.clip.y) * scale));
            const glm::ivec2 hi(glm::ceil(glm::vec2(b.clip.x + b.clip.z, b.clip.y + b.clip.w) * scale));
            glScissor(lo.x, lo.y, std::max(hi.x - lo.x, 0), std::max(hi.y - lo.y, 0));
        } else {
            // The previous batch may have left its clip on.
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
        ++calls;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    return calls;
}

}  // namespace platform::screen::detail
