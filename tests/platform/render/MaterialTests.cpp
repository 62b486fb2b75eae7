// Materials shared between renderers or owned by one, shader globals, and the authored forms of
// the render components (materials, textures, colours, dictionaries) read with a scene.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "common/TempDir.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Errors.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/render/SerializableDictionaryFields.h"
#include "platform/render/Shader.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/render/VirtualCamera.h"
#include "platform/render/Volume.h"

namespace platform::render::testing {
namespace {

using engine::testing::TestWorld;
using ::testing::HasSubstr;

// Exercises materials, textures and shader globals through direct calls, then loads the same kinds
// of data from JSON scenes. The Authored fixture writes a scene and a catalog into a temporary
// directory, builds a world whose setup registers the component types, and loads the scene by
// name. Registration has to come before loading, because the documents refer to components by type
// name. AuthoredErrors runs broken component definitions through that same path and checks the
// message of the error.
const Color Red{1, 0, 0, 1};
const Color Blue{0, 0, 1, 1};

TEST(Materials, ASharedMaterialChangesEveryRendererAnOwnCopyOnlyItsRenderer) {
    TestWorld w;
    auto lit = std::make_shared<Material>("Console", "Pipeline/Lit");
    lit->SetColor("_BaseColor", Blue);
    auto& a = w.Add<MeshRenderer>("A");
    auto& b = w.Add<MeshRenderer>("B");
    // The same material fills both slots of A, so asking for a copy of slot 1 has a shared
    // original to part from.
    a.sharedMaterials = {lit, lit};
    b.sharedMaterials = {lit};

    // Written through the original pointer and read through B, which holds the same object. It is
    // set before the copy is made, so the copy can be checked for it later.
    lit->SetFloat("_ScopeEnable", 1.0f);
    EXPECT_FLOAT_EQ(b.SharedMaterial()->GetFloat("_ScopeEnable"), 1.0f);

    // The first request clones the shared material, puts the clone in the slot and returns it;
    // later requests find the clone there. Code that only wants to read should use SharedMaterial,
    // which leaves the sharing intact.
    std::shared_ptr<Material> own = a.GetMaterial(1);
    // SetColor and GetColor without a name work on "_BaseColor", the property set on the original
    // above.
    own->SetColor(Red);
    EXPECT_EQ(own->Name(), "Console (Instance)");
    EXPECT_EQ(a.GetMaterial(1), own) << "the copy is made once";
    EXPECT_EQ(a.sharedMaterials[1], own) << "the copy becomes the renderer's material";
    EXPECT_EQ(lit->GetColor(), Blue);
    EXPECT_EQ(b.SharedMaterial()->GetColor(), Blue);
    EXPECT_FLOAT_EQ(own->GetFloat("_ScopeEnable"), 1.0f) << "copies start with the original's values";
    EXPECT_THROW(a.GetMaterial(2), std::out_of_range);

    // Assigning a shared material gives up the renderer's own copy, so it no longer counts as
    // having one.
    a.SetSharedMaterial(lit);
    EXPECT_FALSE(a.HasOwnMaterials());
}

TEST(Materials, PropertiesKeywordsAndOffsetsReadBackWithDefaultsForUnsetOnes) {
    Material m("Border");
    // Reading a property that was never set is no error: floats give 0, colours the zero colour
    // and the main texture null.
    EXPECT_FLOAT_EQ(m.GetFloat("_GreyscaleBlend"), 0.0f);
    EXPECT_EQ(m.GetColor("_BaseColor"), Color(0.0f));
    EXPECT_EQ(m.MainTexture(), nullptr);
    m.SetTextureOffset("_OverlayTex", {0.25f, 0.25f});
    EXPECT_EQ(m.GetTextureOffset("_OverlayTex"), glm::vec2(0.25f, 0.25f));
    // Enabled twice but disabled once below: keywords are on or off, not counted. Disabling one
    // that was never enabled is accepted too.
    m.EnableKeyword("OVERLAY_ON");
    m.EnableKeyword("OVERLAY_ON");
    EXPECT_TRUE(m.IsKeywordEnabled("OVERLAY_ON"));
    m.DisableKeyword("OVERLAY_ON");
    m.DisableKeyword("SHINE_ON");
    EXPECT_FALSE(m.IsKeywordEnabled("OVERLAY_ON"));
    EXPECT_THROW(m.SetFloat("", 1.0f), std::invalid_argument);
    EXPECT_THROW(m.EnableKeyword(""), std::invalid_argument);
}

TEST(Materials, PropertyIdsStandForTheirNamesAndUnknownIdsAreRefused) {
    // An id is stable for its name, and setting by id writes the same property that is read by
    // name.
    const int scope = Shader::PropertyToID("_ScopeEnable");
    EXPECT_EQ(Shader::PropertyToID("_ScopeEnable"), scope);
    EXPECT_NE(Shader::PropertyToID("_BaseColor"), scope);
    EXPECT_EQ(Shader::PropertyName(scope), "_ScopeEnable");
    Material m("Scope");
    m.SetFloat(scope, 1.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_ScopeEnable"), 1.0f);
    m.SetColor(Shader::PropertyToID("_BaseColor"), Red);
    EXPECT_EQ(m.GetColor(), Red);
    EXPECT_THROW(m.SetFloat(-1, 0.0f), std::invalid_argument);
    // 1 << 30 is 1073741824, far above the ids in use here, so it stands for no name. The cast to
    // void marks the unused result as intended.
    EXPECT_THROW((void)m.GetFloat(1 << 30), std::invalid_argument);
    EXPECT_THROW(Shader::PropertyToID(""), std::invalid_argument);
}

TEST(Textures, PixelsAreReadFromTheBottomRowAndOutsideReadsAreRefused) {
    // Pixels are stored row by row from the bottom, at index y * width + x. With width 2, (1, 0)
    // is index 1, Blue, and (0, 1) is index 2, White.
    Texture t("Grid", 2, 2, {Red, Blue, White, Black});
    EXPECT_EQ(t.GetPixel(1, 0), Blue);
    EXPECT_EQ(t.GetPixel(0, 1), White);
    EXPECT_THROW((void)t.GetPixel(2, 0), std::out_of_range);
    EXPECT_THROW((void)t.GetPixel(0, -1), std::out_of_range);
    // The size alone is enough to make a texture, but pixels that are given must match it: the 2
    // by 2 texture below needs four and gets one.
    EXPECT_EQ(Texture("Blank", 64, 32).GetPixel(63, 31), White) << "no data reads white";
    EXPECT_THROW(Texture("Bad", 2, 2, {Red}), std::invalid_argument);
    EXPECT_THROW(Texture("Neg", -1, 2), std::invalid_argument);
}

TEST(ShaderGlobalsState, GlobalsAreKeptPerWorldByName) {
    TestWorld w;
    auto& g = w->Module<ShaderGlobals>();
    g.SetGlobalFloat("_Snow_Amount", 0.5f);
    g.SetGlobalVector("_SunDirection", {0, -1, 0, 0});
    EXPECT_FLOAT_EQ(g.GetGlobalFloat("_Snow_Amount"), 0.5f);
    // Names match as a whole, so a prefix of a known name reads as unset.
    EXPECT_FLOAT_EQ(g.GetGlobalFloat("_Snow"), 0.0f);
    EXPECT_EQ(g.GetGlobalVector("_SunDirection"), glm::vec4(0, -1, 0, 0));
    EXPECT_THROW(g.SetGlobalColor("", Red), std::invalid_argument);
    // Both worlds are alive at once, so the 0 read here shows that the values belong to the
    // world's module and are not shared by the process.
    TestWorld other;
    EXPECT_FLOAT_EQ(other->Module<ShaderGlobals>().GetGlobalFloat("_Snow_Amount"), 0.0f);
}

// ---- authored data

class Timeline final : public engine::Behaviour {
public:
    // Dictionaries nest, and the inner one has float keys, which covers the reading of whole and
    // fractional number keys in one field.
    SerializableDictionary<int, SerializableDictionary<float, std::string>> phases;
};

// Used as the world's setup step; it adds the test's own component to the render ones, so scenes
// can name "Timeline" beside "MeshRenderer".
void Register(engine::World& world) {
    RegisterRenderComponents(world.Registry());
    world.Registry().Register<Timeline>("Timeline").Field("phases", &Timeline::phases);
}

class Authored : public ::testing::Test {
protected:
    // The directory is made first because an output stream does not create one. The streams are
    // temporaries, closed at the end of their statements, so both files are complete before the
    // world reads them.
    void Load(const std::string& document) {
        std::filesystem::create_directories(content / "scenes");
        std::ofstream(content / "scenes/Level.json") << document;
        std::ofstream(content / "catalog.json")
            << R"({"scenes": [{"name": "Level", "file": "scenes/Level.json"}]})";
        w = std::make_unique<TestWorld>(TestWorld::Options{.contentRoot = content.Path(), .setup = Register});
        w->LoadScene("Level");
    }
    template <typename T>
    T& On(const std::string& name) {
        // The named object must be in the loaded scene and carry a T, since both lookups are
        // dereferenced to return a reference.
        engine::GameObject* go = (*w)->Find(name);
        EXPECT_NE(go, nullptr) << name;
        return *go->GetComponent<T>();
    }

    // Declared before the world, so it is destroyed after it: members go in reverse order, and the
    // content directory outlives its user.
    corvel::testing::TempDir content{"corvel-render-data"};
    std::unique_ptr<TestWorld> w;
};

TEST_F(Authored, RenderersNamingOneMaterialShareItAndColoursReadAsRGBA) {
    // A defines "Lamp" in place and B refers to it by name alone. The null in B's list is kept as
    // an empty slot, so later slots would not shift.
    Load(R"({"objects": [
        {"name": "A", "components": [{"type": "MeshRenderer", "fields": {"sharedMaterials": [
            {"name": "Lamp", "shader": "Pipeline/Lit",
             "colors": [{"key": "_BaseColor", "value": [1, 0.5, 0, 1]}],
             "floats": [{"key": "_Saturation", "value": 0.25}],
             "textures": [{"key": "_MainTex", "value": {"name": "Atlas", "width": 64, "height": 32}}],
             "keywords": ["_EMISSION"]}]}}]},
        {"name": "B", "components": [{"type": "MeshRenderer", "fields": {"sharedMaterials": ["Lamp", null]}}]},
        {"name": "Sun", "components": [{"type": "Light", "fields": {"type": 1, "color": [1, 0, 0, 1], "intensity": 2}}]},
        {"name": "Fx", "components": [{"type": "Volume", "fields": {"hasDepthOfField": true,
            "depthOfField": {"active": false, "focusDistance": 3}}}]}
    ]})");
    auto& a = On<MeshRenderer>("A");
    auto& b = On<MeshRenderer>("B");
    ASSERT_EQ(b.sharedMaterials.size(), 2u);
    // Compares pointers: B must hold the very same material, not an equal one.
    EXPECT_EQ(a.SharedMaterial(), b.SharedMaterial());
    EXPECT_EQ(b.sharedMaterials[1], nullptr);
    const Material& m = *a.SharedMaterial();
    EXPECT_EQ(m.GetColor(), Color(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(m.GetFloat("_Saturation"), 0.25f);
    EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
    ASSERT_NE(m.MainTexture(), nullptr);
    EXPECT_EQ(m.MainTexture()->Width(), 64);
    // A texture defined inside a material is also entered in the library under its own name, and
    // the lookup returns that same object.
    EXPECT_EQ((*w)->Module<RenderLibrary>().FindTexture("Atlas"), m.MainTexture());

    auto& sun = On<Light>("Sun");
    // Enum fields are authored as numbers; 1 is read as Directional.
    EXPECT_EQ(sun.type, LightType::Directional);
    EXPECT_EQ(sun.color, Red);
    auto& volume = On<Volume>("Fx");
    // Having the effect and having it active are separate: hasDepthOfField makes the settings
    // available, even with active set to false.
    ASSERT_NE(volume.TryGetDepthOfField(), nullptr);
    EXPECT_FALSE(volume.TryGetDepthOfField()->active);
    EXPECT_FLOAT_EQ(volume.TryGetDepthOfField()->focusDistance, 3.0f);
}

TEST_F(Authored, ACopyOfAnObjectKeepsSharingLibraryMaterialsAndCopiesOwnOnes) {
    Load(R"({"objects": [
        {"name": "A", "components": [{"type": "MeshRenderer", "fields": {"sharedMaterials": [
            {"name": "Body", "colors": [{"key": "_BaseColor", "value": [0, 0, 1, 1]}]}]}}]}
    ]})");
    auto& a = On<MeshRenderer>("A");
    // The template is taken from the live object, so the copy reflects the materials A holds at
    // this moment.
    engine::GameObject& shared = (*w)->Instantiate(engine::ObjectTemplate(a.GetGameObject()));
    EXPECT_EQ(shared.GetComponent<MeshRenderer>()->SharedMaterial(), a.SharedMaterial());

