/*
 * Turns the world's state into plain vertex and instance lists for one frame, making no OpenGL
 * calls. Build clears the output, then runs a scene pass and a canvas pass, which write to
 * separate parts of it. The scene pass sorts components into lists by kind and handles renderers
 * before colliders, because the renderers record which colliders are already shown. The canvas
 * pass walks the UI trees depth first and appends triangles to one shared vertex list, opening a
 * new batch when the clip changes. A batch's count is filled in when the next batch opens or the
 * pass ends, so it means nothing before then.
 */
#include "platform/screen/DrawList.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/screen/GlyphAtlas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace platform::screen {

namespace {

constexpr glm::vec3 DaySky{0.42f, 0.62f, 0.88f};

// One NaN or infinity in the matrix is enough to fail; callers then leave the instance out instead
// of handing it on.
bool Finite(const glm::mat4& m) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (!std::isfinite(m[c][r])) return false;
    return true;
}

glm::vec4 MainColorOf(const render::Renderer& renderer) {
    const std::shared_ptr<render::Material> material = renderer.SharedMaterial();
    if (!material || !material->HasProperty(render::Material::MainColorProperty)) return glm::vec4(1.0f);
    // The clamp keeps alpha within 0..1, the range that the later tests for invisible (0 or less)
    // and blended (below 0.999) rely on.
    return glm::clamp(material->GetColor(), glm::vec4(0.0f), glm::vec4(1.0f));
}

// The unit mesh of each shape: cube 1 on each side, sphere 1 across, capsule and cylinder 1 across
// and 2 high along y, all centred on the origin.
void AddColliderShape(const physics::ColliderShape& shape, const glm::mat4& objectToWorld,
                      const glm::vec4& color, SceneDraw& out) {
    // Each glm call multiplies on the right, so a mesh vertex is scaled first, then rotated, then
    // moved to the centre, then taken to the world. Scaling before the translate would stretch the
    // centre offset too.
    glm::mat4 m = glm::translate(objectToWorld, shape.center);
    Shape kind = Shape::Cube;
    switch (shape.kind) {
        case physics::ColliderShape::Kind::Box:
            m = glm::scale(m, shape.size);
            break;
        case physics::ColliderShape::Kind::Sphere:
            kind = Shape::Sphere;
            m = glm::scale(m, glm::vec3(shape.radius * 2.0f));
            break;
        case physics::ColliderShape::Kind::Capsule: {
            kind = Shape::Capsule;
            // The mesh stands along y. A quarter turn about z lays it along x, one about x lays it
            // along z, and other direction values leave it upright. The sign of the turn does not
            // matter because a capsule looks the same from both ends.
            if (shape.direction == 0) m = glm::rotate(m, glm::half_pi<float>(), glm::vec3(0, 0, 1));
            if (shape.direction == 2) m = glm::rotate(m, glm::half_pi<float>(), glm::vec3(1, 0, 0));
            // The height includes the round ends, so it cannot be less than the diameter. The mesh
            // is 2 high, hence the half: radius 0.5 and height 2 scale by (1, 1, 1), while height
            // 0.4 is raised to 1 and scales y by 0.5.
            const float height = std::max(shape.height, shape.radius * 2.0f);
            m = glm::scale(m, glm::vec3(shape.radius * 2.0f, height * 0.5f, shape.radius * 2.0f));
            break;
        }
    }
    if (!Finite(m)) return;
    // Alpha from 0.999 up counts as opaque, so a tiny rounding loss does not move an instance to
    // the blended list.
    auto& list = color.a < 0.999f ? out.blended : out.opaque;
    list[static_cast<int>(kind)].push_back(MeshInstance{m, color});
}

// The primitive a mesh renderer names, if it names one.
std::optional<Shape> NamedShape(const render::Renderer& renderer) {
    const auto* meshRenderer = dynamic_cast<const render::MeshRenderer*>(&renderer);
    // Without a mesh name the caller falls back to the collider's shape or a unit cube.
    if (meshRenderer == nullptr || meshRenderer->mesh.empty()) return std::nullopt;
    std::string name = meshRenderer->mesh;
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 may be.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The whole lowercased name has to match: "Cube" finds the cube, "Cube 2" finds nothing. The
    // array is sized by ShapeCount, so a new shape needs both the count and a row here.
    static constexpr std::array<std::pair<std::string_view, Shape>, ShapeCount> Names{{
        {"cube", Shape::Cube},
        {"sphere", Shape::Sphere},
        {"capsule", Shape::Capsule},
        {"cylinder", Shape::Cylinder},
        {"plane", Shape::Plane},
        {"quad", Shape::Quad},
    }};
    for (const auto& [text, shape] : Names)
        if (name == text) return shape;
    return std::nullopt;
}

