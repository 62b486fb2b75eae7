// Scenes from JSON: reading fields and references, prefabs, injection from the scene container,
// asynchronous loading with held-back activation, unloading, persistent objects, bad data.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string_view>

#include "SceneTestComponents.h"
#include "common/TempDir.h"
#include "engine_testkit/Journal.h"
#include "engine_testkit/Probe.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/Errors.h"
#include "platform/engine/SceneManager.h"

namespace platform::engine::testing {
namespace {

using namespace scenetest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::Journal;
using testing::TestWorld;

// Gives each test a fresh world over the fixture content, with the test components registered, a
// journal that records probe callbacks, and one AppLog instance bound for the whole application.
class EngineScenes : public ::testing::Test {
protected:
    EngineScenes()
        : w({.contentRoot = ENGINE_FIXTURES,
             .setup = [this](World& world) { RegisterSceneTestContent(world, journal); },
             .appInstaller = [this](di::Container& c) { c.Bind<IAppLog>().FromInstance(appLog); }}) {
        // The counter is static and outlives a test, so each one has to start it from zero.
        ScoreService::disposed = 0;
    }

    // The log and the journal are declared before the world because its callbacks refer to them;
    // members are destroyed in reverse order, so both also outlive it.
    AppLog appLog;
    Journal journal;
    TestWorld w;
};

TEST_F(EngineScenes, AJsonSceneComesUpWithItsFieldsReferencesAndPrefabs) {
    w.LoadScene("Arena");
    EXPECT_EQ(w->ActiveScene().Name(), "Arena");
    EXPECT_EQ(w->Scenes().ActiveSceneName(), "Arena");

    Hub* hub = w->FindObjectOfType<Hub>();
    ASSERT_NE(hub, nullptr);
    // The authored values differ from the C++ defaults (false, 20, Red, false and 6 slots), so a
    // field the reader skipped would show up here.
    EXPECT_TRUE(hub->isUsingMissionManager);
    EXPECT_FLOAT_EQ(hub->playerDeadMultiplier, 15.5f);
    EXPECT_EQ(hub->team, Team::Green);
    EXPECT_TRUE(hub->loadout.thirdPerson);
    EXPECT_EQ(hub->loadout.slots, 4);
    EXPECT_THAT(hub->loadout.weapons, ElementsAre("Pistol", "AK47"));
    EXPECT_EQ(hub->spawnOffset, glm::vec3(1, 2, 3));
    // The authored rotation turns +Z onto +X. Comparing a rotated vector avoids comparing
    // quaternion components, where q and -q stand for the same rotation.
    EXPECT_NEAR(glm::length(hub->facing * glm::vec3(0, 0, 1) - glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
    EXPECT_EQ(hub->icon.address, "Icons/Pistol");
    EXPECT_TRUE(hub->enemyTemplate.IsPrefab());
    EXPECT_EQ(hub->enemyTemplate.Name(), "Enemy");
    ASSERT_TRUE(hub->enemiesRoot);
    EXPECT_EQ(hub->enemiesRoot->GetGameObject().Name(), "Enemies");
    ASSERT_EQ(hub->spawnPoints.size(), 2u);
    EXPECT_EQ(hub->spawnPoints[1]->GetGameObject().Name(), "B");
    EXPECT_EQ(hub->spawnPoints[1]->Position(), glm::vec3(0, 0, -10));

    // Prefab instances with their overrides; the prefab's own children come along.
    GameObject* grunt = w->Find("Grunt1");
    ASSERT_NE(grunt, nullptr);
    EXPECT_EQ(grunt->Tag(), "Enemy");
    EXPECT_EQ(w->Layers().LayerToName(grunt->Layer()), "Enemy");
    EXPECT_EQ(grunt->GetTransform().Position(), glm::vec3(5, 0, 0));
    // The component's own default is 50, so 80 has to come from the content.
    EXPECT_EQ(grunt->GetComponent<Enemy>()->health, 80);
    ASSERT_NE(grunt->GetTransform().Find("Head"), nullptr);
    EXPECT_EQ(grunt->GetTransform().Find("Head")->GetGameObject().Tag(), "EnemyHead");
    EXPECT_EQ(w->Find("Sleeper"), nullptr) << "authored inactive";

    GameObject* player = w->FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(w->Layers().LayerToName(player->Layer()), "Player");
    // Health is not a registered field: Awake copies maxHealth into it. Had Awake run before the
    // fields were filled, this would be the default 100.
    EXPECT_FLOAT_EQ(player->GetComponent<PlayerHealth>()->health, 200.0f) << "Awake saw the authored field";

    // Loading runs Awake but not Start, so the hub still holds its initial 100 until this frame.
    w.Step();
    EXPECT_EQ(hub->aliveEnemies, 2) << "Start counts the active enemies under the root";
}

TEST_F(EngineScenes, ComponentsAreInjectedFromTheSceneContainerBeforeAwake) {
    w.LoadScene("Arena");
    Hub* hub = w->FindObjectOfType<Hub>();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->configuredBeforeAwake);
    EXPECT_EQ(hub->appLog, &appLog) << "a field injected from the application container";
    ASSERT_NE(hub->score, nullptr);
    // The installer binds the score service AsSingle, so resolving it again gives the same object.
    // Equal addresses show that the hub was served by this scene's container.
    EXPECT_EQ(hub->score, &w->Scenes().ActiveSceneContainer()->Resolve<IScoreService>());
    // The hub writes its line in Start, which needs a frame after loading.
    w.Step();
    EXPECT_THAT(appLog.lines, ElementsAre("Hub counted 2"));
}

TEST_F(EngineScenes, LoadingHoldsAtNinetyPercentUntilActivated) {
    w.LoadScene("Menu");
    auto op = w->Scenes().LoadSceneAsync("Arena");
    op->SetAllowSceneActivation(false);
    // The first sample is taken before any frame runs, so index i holds the progress after i
    // frames, eleven samples in all.
    std::vector<float> progress{op->Progress()};
    for (int i = 0; i < 10; ++i) {
        w.Step();
        progress.push_back(op->Progress());
        EXPECT_FALSE(op->IsDone());
        EXPECT_EQ(w->FindObjectOfType<Hub>(), nullptr) << "nothing of the scene exists before activation";
        EXPECT_EQ(w->ActiveScene().Name(), "Menu");
    }
    // Three frames of loading give 0.3, 0.6 and 0.9; the fourth adds nothing, because only
    // activation is left and it is held back.
    EXPECT_THAT(std::vector<float>(progress.begin(), progress.begin() + 5),
                ElementsAre(0.0f, 0.3f, 0.6f, 0.9f, 0.9f));
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);

    auto completion = op->Completion();
    // Drops what the menu recorded while loading was held, so the entries below belong to the
    // activation frame alone.
    journal.Clear();
    op->SetAllowSceneActivation(true);
    EXPECT_FALSE(completion.IsCompleted()) << "activation happens at the end of the frame";
    w.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_TRUE(completion.IsCompletedSuccessfully());
    EXPECT_EQ(w->ActiveScene().Name(), "Arena");
    // The menu ran its frame, went at its end, then the arena woke; Start waits for the next frame.
    const auto entries = journal.Take();
    ASSERT_GE(entries.size(), 6u);
    // Only the tail is compared, since the menu's callbacks for the frame come first. Its order is
    // the point: the old scene is disabled and destroyed before a probe of the new one wakes.
    EXPECT_THAT(std::vector<std::string>(entries.end() - 6, entries.end()),
                ElementsAre("menu.OnDisable", "menu.OnDestroy", "player.Awake", "player.OnEnable",
                            "global.Awake", "global.OnEnable"));
    EXPECT_EQ(entries[entries.size() - 7], "menu.LateUpdate");
    w.Step();
    EXPECT_THAT(journal.With("player.Start"), ElementsAre("player.Start"));
}

TEST_F(EngineScenes, ActivationAllowedFromTheStartHappensTheFrameLoadingEnds) {
    auto op = w->Scenes().LoadSceneAsync("Menu");
    int frames = 0;
    // The limit of ten frames turns a load that does not finish into a failed count instead of a
    // hang.
    while (!op->IsDone() && frames < 10) {
        w.Step();
        ++frames;
    }
    // These are the same three frames that reach 0.9 in a held load; activation happens at the end
    // of the third and costs no extra frame.
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(w->ActiveScene().Name(), "Menu");
}

TEST_F(EngineScenes, UnloadingDestroysEverythingButPersistentObjectsAndDisposesTheContainer) {
    w.LoadScene("Arena");
    w.Step();  // Persistent marks its object in Start
    // Held as an ObjectRef and not as a raw pointer, because it is tested again after the hub has
    // been destroyed, when it must read as empty.
    ObjectRef<Hub> hub(w->FindObjectOfType<Hub>());
    ASSERT_TRUE(hub);
    journal.Clear();

    w.LoadScene("MainMenu");  // an alias
    EXPECT_EQ(w->ActiveScene().Name(), "Menu");
    EXPECT_FALSE(hub);
    EXPECT_EQ(ScoreService::disposed, 1) << "the arena's container was disposed";
    EXPECT_EQ(w->FindObjectOfType<Gun>(), nullptr);
    ASSERT_NE(w->Find("GlobalObject"), nullptr) << "marked to survive scene loads";
    EXPECT_TRUE(w->Find("GlobalObject")->GetScene().IsPersistent());
    const auto entries = journal.Take();
    EXPECT_THAT(entries, ::testing::Contains("player.OnDestroy"));
    EXPECT_THAT(entries, ::testing::Not(::testing::Contains("global.OnDestroy")));

    w.LoadScene("MENU");  // the same scene again, under its other alias
    EXPECT_NE(w->Find("GlobalObject"), nullptr);
    // Loading the active scene again replaces it instead of keeping it; a probe left from the
    // previous menu would make this three.
    EXPECT_EQ(w->FindObjectsOfType<testing::Probe>().size(), 2u);  // global + the new menu
}

TEST_F(EngineScenes, LoadsRunOneAfterAnotherInRequestOrder) {
    auto first = w->Scenes().LoadSceneAsync("Arena");
    auto second = w->Scenes().LoadSceneAsync("Menu");
    w.RunUntil([&] { return first->IsDone(); });
    EXPECT_EQ(w->ActiveScene().Name(), "Arena");
    // The first load took several frames and the second has not advanced at all, so requests queue
    // up and do not share frames.
    EXPECT_FLOAT_EQ(second->Progress(), 0.0f);
    w.RunUntil([&] { return second->IsDone(); });
    EXPECT_EQ(w->ActiveScene().Name(), "Menu");
}

TEST_F(EngineScenes, AnUnknownSceneFailsWithoutTouchingTheCurrentOne) {
    w.LoadScene("Menu");
    // The name is looked up in the registry and not opened as a path, so spelling out a route to
    // an existing scene does not find it.
    auto op = w->Scenes().LoadSceneAsync("../scenes/Arena");
    auto completion = op->Completion();
    w.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(completion.IsFaulted());
    // A failed load also counts as done, so the cause has to be read from Error(), here by
    // rethrowing it to check its type.
    EXPECT_THROW(std::rethrow_exception(op->Error()), UnknownContentError);
    EXPECT_EQ(w->ActiveScene().Name(), "Menu");
    EXPECT_TRUE(w.Log().Contains("not in the scene registry"));
}

TEST(EngineSceneRegistry, FilesMustStayInsideTheContentFolder) {
    TestWorld w;
    EXPECT_THROW(w->Scenes().RegisterScene("A", "/etc/passwd"), ContentError);
    EXPECT_THROW(w->Scenes().RegisterScene("B", "../outside.json"), ContentError);
    // This path starts inside the folder but climbs out of it: into scenes, back to the root, then
    // to the root's parent.
    EXPECT_THROW(w->Scenes().RegisterScene("C", "scenes/../../x.json"), ContentError);
    w->Scenes().RegisterScene("D", "scenes/d.json", {"d"});
    // Names and aliases share one space: 'd' already leads to D, so it cannot become the name of
    // another scene.
    EXPECT_THROW(w->Scenes().RegisterScene("d", "scenes/e.json"), std::logic_error);
    EXPECT_EQ(w->Scenes().CanonicalName("d"), "D");
}

TEST(EngineSceneRegistry, ABadCatalogueIsReportedAndTheWorldStillStarts) {
    corvel::testing::TempDir content("corvel-engine-content");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // world reads it.
    std::ofstream(content / "catalog.json") << R"({"scenes": [{"name": "A", "file": "../../etc/passwd"}]})";
    // Construction must not throw: the bad catalogue goes to the log, and its scene stays
    // unregistered.
    TestWorld w({.contentRoot = content.Path()});
    EXPECT_TRUE(w.Log().Contains("The content catalogue could not be read", EngineLog::Level::Error));
    EXPECT_TRUE(w.Log().Contains("must be a relative path inside the content folder"));
    EXPECT_FALSE(w->Scenes().HasScene("A"));
    EXPECT_THROW(w.LoadScene("A"), UnknownContentError);
}

// ---- bad data: each error names the file, the object, the component and the field.

struct BadScene {
    // Becomes the last part of the test's name, so it must be unique among the cases and use only
    // characters GoogleTest accepts in names.
    const char* name;
    // A view carries its own length, so a document can contain a NUL byte and still be written to
    // the file in full.
    std::string_view document;
    const char* expected;  // fragment of the error message
};

class EngineBadSceneData : public ::testing::TestWithParam<BadScene> {};

// Builds a small content folder with one good and one bad scene, loads the good one, then checks
// that loading the bad one throws and logs the expected message and leaves the good scene as it
// was.
TEST_P(EngineBadSceneData, IsReportedWithItsPlaceAndTheCurrentSceneStays) {
    corvel::testing::TempDir content("corvel-engine-content");
    std::filesystem::create_directories(content / "scenes");
    std::filesystem::create_directories(content / "prefabs");
    std::ofstream(content / "catalog.json")
        << R"({"scenes": [{"name": "Good", "file": "scenes/Good.json"}, {"name": "Bad", "file": "scenes/Bad.json"}],
               "prefabs": [{"name": "Bullet", "file": "prefabs/Bullet.json"}]})";
    std::ofstream(content / "scenes" / "Good.json") << R"({"objects": [{"name": "Survivor"}]})";
    std::ofstream(content / "scenes" / "Bad.json") << GetParam().document;
    // The prefab is broken on purpose. It does not disturb the good scene, which does not use it;
    // only BadPrefabContent places an instance.
    std::ofstream(content / "prefabs" / "Bullet.json")
        << R"({"name": "Bullet", "components": [{"type": "Nope"}]})";