    // Gives A its own red copy of "Body". The second template has to be taken after this, or it
    // would still hold the shared material.
    a.GetMaterial()->SetColor(Red);
    engine::GameObject& copy = (*w)->Instantiate(engine::ObjectTemplate(a.GetGameObject()));
    const auto copied = copy.GetComponent<MeshRenderer>()->SharedMaterial();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, a.SharedMaterial()) << "an own material is copied, not shared";
    EXPECT_EQ(copied->GetColor(), Red);
    // The library's material keeps its authored colour, since the change went to A's own copy.
    EXPECT_EQ((*w)->Module<RenderLibrary>().FindMaterial("Body")->GetColor(), Blue);
}

TEST_F(Authored, DictionariesReadNestedTablesWithNumberKeys) {
    // Keys are listed in falling order on both levels, so finding "Spawn" (key 0) before "Dive"
    // (key 5.5) shows that the entries are sorted rather than kept as written.
    Load(R"({"objects": [{"name": "Boss", "components": [{"type": "Timeline", "fields": {"phases": [
        {"key": 1, "value": [{"key": 5.5, "value": "Dive"}, {"key": 0, "value": "Spawn"}]},
        {"key": 0, "value": []}]}}]}]})");
    auto& t = On<Timeline>("Boss");
    ASSERT_EQ(t.phases.Count(), 2u);
    const auto& phase = t.phases.At(1);
    // 5.5 has an exact binary value, so the number read from the text and the literal are equal.
    // Keys without one depend on both sides rounding alike.
    ASSERT_NE(phase.TryGetValue(5.5f), nullptr);
    EXPECT_EQ(*phase.TryGetValue(5.5f), "Dive");
    EXPECT_EQ(phase.TryGetValue(5.0f), nullptr) << "keys match exactly";
    EXPECT_EQ(phase.begin()->second, "Spawn") << "entries run in key order";
    EXPECT_THROW((void)t.phases.At(7), std::out_of_range);
}