bool Visible(const engine::GameObject& object, engine::LayerMask mask) {
    const int layer = object.Layer();
    // A layer outside 0..31 has no bit in the mask and counts as visible. The range tests come
    // first so that the shift stays in range; layer 5, for example, tests the bit with value 32.
    return layer < 0 || layer >= 32 || (mask & (engine::LayerMask{1} << layer)) != 0;
}

// The result is an upright box around the four corners (min x, min y, max x, max y). For a rotated
// rectangle it is larger than the rectangle itself, so clipping to it lets the corners of the box
// through.
glm::vec4 ScreenBounds(const ui::RectTransform& rt) {
    const std::array<glm::vec3, 4> c = rt.GetWorldCorners();
    glm::vec2 lo(c[0]), hi(c[0]);
    for (const glm::vec3& p : c) {
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    return {lo.x, lo.y, hi.x, hi.y};
}

// A quad with corners in the order lower left, upper left, upper right, lower right.
void AddQuad(CanvasDraw& out, const std::array<glm::vec2, 4>& p, const std::array<glm::vec2, 4>& uv,
             const glm::vec4& color) {
    // Two triangles share the diagonal from lower left to upper right. Vertices are written out in
    // full, six a quad, as the lists carry no indices.
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order)
        out.vertices.push_back(UiVertex{p[i], uv[i], color});
}

void AddSolid(CanvasDraw& out, const std::array<glm::vec2, 4>& p, const glm::vec4& color, glm::vec2 white) {
    // All four corners read the same fully covered texel, so plain quads and letters can share one
    // texture and one batch.
    AddQuad(out, p, {white, white, white, white}, color);
}

// Maps a text's own space to the screen: origin plus one step along each local axis.
struct Affine {
    glm::vec2 origin{0.0f};
    glm::vec2 ex{1.0f, 0.0f};
    glm::vec2 ey{0.0f, 1.0f};
    glm::vec2 operator()(glm::vec2 p) const { return origin + ex * p.x + ey * p.y; }
};

// Samples the mapping at three points and keeps the differences as axes, so later corners need
// only additions and multiplications. This holds as long as LocalToScreen is affine; rotation and
// scale end up in ex and ey.
Affine AffineOf(const ui::RectTransform& rt) {
    Affine a;
    a.origin = rt.LocalToScreen(glm::vec2(0.0f));
    a.ex = rt.LocalToScreen(glm::vec2(1.0f, 0.0f)) - a.origin;
    a.ey = rt.LocalToScreen(glm::vec2(0.0f, 1.0f)) - a.origin;
    return a;
}

// Draws `count` characters from `first` of a run on the baseline at pen x, in the text's space.
void AddGlyph(CanvasDraw& out, GlyphSource& glyphs, const Affine& toScreen, char32_t ch, int size,
              glm::vec2 pen, const glm::vec4& color, float& advance) {
    const Glyph& g = glyphs.Get(ch, size);
    // Set before the early return, so that a character with an empty picture, such as a space, or
    // a fully transparent one still moves the caller's pen.
    advance = g.advance;
    if (g.size.x <= 0.0f || g.size.y <= 0.0f || color.a <= 0.0f) return;
    const glm::vec2 lo = pen + g.offset;
    const glm::vec2 hi = lo + g.size;
    std::array<glm::vec2, 4> corners{toScreen(lo), toScreen({lo.x, hi.y}), toScreen(hi),
                                     toScreen({hi.x, lo.y})};
    // On whole pixels, so that each texel of the picture lands on one pixel.
    const float k = glyphs.PixelsPerUnit();
    // Rounds the lower-left corner to a pixel and moves all corners by the same amount, which
    // keeps the glyph's size. At two thirds of a pixel a unit, a corner at 10 lies at pixel 6.67,
    // goes to 7, and comes back as 10.5: a shift of 0.5.
    const glm::vec2 shift = glm::round(corners[0] * k) / k - corners[0];
    for (glm::vec2& c : corners)
        c += shift;
    AddQuad(out, corners,
            {g.uvMin, glm::vec2(g.uvMin.x, g.uvMax.y), g.uvMax, glm::vec2(g.uvMax.x, g.uvMin.y)}, color);
}

