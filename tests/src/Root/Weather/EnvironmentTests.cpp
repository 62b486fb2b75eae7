// The level's look: weather transitions, the mood switch, the shader swap, and the locale choice.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Domain/Services/MissionSystem/ChangeWeather.h"
#include "Root/Player/Level/InitLocale.h"
#include "Root/Weather/ChangeMaterialShader.h"
#include "Root/Weather/LevelEnviromentManager.h"
#include "Root/Weather/WeatherController.h"
#include "common/LevelDoubles.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/Preferences.h"
#include "platform/localization/LocalizationSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ShaderGlobals.h"

using namespace ZQ::Scripts::Root;
using namespace ZQ::Scripts::Root::Weather;

namespace corvel::testing::level {
namespace {

namespace ms = Corvel::Domain::Services::MissionSystem;
using corvel::testing::level::LevelServices;
using ::testing::ElementsAre;

// Runs each test at both step sizes, so the transitions have to follow elapsed time and not the
// number of frames: one second is 60 steps at 1/60 and 20 at 0.05. Members are destroyed in
// reverse order, so w, with the components in it, goes before the services they were configured
// with.
class WeatherTest : public ::testing::TestWithParam<float> {
protected:
    LevelServices s;
    platform::engine::testing::TestWorld w{{.dt = GetParam()}};