struct BadDocument {
    const char* name;
    const char* components;
    // A part of the message, not all of it, so wording around it can change without breaking the
    // case.
    const char* expected;
};

// WithParamInterface adds the parameter to a fixture that already derives from Test; TestWithParam
// would bring in a second Test base.
class AuthoredErrors : public Authored, public ::testing::WithParamInterface<BadDocument> {};

TEST_P(AuthoredErrors, AreRefusedNamingTheField) {
    try {
        // The cases give only the component, and the object and scene around it are added here.
        Load(std::string(R"({"objects": [{"name": "X", "components": [)") + GetParam().components + "]}]}");
        // Reached only when loading did not throw. An exception of another type is not caught
        // below and fails the test as well.
        FAIL() << "the scene loaded";
    } catch (const engine::ContentError& e) {
        EXPECT_THAT(e.what(), HasSubstr(GetParam().expected));
    }
}

// The lambda turns the name of each case into the end of its test name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AuthoredErrors,
    ::testing::Values(
        BadDocument{"UnknownMaterial", R"({"type": "MeshRenderer", "fields": {"sharedMaterials": ["Nope"]}})",
                    "no material is named 'Nope'"},
        BadDocument{"MaterialWithoutName", R"({"type": "Renderer", "fields": {"sharedMaterials": [{}]}})",
                    "needs a \"name\""},
        BadDocument{"MaterialNotAName", R"({"type": "Renderer", "fields": {"sharedMaterials": [3]}})",
                    "expected a material name or definition"},
        BadDocument{
            "PropertyWithoutName",
            R"({"type": "Renderer", "fields": {"sharedMaterials": [{"name": "M", "floats": [{"key": "", "value": 1}]}]}})",
            "need property names"},
        BadDocument{"UnknownMaterialMember",
                    R"({"type": "Renderer", "fields": {"sharedMaterials": [{"name": "M", "colour": []}]}})",
                    "unknown member 'colour'"},
        BadDocument{"PixelsDoNotFit",
                    R"({"type": "Renderer", "fields": {"sharedMaterials": [{"name": "M", "textures": [
                        {"key": "_MainTex", "value": {"name": "T", "width": 2, "height": 2, "pixels": [[1,1,1,1]]}}]}]}})",
                    "needs that many pixels"},
        BadDocument{"ColourOfThreeChannels", R"({"type": "Light", "fields": {"color": [1, 0, 0]}})",
                    "expected an array of 4 numbers"},
        BadDocument{
            "DuplicateKey",
            R"({"type": "Timeline", "fields": {"phases": [{"key": 1, "value": []}, {"key": 1, "value": []}]}})",
            "the key 1 is given twice"},
        BadDocument{"DuplicateFloatKey",
                    R"({"type": "Timeline", "fields": {"phases": [{"key": 1, "value": [
                        {"key": 2.5, "value": "a"}, {"key": 2.5, "value": "b"}]}]}})",
                    "is given twice"},
        BadDocument{"DictionaryNotAList", R"({"type": "Timeline", "fields": {"phases": {"1": []}}})",
                    "expected an array of"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Authored, CamerasAndBrainReadTheirSettings) {
    Load(R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "components": [
            {"type": "Camera", "fields": {"fieldOfView": 70, "cullingMask": 4097}},
            {"type": "CameraBrain", "fields": {"defaultBlend": {"style": 0, "time": 0.1}}}]},
        {"name": "FP", "components": [{"type": "VirtualCamera", "fields": {"Priority": 11,
            "Lens": {"FieldOfView": 55}}}]}
    ]})");
    auto& brain = On<CameraBrain>("Main Camera");
    EXPECT_EQ(brain.defaultBlend.style, BlendStyle::Cut);
    EXPECT_FLOAT_EQ(brain.defaultBlend.time, 0.1f);
    // 4097 is 4096 + 1, so bits 0 and 12 are set; the mask must arrive as the whole number.
    EXPECT_EQ(On<Camera>("Main Camera").cullingMask, 4097u);
    // The brain picks its virtual camera while the world runs, so a step is needed before asking
    // for it.
    w->Step();
    EXPECT_EQ(brain.ActiveVirtualCamera(), &On<VirtualCamera>("FP"));
    // The virtual camera's lens replaces the authored 70 on the real camera.
    EXPECT_FLOAT_EQ(On<Camera>("Main Camera").fieldOfView, 55.0f);
}

}  // namespace
}  // namespace platform::render::testing