    Journal journal;
    // With IAppLog bound for the application, the hub in InjectionMissing lacks only
    // IScoreService, because its scene lists no installer.
    TestWorld w({.contentRoot = content.Path(),
                 .setup = [&](World& world) { RegisterSceneTestContent(world, journal); },
                 .appInstaller = [](di::Container& c) { c.Bind<IAppLog>().To<AppLog>(); }});
    w.LoadScene("Good");
    // FAIL leaves the test at once when the load succeeds. Only ContentError is caught, so an
    // exception of an unrelated type also fails the case.
    try {
        w.LoadScene("Bad");
        FAIL() << "the bad scene loaded";
    } catch (const ContentError& e) {
        EXPECT_THAT(e.what(), HasSubstr(GetParam().expected));
    }
    EXPECT_EQ(w->ActiveScene().Name(), "Good");
    EXPECT_NE(w->Find("Survivor"), nullptr);
    w.Step();
    // The one object is Survivor; objects built before the error was met would raise the count.
    EXPECT_EQ(w->ObjectCount(), 1u) << "nothing of the bad scene is left";
    EXPECT_TRUE(w.Log().Contains(GetParam().expected, EngineLog::Level::Error));
}

// Each case breaks one thing and expects a message that leads to it: nested objects appear as a
// path such as 'A/B', record members as 'loadout.slots', and list elements by an index from zero,
// so the second spawn point is 'spawnPoints[1]'. In NulAfterTheScene the length 44 must be given,
// or the view would end at the NUL: 15 characters of a valid scene, the NUL at offset 15, then 28
// more. Recount it when editing that text. In OutOfRange the number is whole but does not fit the
// int field.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineBadSceneData,
    ::testing::Values(
        BadScene{"NotJson", R"({"objects": [)", "scenes/Bad.json: not valid JSON"},
        // A whole scene followed by a NUL and more text is not a scene.
        BadScene{"NulAfterTheScene",
                 std::string_view("{\"objects\": []}\0{\"objects\": [{\"name\": \"X\"}]}", 44),
                 "scenes/Bad.json: not valid JSON: a NUL byte at offset 15"},
        BadScene{"UnknownSceneKey", R"({"objecs": []})",
                 "scenes/Bad.json: field 'objecs': unknown scene key"},
        BadScene{"UnknownComponent", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                 "scenes/Bad.json: object 'A' component 'Nope': unknown component type 'Nope'"},
        BadScene{
            "UnknownComponentInChild",
            R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "X"}]}]}]})",
            "object 'A/B' component 'X'"},
        BadScene{
            "WrongFieldType",
            R"({"objects": [{"name": "Hub", "components": [{"type": "Hub", "fields": {"playerDeadMultiplier": "x"}}]}]})",
            "scenes/Bad.json: object 'Hub' component 'Hub' field 'playerDeadMultiplier': expected a number, "
            "got string"},
        BadScene{
            "UnknownField",
            R"({"objects": [{"name": "Hub", "components": [{"type": "Hub", "fields": {"playerDead": 1}}]}]})",
            "component 'Hub' field 'playerDead': 'Hub' has no serialized field of this name"},
        BadScene{
            "DanglingReference",
            R"({"objects": [{"name": "Hub", "components": [{"type": "Hub", "fields": {"enemiesRoot": {"ref": "ghost"}}}]}]})",
            "field 'enemiesRoot': no object with id 'ghost' in this document"},
        BadScene{
            "RecordMember",
            R"({"objects": [{"name": "Hub", "components": [{"type": "Hub", "fields": {"loadout": {"slots": "six"}}}]}]})",
            "field 'loadout.slots': expected a whole number"},
        BadScene{
            "RecordUnknownMember",
            R"({"objects": [{"name": "Hub", "components": [{"type": "Hub", "fields": {"loadout": {"slot": 1}}}]}]})",
            "field 'loadout': unknown member 'slot'"},
        BadScene{
            "ListElement",
            R"({"objects": [{"id": "a", "name": "Hub", "components": [{"type": "Hub", "fields": {"spawnPoints": [{"ref": "a"}, 3]}}]}]})",
            "field 'spawnPoints[1]': expected an object reference"},
        BadScene{
            "OutOfRange",
            R"({"objects": [{"name": "P", "components": [{"type": "Gun", "fields": {"maxPoolSize": 10000000000}}]}]})",
            "field 'maxPoolSize': the number 10000000000 is out of range"},
        BadScene{
            "MissingComponentOnReference",
            R"({"objects": [{"id": "n", "name": "N", "components": [{"type": "PoolNode", "fields": {"controller": {"ref": "n"}}}]}]})",
            "object 'N' component 'PoolNode' field 'controller': object 'N' has no"},
        BadScene{"UnknownLayer",
                 R"({"objects": [{"name": "A", "children": [{"name": "B", "layer": "Lava"}]}]})",
                 "object 'A/B' field 'layer': no layer is named 'Lava'"},
        BadScene{"UnknownPrefab", R"({"objects": [{"name": "A", "children": [{"prefab": "Ghost"}]}]})",
                 "object 'A/Ghost' field 'prefab': no prefab named 'Ghost' in the catalogue"},
        BadScene{"BadPrefabContent", R"({"objects": [{"prefab": "Bullet"}]})",
                 "prefabs/Bullet.json: object 'Bullet' component 'Nope': unknown component type"},
        BadScene{"UnknownInstaller", R"({"installers": ["Nope"], "objects": []})",
                 "field 'installers': no scene installer"},
        BadScene{"DuplicateId", R"({"objects": [{"id": "x", "name": "A"}, {"id": "x", "name": "B"}]})",
                 "object 'B' field 'id': the id 'x' is used twice"},
        BadScene{"InjectionMissing", R"({"objects": [{"name": "Hub", "components": [{"type": "Hub"}]}]})",
                 "object 'Hub' component 'Hub': injection failed"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::engine::testing
