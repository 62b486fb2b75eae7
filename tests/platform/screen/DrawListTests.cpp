// The draw lists a frame is made of, read from small worlds without a display: shapes from
// colliders, instancing, the canvases' clipping, text placed by its alignment, sprite tiles.

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "ScreenFixture.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/screen/DrawList.h"
#include "platform/screen/GlyphAtlas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace platform::screen::testing {
namespace {

class DrawLists : public ScreenFixture {
protected:
    // Refills the same frame on each call, so a test that builds twice also checks that nothing of
    // the earlier lists is left over. The world is not stepped here; a test that needs time to
    // pass has to do that first.
    FrameDraw& Build() {
        builder.Build(w.GetWorld(), {640, 480}, atlas, frame);
        return frame;
    }
    std::size_t Instances(Shape shape) const { return frame.scene.opaque[static_cast<int>(shape)].size(); }
    // Counts each non-empty list of a shape as one draw, opaque and blended alike, however many
    // instances it holds.
    int Batches() const {
        int n = 0;
        for (const auto& list : frame.scene.opaque)
            n += list.empty() ? 0 : 1;
        for (const auto& list : frame.scene.blended)
            n += list.empty() ? 0 : 1;
        return n;
    }

    GlyphAtlas atlas;
    DrawListBuilder builder;
    FrameDraw frame;
};

TEST_F(DrawLists, ShapesAreInstancedSoTheDrawsDoNotGrowWithTheObjects) {
    int count = 0;
    // The count carries over between the rounds, so the lists are checked at 1 and then at 200
    // objects of each kind. The objects stand in a row along x up to 199 at a depth of 10, most of
    // them far outside the camera's view, so the expected counts also say that the builder does
    // not leave out what lies off screen.
    for (int more : {1, 199}) {
        for (int i = 0; i < more; ++i, ++count) {
            Renderer("Crate", {static_cast<float>(count), 0.0f, 10.0f}, glm::vec4(1, 0, 0, 1))
                .GetGameObject()
                .AddComponent<physics::BoxCollider>();
            Renderer("Ball", {static_cast<float>(count), 2.0f, 10.0f}, glm::vec4(0, 1, 0, 1))
                .GetGameObject()
                .AddComponent<physics::SphereCollider>();
        }
        Build();
        EXPECT_EQ(Instances(Shape::Cube), static_cast<std::size_t>(count)) << count;
        EXPECT_EQ(Instances(Shape::Sphere), static_cast<std::size_t>(count)) << count;
        EXPECT_EQ(Batches(), 2) << count;
    }
}

TEST_F(DrawLists, ARendererTakesTheShapeOfTheColliderAboveItSizedByTheColliderAndTheScale) {
    // The renderer sits on a child ("Body"), the collider on its parent, as the enemies have them.
    engine::GameObject& enemy = w.Create("Enemy");
    enemy.GetTransform().SetPosition({1.0f, 0.0f, 10.0f});
    enemy.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    // The size and the centre are in the enemy's local units, so the parent's scale of 2 has to
    // reach both of them.
    auto& box = enemy.AddComponent<physics::BoxCollider>();
    box.SetSize({0.8f, 1.8f, 0.4f});
    box.SetCenter({0.0f, 0.9f, 0.0f});
    engine::GameObject& body = w.Create("Body", &enemy.GetTransform());
    auto& paint = body.AddComponent<render::MeshRenderer>();
    paint.SetSharedMaterial(std::make_shared<render::Material>("Skin"));  // no colour set

    engine::GameObject& pill = w.Create("Pill");
    pill.GetTransform().SetPosition({-3.0f, 0.0f, 10.0f});
    auto& capsule = pill.AddComponent<physics::CapsuleCollider>();
    capsule.SetRadius(0.25f);
    capsule.SetHeight(3.0f);
    auto& pillPaint = pill.AddComponent<render::MeshRenderer>();
    pillPaint.SetSharedMaterial(std::make_shared<render::Material>("Blue"));
    pillPaint.SharedMaterial()->SetColor({0.0f, 0.0f, 1.0f, 1.0f});

    Build();
    ASSERT_EQ(Instances(Shape::Cube), 1u);
    const MeshInstance& e = frame.scene.opaque[static_cast<int>(Shape::Cube)][0];
    // The length of a model matrix column is the scale along that axis, whatever the rotation. The
    // box gives 0.8, 1.8 and 0.4, each times 2.
    EXPECT_NEAR(glm::length(glm::vec3(e.model[0])), 1.6f, 1e-5f);
    EXPECT_NEAR(glm::length(glm::vec3(e.model[1])), 3.6f, 1e-5f);
    EXPECT_NEAR(glm::length(glm::vec3(e.model[2])), 0.8f, 1e-5f);
    EXPECT_NEAR(e.model[3].y, 1.8f, 1e-5f) << "the collider's centre, scaled";
    EXPECT_EQ(e.color, glm::vec4(1.0f)) << "a material without a main colour shows white";

    ASSERT_EQ(Instances(Shape::Capsule), 1u);
    const MeshInstance& p = frame.scene.opaque[static_cast<int>(Shape::Capsule)][0];
    // A radius of 0.25 is a width of 0.5, and the unit capsule is 1 wide. The height of 3 is
    // divided by the 2 of the unit shape, which gives 1.5.
    EXPECT_NEAR(glm::length(glm::vec3(p.model[0])), 0.5f, 1e-5f);
    EXPECT_NEAR(glm::length(glm::vec3(p.model[1])), 1.5f, 1e-5f) << "the unit capsule is 2 high";
    EXPECT_EQ(p.color, glm::vec4(0, 0, 1, 1));
}

// The names are written in different cases on purpose: "sphere" and "CAPSULE" have to find their
// shapes as well as "Cube" does.
TEST_F(DrawLists, AMeshRendererThatNamesAPrimitiveDrawsItOnItsOwnTransformInsteadOfItsCollider) {
    struct Case {
        const char* mesh;
        Shape shape;
    };
    const Case cases[] = {{"Cube", Shape::Cube},       {"sphere", Shape::Sphere},
                          {"CAPSULE", Shape::Capsule}, {"Cylinder", Shape::Cylinder},
                          {"Plane", Shape::Plane},     {"Quad", Shape::Quad}};
    for (const Case& c : cases) {
        engine::GameObject& post = w.Create(c.mesh);
        post.GetTransform().SetPosition({0.0f, 1.0f, 10.0f});
        post.GetTransform().SetLocalScale({0.5f, 3.0f, 0.5f});
        // The collider is made much larger than the post so that the two sources cannot be
        // confused: sized by the collider the height would be 4 times 3, that is 12, while the
        // transform alone gives 3.
        post.AddComponent<physics::BoxCollider>().SetSize({4.0f, 4.0f, 4.0f});
        auto& paint = post.AddComponent<render::MeshRenderer>();
        paint.mesh = c.mesh;
        paint.SetSharedMaterial(std::make_shared<render::Material>("Paint"));
        paint.SharedMaterial()->SetColor({0.2f, 0.4f, 0.6f, 1.0f});

        Build();
        // Adds up the opaque lists of all shapes, since a collider drawn as well would land in the
        // cube list and go unnoticed in a check of the named shape alone.
        int drawn = 0;
        for (const auto& list : frame.scene.opaque)
            drawn += static_cast<int>(list.size());
        EXPECT_EQ(drawn, 1) << c.mesh << ": the named mesh only, not its collider as well";
        ASSERT_EQ(Instances(c.shape), 1u) << c.mesh;
        const MeshInstance& i = frame.scene.opaque[static_cast<int>(c.shape)][0];
        EXPECT_NEAR(glm::length(glm::vec3(i.model[1])), 3.0f, 1e-5f) << c.mesh << ": the transform's scale";
        EXPECT_NEAR(i.model[3].y, 1.0f, 1e-5f) << c.mesh;
        EXPECT_EQ(i.color, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f)) << c.mesh;
        // Each case expects exactly one drawn instance, so the post has to be gone before the next
        // one is made; the step lets the world carry out the removal.
        w.GetWorld().Destroy(post);
        w.Step();
    }