void AddText(const ui::Text& text, GlyphSource& glyphs, CanvasDraw& out) {
    // The layout decides the line breaks and the line boxes; the widths come from the glyph
    // source, so each line is placed again from its real advances.
    const ui::TextLayoutInfo& layout = text.LayoutInfo();
    if (layout.characters.empty()) return;
    const ui::RectTransform& rt = text.GetRectTransform();
    const Affine toScreen = AffineOf(rt);
    const int size = std::clamp(text.FontSize(), 1, 256);
    const glm::vec4 tint = text.Tint();
    const glm::vec4 shown = text.DisplayedColor();
    // Divides the text's own alpha and the tint's out of the displayed alpha, because the vertex
    // colours and tint are multiplied in again below. With 0.5, 0.8 and a displayed 0.2, the
    // remaining factor is 0.2 / 0.4 = 0.5. A zero product gives 0 instead of a division by zero.
    const float groupAlpha = text.color.a * tint.a > 0.0f ? shown.a / (text.color.a * tint.a) : 0.0f;
    const float fraction = ui::AlignmentFraction(text.Alignment(), ui::Axis::Horizontal);
    const float ascent = glyphs.Ascent(size);
    const float descent = glyphs.Descent(size);
    const auto& chars = layout.characters;
    std::size_t i = 0;
    while (i < chars.size()) {
        // Finds the run of characters with the same line number. The run holds at least character
        // i itself, so the outer loop moves on each time round.
        std::size_t end = i;
        while (end < chars.size() && chars[end].lineNumber == chars[i].lineNumber)
            ++end;
        // The layout's line, and the real font's width of it.
        float laidLeft = chars[i].bottomLeft.x;
        float laidRight = chars[i].topRight.x;
        float width = 0.0f;
        for (std::size_t k = i; k < end; ++k) {
            // A line feed has no width here and no glyph in the drawing loop below. Both loops
            // must skip it alike, or the measured width would differ from the distance the pen
            // travels.
            if (chars[k].character == U'\n') continue;
            laidRight = std::max(laidRight, chars[k].topRight.x);
            laidLeft = std::min(laidLeft, chars[k].bottomLeft.x);
            width += glyphs.Get(chars[k].character, size).advance;
        }
        // Shares out the slack between the laid-out and the real width. A line laid from 100 to
        // 300 with a real width of 160 and fraction 0.5 starts at 120. A wider real line makes the
        // slack negative and spills over on both sides when centred.
        const float left = laidLeft + fraction * ((laidRight - laidLeft) - width);
        // The first character's box stands for the whole line's height. With bottom 0, top 40,
        // ascent 24 and descent 8, the baseline comes out at 12: half of the 8 spare units, plus
        // the descent.
        const float bottom = chars[i].bottomLeft.y;
        const float top = chars[i].topRight.y;
        // The font's line box centred in the layout's line.
        const float baseline = bottom + ((top - bottom) - (ascent + descent)) * 0.5f + descent;
        float pen = left;
        for (std::size_t k = i; k < end; ++k) {
            const ui::TextCharacterInfo& c = chars[k];
            if (c.character == U'\n') continue;
            // One vertex colour is used for the whole glyph, so a gradient across a character's
            // corners shows as a flat colour.
            glm::vec4 color = c.vertexColors[0] * tint;
            color.a *= groupAlpha;
            float advance = 0.0f;
            AddGlyph(out, glyphs, toScreen, c.character, size, {pen, baseline}, color, advance);
            pen += advance;
        }
        i = end;
    }
}