    // The object stays inactive until fields and services are in place, so the controller wakes
    // with them set. Fog in _day is left at its default, which the first test expects to be off.
    WeatherController& Controller() {
        auto& go = w.Create("Weather");
        go.SetActive(false);
        auto& c = go.AddComponent<WeatherController>();
        c._day._ambientColor = {255, 255, 255, 255};
        c._rain._enableFog = true;
        c._rain._fogDensity = 0.04f;
        c._rain._snow = true;
        c._rain._enableAmbientColor = true;
        c.Configure(s.bus, s.debug);
        go.SetActive(true);
        return c;
    }
    platform::render::RenderSettings& Settings() { return w->Module<platform::render::RenderSettings>(); }
};

INSTANTIATE_TEST_SUITE_P(StepSizes, WeatherTest, ::testing::Values(1.0f / 60.0f, 0.05f));

TEST_P(WeatherTest, FogComesInFromZeroAndGoesOutBeforeItIsSwitchedOff) {
    Controller();
    w.Step();
    EXPECT_FALSE(Settings().fog);
    s.bus.Dispatch(ms::ChangeWeather(Corvel::Shared::WeatherType::Rain));
    EXPECT_TRUE(Settings().fog);
    EXPECT_FLOAT_EQ(Settings().fogDensity, 0.0f) << "fog that was off starts at 0";
    w.RunFor(1.0);
    EXPECT_GT(Settings().fogDensity, 0.0f);
    EXPECT_LT(Settings().fogDensity, 0.04f) << "still on its way";
    // The run now totals 2.1 s. Being between the ends at 1.0 s and at the target here puts the
    // length of the fade above 1 s and at no more than 2.1 s.
    w.RunFor(1.1);
    EXPECT_FLOAT_EQ(Settings().fogDensity, 0.04f);
    EXPECT_FLOAT_EQ(w->Module<platform::render::ShaderGlobals>().GetGlobalFloat("_Snow_Amount"), 1.0f);
    EXPECT_FLOAT_EQ(w->Module<platform::render::ShaderGlobals>().GetGlobalFloat("_Ambient_Color"), 1.0f);

    s.bus.Dispatch(ms::ChangeWeather(Corvel::Shared::WeatherType::Random));  // the day values
    w.RunFor(1.0);
    // On the way back the fog must still be on: switching it off at the start would make it vanish
    // at once instead of thinning out.
    EXPECT_TRUE(Settings().fog);
    w.RunFor(1.1);
    EXPECT_FALSE(Settings().fog);
    EXPECT_FLOAT_EQ(Settings().fogDensity, 0.0f);
    EXPECT_FLOAT_EQ(w->Module<platform::render::ShaderGlobals>().GetGlobalFloat("_Ambient_Color"), 0.0f);
}

TEST_P(WeatherTest, TheMoodSwitchSwingsTheSunAndBlendsItsColourFrom73Percent) {
    auto& sun = w.Create("Sun");
    auto& light = sun.AddComponent<platform::render::Light>();
    auto& go = w.Create("Mood");
    auto& sky = go.AddComponent<platform::render::ProceduralSky>();
    sky.sunDirection = platform::engine::ObjectRef<platform::engine::Transform>(&sun.GetTransform());
    go.SetActive(false);
    auto& mood = go.AddComponent<LevelEnviromentManager>();
    mood.sky = platform::engine::ObjectRef<platform::render::ProceduralSky>(&sky);
    mood.switchSunColor = mood.switchSunRotation = mood.switchTimeOfDay = true;
    mood.Configure(s.audio);
    go.SetActive(true);
    w.Step();
    EXPECT_EQ(light.color, (platform::render::Color{1, 1, 1, 1}));
    mood.ChangeMood();
    w.Step();
    // The sun goes from white to red, so green falls from 1 to 0 and shows how far the blend is: 1
    // - 0.733 = 0.267 right after the switch, with 0.217 to 0.317 accepted.
    EXPECT_NEAR(light.color.g, 1.0f - 0.733f, 0.05f) << "the colour jumps to 73.3 % at once";
    w.RunFor(1.1);
    EXPECT_EQ(light.color, (platform::render::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(sky.TimeOfDay(), 1.0f);
    const glm::quat end = glm::angleAxis(glm::radians(150.0f), glm::vec3(1, 0, 0));
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between them, so 0.9999 allows about 1.6 degrees.
    EXPECT_GT(std::abs(glm::dot(sun.GetTransform().Rotation(), end)), 0.9999f)
        << "the sun swung to 150 degrees";
    // The started names stay listed in order even after a stop, so both loops appear here while
    // only the first was stopped.
    EXPECT_THAT(s.audio.loops, ElementsAre("Boss_Battle_3_Loop", "Circle_of_Death_LOOP"));
    EXPECT_THAT(s.audio.stoppedLoops, ElementsAre("Boss_Battle_3_Loop"));
}

TEST(ChangeMaterialShader, SwapsOnlyMaterialsOfTheNamedShaderOnce) {
    platform::engine::testing::TestWorld w;
    auto lit = std::make_shared<platform::render::Material>(
        "Wall", std::string(platform::render::RenderLibrary::StandardLitShader));
    auto other = std::make_shared<platform::render::Material>("Glass", "Custom/Glass");
    // Both renderers share the same two materials, so there are four slots but the list has to end
    // with two entries. The swap changes the shared material itself, which both renderers then
    // show.
    for (int i = 0; i < 2; ++i)
        w.Add<platform::render::MeshRenderer>("Wall").sharedMaterials = {lit, other};
    auto& swap = w.Add<ChangeMaterialShader>("Swap");
    swap.ChangeMaterials();
    EXPECT_EQ(swap.materialsList.size(), 2u);
    EXPECT_EQ(lit->ShaderName(), platform::render::RenderLibrary::SimpleLitShader);
    EXPECT_EQ(other->ShaderName(), "Custom/Glass");
}

TEST(InitLocale, AStoredLocaleWinsOverTheDeviceLanguage) {
    struct Case {
        platform::engine::SystemLanguage language;
        int stored;  // -1: none
        int expected;
    };
    using L = platform::engine::SystemLanguage;
    // A stored 0 beats Portuguese, which alone gives 2, so 0 counts as a choice and not as
    // missing. German without a stored value and a stored 9 both end at 0.
    for (const Case c : {Case{L::Portuguese, -1, 2}, Case{L::Portuguese, 0, 0}, Case{L::German, -1, 0},
                         Case{L::Spanish, -1, 1}, Case{L::Russian, -1, 3}, Case{L::English, 9, 0}}) {
        platform::engine::testing::TestWorld w({.contentRoot = CORVEL_CONTENT_DIR});
        w->App().SetSystemLanguage(c.language);
        // The key is left absent for -1, and language and preference are both set before the
        // component that depends on them is added.
        if (c.stored >= 0) w->Prefs().SetInt("locale", c.stored);
        w.Add<Player::InitLocale>("Locale");
        w.RunFor(0.2);
        EXPECT_EQ(w->Module<platform::localization::LocalizationSystem>().SelectedLocaleIndex(), c.expected)
            << static_cast<int>(c.language) << " stored " << c.stored;
    }
}

}  // namespace
}  // namespace corvel::testing::level