    // A name that is no primitive leaves the shape to the collider.
    engine::GameObject& crate = w.Create("Crate");
    crate.AddComponent<physics::SphereCollider>();
    crate.AddComponent<render::MeshRenderer>().mesh = "CrateModel";
    Build();
    EXPECT_EQ(Instances(Shape::Sphere), 1u);
}

TEST_F(DrawLists, SolidCollidersNoRendererShowsAreDrawnButNotTriggersOrThePlayersBody) {
    // Four objects have something solid or a trigger on them, and one cube is expected: the zone
    // is a trigger, the player has a character controller and the hidden box is inactive. None of
    // them has a renderer, so the ground is drawn in the builder's own colour.
    engine::GameObject& ground = w.Create("Ground");
    ground.AddComponent<physics::BoxCollider>().SetSize({100.0f, 1.0f, 100.0f});
    engine::GameObject& zone = w.Create("DeathZone");
    zone.AddComponent<physics::BoxCollider>().SetIsTrigger(true);
    engine::GameObject& player = w.Create("Player");
    player.AddComponent<physics::CharacterController>();
    engine::GameObject& hidden = w.Create("Hidden");
    hidden.AddComponent<physics::BoxCollider>();
    hidden.SetActive(false);

    Build();
    ASSERT_EQ(Instances(Shape::Cube), 1u);
    // The list is indexed by the number of the shape, so the plain 0 here relies on Cube being the
    // first one.
    EXPECT_EQ(frame.scene.opaque[0][0].color, DrawListBuilder::StaticColor);
    EXPECT_EQ(Instances(Shape::Capsule), 0u);
}