void AddImage(const ui::Image& image, GlyphSource& glyphs, CanvasDraw& out) {
    const glm::vec4 color = image.DisplayedColor();
    // Returns before the sprite's letter as well, so a transparent image adds no vertices.
    if (color.a <= 0.0f) return;
    const ui::RectTransform& rt = image.GetRectTransform();
    ui::Rect r = rt.GetRect();
    if (image.type == ui::Image::Type::Filled) {
        const float f = image.FillAmount();
        if (f <= 0.0f) return;
        if (image.fillMethod == ui::Image::FillMethod::Horizontal) {
            // Origin 1 keeps the far edge fixed, so the near edge moves first, while the width is
            // still the full one. At a quarter fill of a width of 200, x moves by 150 and the
            // width becomes 50. The vertical case does the same with y.
            if (image.fillOrigin == 1) r.x += r.width * (1.0f - f);
            r.width *= f;
        } else if (image.fillMethod == ui::Image::FillMethod::Vertical) {
            if (image.fillOrigin == 1) r.y += r.height * (1.0f - f);
            r.height *= f;
        }
    }
    const Affine toScreen = AffineOf(rt);
    const glm::vec2 lo = r.Min();
    const glm::vec2 hi = r.Max();
    AddSolid(out, {toScreen(lo), toScreen({lo.x, hi.y}), toScreen(hi), toScreen({hi.x, lo.y})}, color,
             glyphs.WhiteUv());
    const auto& sprite = image.GetOverrideSprite();
    if (!sprite || sprite->Name().empty()) return;
    // A sprite carries no pixels: its tile shows the first letter of its name, dark on light.
    const unsigned char first = static_cast<unsigned char>(sprite->Name()[0]);
    // The name is read as bytes. A first byte of 0x80 or more is part of a longer UTF-8 character,
    // not a letter by itself, and shows as a question mark.
    const char32_t letter = first < 0x80 ? static_cast<char32_t>(std::toupper(first)) : U'?';
    // Measured on the rectangle after the fill cut, so the letter shrinks with the visible part. A
    // tile of 100 by 40 gets size 24.
    const int size = std::clamp(static_cast<int>(std::min(r.width, r.height) * 0.6f), 4, 256);
    // The Rec. 709 weights follow the eye, which sees green as brightest. Pure yellow gives 0.93
    // and takes dark ink; pure blue gives 0.07 and takes light ink.
    const float luminance = 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
    glm::vec4 ink =
        luminance > 0.5f ? glm::vec4(0.1f, 0.1f, 0.1f, 1.0f) : glm::vec4(0.95f, 0.95f, 0.95f, 1.0f);
    ink.a = color.a * 0.8f;
    // The glyph is read here for its advance, before AddGlyph asks for it again; an atlas that
    // fills up starts again empty, so the reference should not be kept across another Get.
    const Glyph& g = glyphs.Get(letter, size);
    const glm::vec2 centre = r.Center();
    // Capital letters stand about 0.72 of the size above the baseline.
    const glm::vec2 pen{centre.x - g.advance * 0.5f, centre.y - static_cast<float>(size) * 0.36f};
    float advance = 0.0f;
    AddGlyph(out, glyphs, toScreen, letter, size, pen, ink, advance);
}

// The glyphs of a screen shown `scale` pixels a unit: pictures made at the pixel size, metrics in
// screen units.
class ScaledGlyphs final : public GlyphSource {
public:
    // The store belongs to the caller, so its memory can serve later frames. Its keys do not
    // include the scale, so it has to be emptied before use with another scale.
    ScaledGlyphs(GlyphSource& inner, float scale, std::unordered_map<std::uint64_t, Glyph>& store)
        : _inner(inner), _scale(scale), _store(store) {}
    const Glyph& Get(char32_t character, int pixelSize) override {
        // The code point sits above the low 16 bits, which hold the requested size before scaling;
        // 'A' (65) at size 24 gives 65 * 65536 + 24.
        const std::uint64_t key =
            (static_cast<std::uint64_t>(character) << 16) | static_cast<std::uint16_t>(pixelSize);
        if (auto it = _store.find(key); it != _store.end()) return it->second;
        Glyph g = _inner.Get(character, Pixels(pixelSize));
        // The picture keeps its pixel resolution while its measures go back to screen units. At a
        // scale of two thirds, size 36 is drawn at 24 pixels, and an advance of 12 pixels becomes
        // 18 units.
        g.size /= _scale;
        g.offset /= _scale;
        g.advance /= _scale;
        // References into an unordered_map survive later insertions, so the returned glyph stays
        // valid until the store is cleared.
        return _store.emplace(key, g).first->second;
    }
    glm::vec2 WhiteUv() const override { return _inner.WhiteUv(); }
    float Ascent(int pixelSize) override { return _inner.Ascent(Pixels(pixelSize)) / _scale; }
    float Descent(int pixelSize) override { return _inner.Descent(Pixels(pixelSize)) / _scale; }
    float PixelsPerUnit() const override { return _scale; }

private:
    int Pixels(int size) const {
        // Rounds to the nearest whole pixel size within the range that Get accepts; size 20 at two
        // thirds gives 13.
        return std::clamp(static_cast<int>(std::lround(static_cast<float>(size) * _scale)), 4, 256);
    }
    GlyphSource& _inner;
    float _scale;
    std::unordered_map<std::uint64_t, Glyph>& _store;
};

}  // namespace