TEST_F(DrawLists, ACameraOffItsTagOrARendererOffTheCullingMaskShowsNothing) {
    Renderer("Crate", {0, 0, 5}, glm::vec4(1)).GetGameObject().SetLayer(5);
    // Clears bit 5 alone, the crate's layer, and leaves the other layers visible. The camera
    // itself is still found, which is why the scene has one but no cube.
    camera->cullingMask = ~(engine::LayerMask{1} << 5);
    Build();
    EXPECT_TRUE(frame.scene.hasCamera);
    EXPECT_EQ(Instances(Shape::Cube), 0u);

    // The builder finds the camera by its tag, so an enabled camera without the tag does not
    // count.
    camera->GetGameObject().SetTag("Untagged");
    Build();
    EXPECT_FALSE(frame.scene.hasCamera);
}

TEST_F(DrawLists, LinesAreSegmentsAndParticlesSquaresAlongTheEmittersAxis) {
    auto& line = w.Add<render::LineRenderer>("Path");
    line.SetPositions({{0, 0, 2}, {0, 0, 4}, {2, 0, 4}});
    line.startColor = {1, 0, 0, 1};
    line.endColor = {0, 0, 1, 1};
    engine::GameObject& emitter = w.Create("Sparks");
    emitter.GetTransform().SetPosition({0.0f, 1.0f, 3.0f});
    auto& sparks = emitter.AddComponent<particles::ParticleSystem>();
    sparks.startSpeed = 2.0f;
    sparks.emission.rateOverTime = 10.0f;
    w.RunFor(0.5);
    ASSERT_GT(sparks.ParticleCount(), 0u);

    Build();
    // Three points make two segments, and each segment has its own two ends: the points go in as
    // first, second, second, third. The start colour is therefore on vertex 0 and the end colour
    // on vertex 3.
    ASSERT_EQ(frame.scene.lines.size(), 4u);
    EXPECT_EQ(frame.scene.lines[0].color, line.startColor);
    EXPECT_EQ(frame.scene.lines[3].color, line.endColor);
    EXPECT_EQ(frame.scene.lines[3].position, glm::vec3(2, 0, 4));
    ASSERT_EQ(frame.scene.particles.size(), sparks.ParticleCount() * 6);
    for (std::size_t k = 0; k < sparks.ParticleCount(); ++k) {
        // A square is two triangles, six vertices, in which the two corners on the shared diagonal
        // occur twice. As these lie opposite each other, the mean of the six is still the centre.
        glm::vec3 centre(0.0f);
        for (int v = 0; v < 6; ++v)
            centre += frame.scene.particles[k * 6 + static_cast<std::size_t>(v)].position;
        centre /= 6.0f;
        // A particle leaves the emitter along +z at speed 2, so one aged 0.25 is expected at z
        // 3.5.
        const glm::vec3 expected = glm::vec3(0, 1, 3) + glm::vec3(0, 0, 2.0f * sparks.ParticleAge(k));
        EXPECT_NEAR(centre.x, expected.x, 0.05f);
        EXPECT_NEAR(centre.z, expected.z, 0.05f);
    }
}