// The chain of casts runs for a component not seen before, or when the id at its address has
// changed; otherwise the stored kind is returned. The first cast that matches decides the kind.
DrawListBuilder::Kind DrawListBuilder::KindOf(engine::Component& component) {
    auto [it, added] = _kinds.try_emplace(&component);
    // A fresh entry holds id 0, which says nothing about the component, so `added` is tested
    // before the ids are compared.
    if (!added && it->second.id == component.GetInstanceID()) return it->second.kind;
    Kind kind = Kind::Other;
    if (dynamic_cast<render::Renderer*>(&component) != nullptr) {
        kind = Kind::Renderer;
    } else if (auto* collider = dynamic_cast<physics::Collider*>(&component)) {
        // A character controller is the player's own body: the camera sits inside it.
        if (dynamic_cast<physics::CharacterController*>(collider) == nullptr) kind = Kind::Collider;
    } else if (dynamic_cast<render::Light*>(&component) != nullptr) {
        kind = Kind::Light;
    } else if (dynamic_cast<render::LineRenderer*>(&component) != nullptr) {
        kind = Kind::Line;
    } else if (dynamic_cast<particles::ParticleSystem*>(&component) != nullptr) {
        kind = Kind::Particles;
    }
    it->second = Known{component.GetInstanceID(), kind};
    return kind;
}

// Clearing a vector keeps its capacity, which lets a reused FrameDraw avoid allocation. The view,
// projection and eye are not reset here, so they are meaningful only while hasCamera is true.
void FrameDraw::Clear() {
    size = glm::ivec2(0);
    scene.hasCamera = false;
    scene.lights.clear();
    for (auto& l : scene.opaque)
        l.clear();
    for (auto& l : scene.blended)
        l.clear();
    scene.lines.clear();
    scene.particles.clear();
    canvas.vertices.clear();
    canvas.batches.clear();
    canvasSize = glm::vec2(0.0f);
}

void DrawListBuilder::Build(engine::World& world, glm::ivec2 size, GlyphSource& glyphs, FrameDraw& out) {
    out.Clear();
    out.size = size;
    const ui::CanvasSystem* canvases = world.FindModule<ui::CanvasSystem>();
    // Without a canvas system, canvas units are the drawable's pixels.
    out.canvasSize = canvases != nullptr ? canvases->ScreenSize() : glm::vec2(size);
    BuildScene(world, size, out.scene);
    BuildCanvases(world, size, glyphs, out.canvas);
}