TEST_F(DrawLists, AMaskClipsWhatLiesBelowItAndNothingAfterIt) {
    ui::RectTransform& window = Ui("Window", {200, 100}, {0, 0});
    window.GetGameObject().AddComponent<ui::Image>();
    window.GetGameObject().AddComponent<ui::Mask>();
    // The list is larger than its window on every side, so the clip rectangle has to come from the
    // mask and not from the list's own size.
    ui::RectTransform& list = Ui("List", {400, 400}, {0, 0}, &window);
    list.GetGameObject().AddComponent<ui::Image>().color = {1, 0, 0, 1};
    Ui("After", {50, 50}, {250, 0}).GetGameObject().AddComponent<ui::Image>();

    Build();
    ASSERT_EQ(frame.canvas.batches.size(), 3u);
    EXPECT_FALSE(frame.canvas.batches[0].clipped) << "the mask's own picture";
    EXPECT_TRUE(frame.canvas.batches[1].clipped);
    // The clip holds x, y, width and height in screen pixels. The window is centred on (320, 240),
    // so its left edge is 320 - 100 = 220 and its bottom edge 240 - 50 = 190.
    EXPECT_EQ(frame.canvas.batches[1].clip, glm::ivec4(220, 190, 200, 100));
    // The list stays one whole quad; the batch's rectangle does the cutting, not the vertices.
    EXPECT_EQ(frame.canvas.batches[1].count, 6u);
    EXPECT_FALSE(frame.canvas.batches[2].clipped);

    window.GetGameObject().GetComponent<ui::Mask>()->showMaskGraphic = false;
    Build();
    // The mask's own picture drops out, so the list moves up to the first batch and must still be
    // clipped by the mask that is no longer seen.
    ASSERT_EQ(frame.canvas.batches.size(), 2u);
    EXPECT_TRUE(frame.canvas.batches[0].clipped);
}

struct AlignmentCase {
    ui::TextAnchor alignment;
    const char* where;  // which edge of the rectangle the line keeps to
};

class TextAlignment : public DrawLists, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(TextAlignment, PlacesEachLineByTheTextsAlignment) {
    ui::RectTransform& rt = Ui("Label", {300, 60}, {0, 0});  // x 170..470, y 210..270
    auto& text = rt.GetGameObject().AddComponent<ui::Text>();
    text.SetFontSize(20);
    text.SetAlignment(GetParam().alignment);
    text.SetText("Play");
    text.color = {1, 1, 0, 1};
    Build();
    // Starts from an inverted range so that the first vertex sets all four bounds; the loop then
    // widens them to the box around the letters.
    float lo = 1e9f, hi = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const UiVertex& v : frame.canvas.vertices) {
        lo = std::min(lo, v.position.x), hi = std::max(hi, v.position.x);
        bottom = std::min(bottom, v.position.y), top = std::max(top, v.position.y);
        EXPECT_EQ(v.color, text.color);
    }
    ASSERT_EQ(frame.canvas.vertices.size(), 4u * 6u) << "one quad a letter";
    const std::string where = GetParam().where;
    const float expected = where == "left" ? 170.0f : where == "right" ? 470.0f : 320.0f;
    const float seen = where == "left" ? lo : where == "right" ? hi : (lo + hi) * 0.5f;
    // The leeway of 4 allows for blank space between a letter's quad and the edge it is aligned
    // to.
    EXPECT_NEAR(seen, expected, 4.0f);
    // Letters placed on top of each other could still pass the alignment check, so the line must
    // also have a real width.
    EXPECT_GT(hi - lo, 30.0f);
    EXPECT_GE(bottom, 205.0f);
    EXPECT_LE(top, 275.0f);
}

// The last argument names each test after its edge. GoogleTest needs these names to be unique and
// free of spaces and punctuation, so a new case needs a plain word of its own in "where".
INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignment,
                         ::testing::Values(AlignmentCase{ui::TextAnchor::MiddleLeft, "left"},
                                           AlignmentCase{ui::TextAnchor::MiddleCenter, "centre"},
                                           AlignmentCase{ui::TextAnchor::MiddleRight, "right"}),
                         [](const auto& info) { return std::string(info.param.where); });