void DrawListBuilder::BuildScene(engine::World& world, glm::ivec2 size, SceneDraw& out) {
    const render::RenderSettings& settings = world.Module<render::RenderSettings>();
    glm::vec3 sky = DaySky;
    float daylight = 1.0f;
    if (settings.skybox) {
        if (settings.skybox->HasProperty(render::Material::MainColorProperty))
            sky = glm::vec3(settings.skybox->GetColor());
        const float offset = settings.skybox->MainTextureOffset().x;
        // An offset outside (0, 1], including 0, leaves full daylight.
        if (offset > 0.0f && offset <= 1.0f) daylight = offset;
    }
    // A quarter of the brightness stays however small the offset is. At offset 0.5 the factor is
    // 0.625, which takes a blue of 0.88 down to 0.55.
    sky *= 0.25f + 0.75f * daylight;
    out.ambient = glm::vec3(settings.ambientLight) * settings.ambientIntensity;
    out.fog = settings.fog;
    out.fogMode = static_cast<int>(settings.fogMode);
    out.fogColor = glm::vec3(settings.fogColor);
    out.fogDensity = settings.fogDensity;
    out.fogStart = settings.fogStartDistance;
    out.fogEnd = settings.fogEndDistance;
    out.sky = glm::clamp(sky, glm::vec3(0.0f), glm::vec3(1.0f));

    render::Camera* camera = render::Camera::Main(world);
    // Sky, ambient light and fog are already set at this point, while the lists stay empty as
    // Clear left them. The size test also guards the division for the aspect ratio below.
    if (camera == nullptr || size.x <= 0 || size.y <= 0) return;
    out.hasCamera = true;
    const engine::Transform& eye = camera->GetTransform();
    out.eye = eye.Position();
    // The world looks along +z with +x right; OpenGL's eye space looks along -z.
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), eye.Position()) * glm::mat4_cast(eye.Rotation());
    // The inverse pose takes world points into the camera's space, then z is flipped: a point 5
    // ahead goes from z = 5 to z = -5. The flip is a mirroring, so it also reverses the winding of
    // triangles on screen.
    out.view = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    const float nearPlane = std::max(camera->nearClipPlane, 0.001f);
    // Keeps the far plane at least twice as far as the near one, so that the depth range cannot be
    // empty or reversed.
    const float farPlane = std::max(camera->farClipPlane, nearPlane * 2.0f);
    if (camera->orthographic) {
        // The orthographic size is half the view's height: size 5 at 16:9 shows 10 units up and
        // about 17.8 across.
        const float h = camera->orthographicSize;
        out.projection = glm::ortho(-h * aspect, h * aspect, -h, h, nearPlane, farPlane);
    } else {
        // An angle of 0 or 180 degrees would break the tangent that the projection divides by.
        const float fov = std::clamp(camera->fieldOfView, 1e-5f, 179.0f);
        out.projection = glm::perspective(glm::radians(fov), aspect, nearPlane, farPlane);
    }
    if (out.fog) out.sky = glm::mix(out.sky, out.fogColor, 0.85f);
    const engine::LayerMask mask = camera->cullingMask;

    for (auto& list : _byKind)
        list.clear();
    const std::vector<engine::Component*> components = world.FindObjectsOfType<engine::Component>();
    // Entries of destroyed components stay in the table, so it is dropped when it far outgrows the
    // live ones: with 3000 components, above 7024 entries. The loop below fills it again. The
    // stored addresses serve as keys and are not followed.
    if (_kinds.size() > components.size() * 2 + 1024) _kinds.clear();
    for (engine::Component* c : components)
        _byKind[static_cast<int>(KindOf(*c))].push_back(c);
    auto each = [&](Kind kind, auto f) {
        for (engine::Component* c : _byKind[static_cast<int>(kind)])
            f(c);
    };

    each(Kind::Light, [&](engine::Component* c) {
        auto* light = static_cast<render::Light*>(c);
        if (light->type != render::LightType::Directional) return;
        // Further directional lights are ignored, so the order in which the world returns its
        // components decides which ones count.
        if (static_cast<int>(out.lights.size()) >= SceneDraw::MaxLights) return;
        out.lights.push_back(DirectionalLight{glm::normalize(light->GetTransform().Forward()),
                                              glm::vec3(light->color) * light->intensity});
    });

    // Has to be filled by the renderer loop before the collider loop reads it; otherwise those
    // colliders would be drawn a second time in StaticColor.
    _shown.clear();
    for (engine::Component* component : _byKind[static_cast<int>(Kind::Renderer)]) {
        auto* renderer = static_cast<render::Renderer*>(component);
        const engine::GameObject& object = renderer->GetGameObject();
        if (!Visible(object, mask)) continue;
        const glm::vec4 color = MainColorOf(*renderer);
        // Skipped before its collider is marked as shown, so a solid collider under a fully
        // transparent renderer still appears in StaticColor unless another renderer shows it.
        if (color.a <= 0.0f) continue;
        const physics::Collider* collider = object.GetComponentInParent<physics::Collider>();
        // A named mesh wins over the collider's shape and uses the renderer's own transform;
        // without a name, the collider's transform places the shape.
        if (const std::optional<Shape> named = NamedShape(*renderer)) {
            // The named mesh is what shows; the collider it stands on is not drawn again.
            if (collider != nullptr) _shown.insert(collider);
            const glm::mat4 m = renderer->GetTransform().LocalToWorldMatrix();
            if (Finite(m))
                (color.a < 0.999f ? out.blended : out.opaque)[static_cast<int>(*named)].push_back(
                    MeshInstance{m, color});
        } else if (collider != nullptr) {
            _shown.insert(collider);
            AddColliderShape(collider->Shape(), collider->GetTransform().LocalToWorldMatrix(), color, out);
        } else {
            const glm::mat4 m = renderer->GetTransform().LocalToWorldMatrix();
            // Index 0 is Shape::Cube.
            if (Finite(m)) (color.a < 0.999f ? out.blended : out.opaque)[0].push_back(MeshInstance{m, color});
        }
    }
    for (engine::Component* component : _byKind[static_cast<int>(Kind::Collider)]) {
        auto* collider = static_cast<physics::Collider*>(component);
        // Triggers are volumes without a solid surface, so they are drawn only through a renderer.
        if (collider->IsTrigger() || _shown.count(collider) != 0) continue;
        const engine::GameObject& object = collider->GetGameObject();
        if (!Visible(object, mask)) continue;
        AddColliderShape(collider->Shape(), collider->GetTransform().LocalToWorldMatrix(), StaticColor, out);
    }
    // Particles: squares facing the camera, where their speed has carried them along the emitter's
    // forward axis (stopping where they hit), in the colour of a renderer on the emitter.
    const glm::vec3 right = glm::vec3(glm::inverse(out.view)[0]);
    // The first two columns of the inverse view are the camera's right and up axes in the world.
    // The z flip in the view changes the third column and leaves these alone.
    const glm::vec3 up = glm::vec3(glm::inverse(out.view)[1]);
    for (engine::Component* component : _byKind[static_cast<int>(Kind::Particles)]) {
        auto* system = static_cast<particles::ParticleSystem*>(component);
        const std::size_t count = system->ParticleCount();
        if (count == 0 || !Visible(system->GetGameObject(), mask)) continue;
        const render::Renderer* paint = system->GetGameObject().GetComponent<render::Renderer>();
        const glm::vec4 color = paint != nullptr ? MainColorOf(*paint) : glm::vec4(1.0f);
        const engine::Transform& t = system->GetTransform();
        const glm::vec3 origin = t.Position();
        const glm::vec3 forward = t.Forward();
        // Uses the x scale alone, with a floor of 0.01 so that a square does not vanish or turn
        // over. At scale 2, half a side is 0.15.
        const float half = ParticleSize * 0.5f * std::max(t.LossyScale().x, 0.01f);
        for (std::size_t k = 0; k < count; ++k) {
            float age = system->ParticleAge(k);
            const float hit = system->ParticleHitTime(k);
            // A negative hit time means no hit. Otherwise the age stops there: at speed 10, age 2
            // and hit time 0.5, the particle rests 5 units from the emitter.
            if (hit >= 0.0f) age = std::min(age, hit);
            const glm::vec3 c = origin + forward * (system->startSpeed * age);
            const glm::vec3 a = c - right * half - up * half, b = c + right * half - up * half;
            const glm::vec3 d = c - right * half + up * half, e = c + right * half + up * half;
            for (const glm::vec3& p : {a, b, e, a, e, d})
                out.particles.push_back({p, color});
        }
    }
    for (engine::Component* component : _byKind[static_cast<int>(Kind::Line)]) {
        auto* line = static_cast<render::LineRenderer*>(component);
        const auto& points = line->Positions();
        if (points.size() < 2 || !Visible(line->GetGameObject(), mask)) continue;
        const engine::Transform& t = line->GetTransform();
        // At least 1, as shorter lines were skipped above, so the colour fractions below do not
        // divide by zero.
        const float last = static_cast<float>(points.size() - 1);
        // Inner points are written twice, once as the end of a segment and once as the start of
        // the next. Three points give four vertices with colour fractions 0, 0.5, 0.5 and 1.
        for (std::size_t k = 0; k + 1 < points.size(); ++k) {
            const glm::vec3 a = line->useWorldSpace ? points[k] : t.TransformPoint(points[k]);
            const glm::vec3 b = line->useWorldSpace ? points[k + 1] : t.TransformPoint(points[k + 1]);
            out.lines.push_back(
                {a, glm::mix(line->startColor, line->endColor, static_cast<float>(k) / last)});
            out.lines.push_back(
                {b, glm::mix(line->startColor, line->endColor, static_cast<float>(k + 1) / last)});
        }
    }
}

void DrawListBuilder::BuildCanvases(engine::World& world, glm::ivec2 size, GlyphSource& glyphs,
                                    CanvasDraw& out) {
    ui::CanvasSystem* system = world.FindModule<ui::CanvasSystem>();
    if (system == nullptr) return;
    // Letters are drawn from pictures made at the pixels they cover, so a scaled screen keeps
    // them sharp.
    const float scale =
        system->ScreenSize().y > 0.0f ? static_cast<float>(size.y) / system->ScreenSize().y : 1.0f;
    // Both the scale and the atlas positions may have changed since the last frame, so no scaled
    // glyph is carried over.
    _scaledGlyphs.clear();
    ScaledGlyphs scaled(glyphs, scale, _scaledGlyphs);
    // At a scale of 1 the wrapper would change nothing, and a scale of 0 or less cannot be divided
    // by, so both cases use the glyph source directly.
    GlyphSource& source = std::abs(scale - 1.0f) < 1e-4f || scale <= 0.0f ? glyphs : scaled;
    for (ui::Canvas* canvas : system->RootCanvasesInDrawOrder()) {
        if (!canvas->IsActiveAndEnabled()) continue;
        // Starts each canvas with one entry that does not clip, so WalkUi has a last entry to read
        // and nothing carries over from the canvas before.
        _clips.assign(1, Clip{});
        WalkUi(canvas->GetTransform(), source, out, 0);
    }
    // Close the last batch.
    if (!out.batches.empty()) {
        // WalkUi sets a batch's count when it opens the next one, so the final batch still needs
        // its count here.
        UiBatch& b = out.batches.back();
        b.count = static_cast<std::uint32_t>(out.vertices.size()) - b.first;
        if (b.count == 0) out.batches.pop_back();
    }
}