TEST_F(DrawLists, AWrappedTextBreaksWhereItsLayoutBreaks) {
    ui::RectTransform& rt = Ui("Message", {100, 200}, {0, 0});
    auto& text = rt.GetGameObject().AddComponent<ui::Text>();
    text.SetFontSize(20);
    // The first two words with their spaces take 80 units; with "three" it would be 130, more than
    // the width of 100.
    text.SetText("one two three");  // 10 units a character: "one two " and "three" in 100
    Build();
    std::vector<float> baselines;
    // Looks at the first vertex of each letter's quad, hence the step of 6.
    for (std::size_t i = 0; i < frame.canvas.vertices.size(); i += 6) {
        const float y = frame.canvas.vertices[i].position.y;
        // Letters of one line may start at slightly different heights, so those less than 8 apart
        // count as the same line. The number of lines seen this way must agree with the text's own
        // layout.
        if (std::none_of(baselines.begin(), baselines.end(), [&](float b) { return std::abs(b - y) < 8.0f; }))
            baselines.push_back(y);
    }
    EXPECT_EQ(text.LayoutInfo().lineCount, 2);
    EXPECT_EQ(baselines.size(), 2u);
}

TEST_F(DrawLists, ACanvasGroupFadesTheImagesAndTextsBelowIt) {
    ui::RectTransform& window = Ui("Window", {300, 200});
    // The group sits on an object without a picture, so it adds no vertices of its own and only
    // changes the alpha of what is below it.
    window.GetGameObject().AddComponent<ui::CanvasGroup>().alpha = 0.5f;
    auto& panel = Ui("Panel", {300, 200}, {0, 0}, &window).GetGameObject().AddComponent<ui::Image>();
    panel.color = {0, 0, 1, 0.8f};
    auto& label = Ui("Label", {300, 40}, {0, 0}, &window).GetGameObject().AddComponent<ui::Text>();
    label.SetText("Hi");
    label.color = {1, 1, 1, 1};
    Build();
    // One quad for the panel and one for each letter of "Hi", in drawing order: the panel at 0,
    // the letters at 6 and 12. The alphas are multiplied: 0.8 times 0.5 gives 0.4 and 1 times 0.5
    // gives 0.5.
    ASSERT_EQ(frame.canvas.vertices.size(), 6u * 3u);
    EXPECT_FLOAT_EQ(frame.canvas.vertices[0].color.a, 0.4f);
    EXPECT_FLOAT_EQ(frame.canvas.vertices[6].color.a, 0.5f) << "the text's letters";
    EXPECT_FLOAT_EQ(frame.canvas.vertices[12].color.a, 0.5f);
}

TEST_F(DrawLists, ASpriteWithoutPixelsIsATileOfItsColourWithTheFirstLetterOfItsName) {
    auto& image = Ui("Icon", {80, 80}, {0, 0}).GetGameObject().AddComponent<ui::Image>();
    image.color = {0.2f, 0.2f, 0.8f, 1.0f};
    Build();
    EXPECT_EQ(frame.canvas.vertices.size(), 6u);
    // The sprite has a name and no pixels, so the tile keeps its quad in the image's colour and a
    // second quad with the letter follows it.
    image.SetSprite(std::make_shared<ui::Sprite>("magnum"));
    Build();
    ASSERT_EQ(frame.canvas.vertices.size(), 12u);
    EXPECT_EQ(frame.canvas.vertices[0].color, image.color);
    // The expected corner belongs to the glyph at size 48, so the builder has to choose that size
    // for a tile of 80 by 80. Changing how the letter is sized means changing this number too.
    const Glyph& m = atlas.Get(U'M', 48);
    // The third vertex of the letter's quad carries the upper corner of the glyph's texture area,
    // so this check depends on the vertex order within a quad.
    EXPECT_EQ(frame.canvas.vertices[6 + 2].uv, m.uvMax) << "the capital of the name's first letter";
    // The letter must differ in colour from the tile, or it could not be seen on it.
    EXPECT_NE(frame.canvas.vertices[6].color, image.color);
}

}  // namespace
}  // namespace platform::screen::testing