void DrawListBuilder::WalkUi(engine::Transform& t, GlyphSource& glyphs, CanvasDraw& out, int depth) {
    engine::GameObject& object = t.GetGameObject();
    // Returning here skips the whole subtree. The depth limit bounds the recursion: the root is 0,
    // and nodes deeper than 64 are not drawn.
    if (!object.ActiveInHierarchy() || depth > 64) return;
    // A copy, because pushing onto _clips here or in the children may move the vector's storage.
    const Clip clip = _clips.back();
    // Start a new batch when the clip differs from the open one.
    auto ensureBatch = [&]() {
        glm::ivec4 rect(0);
        if (clip.on) {
            // Rounds outwards so that partly covered units stay visible: 10.4 to 20.2 becomes 10
            // to 21, a width of 11. A clip whose edges have crossed gets size 0 instead of a
            // negative one.
            const glm::ivec2 lo(glm::floor(glm::vec2(clip.rect.x, clip.rect.y)));
            const glm::ivec2 hi(glm::ceil(glm::vec2(clip.rect.z, clip.rect.w)));
            rect = glm::ivec4(lo, glm::max(hi - lo, glm::ivec2(0)));
        }
        if (!out.batches.empty()) {
            UiBatch& b = out.batches.back();
            // Compares with the last batch alone. Going back to an earlier clip opens another
            // batch, which keeps the triangles in draw order.
            if (b.clipped == clip.on && (!clip.on || b.clip == rect)) return;
            b.count = static_cast<std::uint32_t>(out.vertices.size()) - b.first;
            // An element may add no vertices, for instance a transparent image, and its batch
            // would then be empty.
            if (b.count == 0) out.batches.pop_back();
        }
        out.batches.push_back(UiBatch{clip.on, rect, static_cast<std::uint32_t>(out.vertices.size()), 0});
    };

    const ui::Mask* mask = object.GetComponent<ui::Mask>();
    const bool masking = mask != nullptr && mask->IsActiveAndEnabled();
    // A mask can hide its own graphic and still clip its children. The graphic itself is drawn
    // under the parent's clip, not under the one pushed below.
    if (const ui::Image* image = object.GetComponent<ui::Image>();
        image != nullptr && image->IsActiveAndEnabled() && (!masking || mask->showMaskGraphic)) {
        ensureBatch();
        AddImage(*image, glyphs, out);
    }
    if (const ui::Text* text = object.GetComponent<ui::Text>();
        text != nullptr && text->IsActiveAndEnabled()) {
        ensureBatch();
        AddText(*text, glyphs, out);
    }
    if (t.ChildCount() == 0) return;

    bool pushed = false;
    const ui::ScrollRect* scroll = object.GetComponent<ui::ScrollRect>();
    const ui::RectTransform* clipRect = nullptr;
    if (masking)
        clipRect = ui::RectTransform::Of(object);
    else if (scroll != nullptr && scroll->IsActiveAndEnabled())
        clipRect = &scroll->ViewRect();
    // The new clip is cut to the one around it, so a nested mask can only narrow the area: 50 to
    // 150 inside 0 to 100 leaves 50 to 100. When an object has both an active mask and a scroll
    // rect, the mask's rectangle is used.
    if (clipRect != nullptr) {
        const glm::vec4 b = ScreenBounds(*clipRect);
        Clip next{true, b};
        if (clip.on)
            next.rect = {std::max(b.x, clip.rect.x), std::max(b.y, clip.rect.y), std::min(b.z, clip.rect.z),
                         std::min(b.w, clip.rect.w)};
        _clips.push_back(next);
        pushed = true;
    }
    // A copy: drawing reads only, but a child list may be long and is walked by index.
    for (std::size_t i = 0; i < t.ChildCount(); ++i)
        WalkUi(t.GetChild(i), glyphs, out, depth + 1);
    // Popped after the last child, so the siblings of this node see the parent's clip again.
    if (pushed) _clips.pop_back();
}

}  // namespace platform::screen
