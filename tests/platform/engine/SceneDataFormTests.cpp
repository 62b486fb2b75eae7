// Scene data beyond plain values: map fields and event connections authored in a document, read
// with the scene, copied with a live template, and refused with their place named when wrong.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/TempDir.h"
#include "engine_testkit/TestWorld.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Event.h"
#include "platform/engine/SceneManager.h"

namespace platform::engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;
using testing::TestWorld;

// Documents write a Stage key as its number, so these values are part of the data format: key 2 in
// MapScene is read as Fight.
enum class Stage : int { Intro = 1, Fight = 2, Rage = 3 };

// A plain record used as a map's list element. It becomes readable from a document through the
// FieldCodec specialization below.
struct Wave {
    int count = 0;
    std::string enemy;
};

}  // namespace
}  // namespace platform::engine::testing

// The specialization has to stand in a namespace that encloses the primary template, so the test
// namespaces are closed before it and opened again after. It must also come before Register, which
// needs the codec for the waves field.
template <>
struct platform::engine::FieldCodec<platform::engine::testing::Wave> {
    // The names given here are the JSON keys, and they also form the end of an error's path, as in
    // 'waves[0].value[0].count'.
    static void Describe(RecordFields<testing::Wave>& f) {
        f.Field("count", &testing::Wave::count).Field("enemy", &testing::Wave::enemy);
    }
};

namespace platform::engine::testing {
namespace {

// Serves as the target of object references in maps. It is registered without methods, which the
// case MethodOfATypeWithoutMethods relies on.
class Timeline final : public Behaviour {
public:
    std::string label;
};

// Records each call with its arguments as text, in order of arrival, so one ElementsAre checks
// method, argument and order together. std::to_string writes floats with six decimals: 12.5f gives
// "Scale(12.500000)".
class Listener final : public Behaviour {
public:
    mutable std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Count(int n) { calls.push_back("Count(" + std::to_string(n) + ")"); }
    void Scale(float f) { calls.push_back("Scale(" + std::to_string(f) + ")"); }
    void Health(float v, bool dead) {
        calls.push_back("Health(" + std::to_string(v) + ", " + (dead ? "true" : "false") + ")");
    }
    void Say(const std::string& s) { calls.push_back("Say(" + s + ")"); }
    // A const method, registered like the others to show that constness does not matter. That is
    // why both lists are mutable. The vector goes to its own list, because calls holds just the
    // word "Move".
    void Move(glm::vec3 v) const {
        moves.push_back(v);
        calls.push_back("Move");
    }
    mutable std::vector<glm::vec3> moves;
};

// Its maps cover integer, string and enum keys with references, plain numbers and lists of records
// as values. Its events cover no argument, one argument of several types, and a pair.
class Boss final : public Behaviour {
public:
    std::map<int, ObjectRef<Timeline>> phaseTimelines;
    std::unordered_map<std::string, float> speeds;
    std::map<Stage, std::vector<Wave>> waves;

    Event<> died;
    Event<int> phaseChanged;
    Event<float> damaged;
    Event<float, bool> healthChanged;
    Event<std::string> said;
    Event<glm::vec3> hit;
};

// Passed to the world as its setup, so the types are known before a scene is read. The strings
// here are the ones documents use for "type", "component", "method" and field names; renaming one
// means changing the scenes and expected messages too.
void Register(World& world) {
    world.Registry().Register<Timeline>("Timeline").Field("label", &Timeline::label);
    // A connection can name only what is listed with Method: "Pong" is refused with "no
    // connectable method".
    world.Registry()
        .Register<Listener>("Listener")
        .Method("Ping", &Listener::Ping)
        .Method("Count", &Listener::Count)
        .Method("Scale", &Listener::Scale)
        .Method("Health", &Listener::Health)
        .Method("Say", &Listener::Say)
        .Method("Move", &Listener::Move);
    // Events are registered with Field like the data members, which is why their connections are
    // authored under "fields" next to speeds and waves.
    world.Registry()
        .Register<Boss>("Boss")
        .Field("phaseTimelines", &Boss::phaseTimelines)
        .Field("speeds", &Boss::speeds)
        .Field("waves", &Boss::waves)
        .Field("died", &Boss::died)
        .Field("phaseChanged", &Boss::phaseChanged)
        .Field("damaged", &Boss::damaged)
        .Field("healthChanged", &Boss::healthChanged)
        .Field("said", &Boss::said)
        .Field("hit", &Boss::hit);
}

// A content folder with a catalogue of the scenes given, and a world on it.
class SceneData : public ::testing::Test {
protected:
    // Writes the scene files, then the catalogue, then builds the world over the finished folder.
    // The map is sorted, so {"Good", "Bad"} is listed as Bad, Good. A second call would replace
    // the world and leave references into the old one dangling.
    void Write(const std::map<std::string, std::string>& scenes) {
        std::filesystem::create_directories(content / "scenes");
        std::string catalog = R"({"scenes": [)";
        for (const auto& [name, document] : scenes) {
            // The text ends in '[' only before the first entry; after that it ends in '}' and
            // needs a separator.
            if (catalog.back() != '[') catalog += ", ";
            catalog += R"({"name": ")" + name + R"(", "file": "scenes/)" + name + R"(.json"})";
            // The stream is a temporary that closes at the end of the statement, so the document
            // is fully on disk before the world is built.
            std::ofstream(content / ("scenes/" + name + ".json")) << document;
        }
        std::ofstream(content / "catalog.json") << catalog + "]}";
        w = std::make_unique<TestWorld>(TestWorld::Options{.contentRoot = content.Path(), .setup = Register});
    }

    // Call it before a copy is instantiated, while the scene has a single Boss. EXPECT is used
    // because a failing ASSERT returns without a value, which a function returning a reference
    // can't do.
    Boss& TheBoss() {
        Boss* boss = (*w)->FindObjectOfType<Boss>();
        EXPECT_NE(boss, nullptr);
        return *boss;
    }
    // Looks the object up by name, so it suits names that occur once. After a Boss with children
    // has been copied, the child's name occurs twice and has to be reached through its parent's
    // transform.
    Listener& ListenerOn(const std::string& name) {
        GameObject* go = (*w)->Find(name);
        EXPECT_NE(go, nullptr) << name;
        return *go->GetComponent<Listener>();
    }

    // Declared before w, so the world is destroyed first and the folder it was built on outlives
    // it.
    corvel::testing::TempDir content{"corvel-scene-data"};
    std::unique_ptr<TestWorld> w;
};

// Maps are authored as lists of key and value entries, since JSON object keys can only be strings
// and two of these maps have integer or enum keys. The keys are out of order and include a
// negative and a zero, and the references name objects by id, not by name.
constexpr const char* MapScene = R"({"objects": [
    {"id": "t1", "name": "Intro", "components": [{"type": "Timeline", "fields": {"label": "intro"}}]},
    {"id": "t2", "name": "Rage", "components": [{"type": "Timeline", "fields": {"label": "rage"}}]},
    {"name": "Boss", "components": [{"type": "Boss", "fields": {
        "phaseTimelines": [{"key": 3, "value": {"ref": "t2"}}, {"key": -1, "value": {"ref": "t1"}},
                           {"key": 0, "value": null}],
        "speeds": [{"key": "walk", "value": 1.5}, {"key": "run", "value": 4}],
        "waves": [{"key": 2, "value": [{"count": 3, "enemy": "Grunt"}, {"count": 1, "enemy": "Tank"}]},
                  {"key": 1, "value": []}]
    }}]}
]})";

TEST_F(SceneData, MapFieldsReadEveryKeyFormWithValuesOfAnyForm) {
    Write({{"Maps", MapScene}});
    w->LoadScene("Maps");
    Boss& boss = TheBoss();
    ASSERT_EQ(boss.phaseTimelines.size(), 3u);
    // The reference names object t2, but the field holds its Timeline component: key 3 leads to t2
    // and so to the label "rage".
    EXPECT_EQ(boss.phaseTimelines.at(3)->label, "rage");
    EXPECT_EQ(boss.phaseTimelines.at(-1)->label, "intro");
    EXPECT_FALSE(boss.phaseTimelines.at(0)) << "a null reference is a value like any other";
    EXPECT_THAT(boss.speeds, ::testing::UnorderedElementsAre(Pair("walk", 1.5f), Pair("run", 4.0f)));
    ASSERT_EQ(boss.waves.size(), 2u);
    // An empty list is still an entry. Had key 1 been dropped, at() would throw instead.
    EXPECT_TRUE(boss.waves.at(Stage::Intro).empty());
    ASSERT_EQ(boss.waves.at(Stage::Fight).size(), 2u);
    EXPECT_EQ(boss.waves.at(Stage::Fight)[1].enemy, "Tank");

    // A live copy carries its maps over, references to objects outside it included.
    boss.speeds["crawl"] = 0.25f;
    // The template is made from the live object, so "crawl", which was added in code and is not in
    // the document, has to show up in the copy.
    GameObject& copy = (*w)->Instantiate(ObjectTemplate(boss.GetGameObject()));
    const Boss& copied = *copy.GetComponent<Boss>();
    // The Timelines sit on objects outside the Boss, so they are not copied, and both maps must
    // refer to the very same ones.
    EXPECT_EQ(copied.phaseTimelines, boss.phaseTimelines);
    EXPECT_EQ(copied.speeds, boss.speeds);
    ASSERT_EQ(copied.waves.at(Stage::Fight).size(), 2u);
    EXPECT_EQ(copied.waves.at(Stage::Fight)[0].count, 3);
}

// Each connection names an object id, a component type and a method. With "argument" the method
// gets that fixed value, with "dynamic" it gets what the event passes, and with neither it must
// take nothing. The first event mixes all three kinds over two targets, with b ahead of a.
constexpr const char* EventScene = R"({"objects": [
    {"id": "a", "name": "A", "components": [{"type": "Listener"}]},
    {"id": "b", "name": "B", "components": [{"type": "Listener"}]},
    {"name": "Boss", "components": [{"type": "Boss", "fields": {
        "died": [{"target": {"ref": "b"}, "component": "Listener", "method": "Ping"},
                 {"target": {"ref": "a"}, "component": "Listener", "method": "Count", "argument": 7},
                 {"target": {"ref": "a"}, "component": "Listener", "method": "Ping", "dynamic": true}],
        "phaseChanged": [{"target": {"ref": "a"}, "component": "Listener", "method": "Count", "dynamic": true},
                         {"target": {"ref": "a"}, "component": "Listener", "method": "Say", "argument": "next"}],
        "damaged": [{"target": {"ref": "a"}, "component": "Listener", "method": "Scale", "dynamic": true},
                    {"target": {"ref": "b"}, "component": "Listener", "method": "Scale", "argument": 0.5}],
        "healthChanged": [{"target": {"ref": "a"}, "component": "Listener", "method": "Health", "dynamic": true}],
        "said": [{"target": {"ref": "a"}, "component": "Listener", "method": "Say", "dynamic": true}],
        "hit": [{"target": {"ref": "a"}, "component": "Listener", "method": "Move", "dynamic": true},
                {"target": {"ref": "b"}, "component": "Listener", "method": "Move", "argument": [1, 2, 3]}]
    }}]}
]})";

TEST_F(SceneData, EventConnectionsCallTheirTargetsInAuthoredOrderThenCodeHandlers) {
    Write({{"Events", EventScene}});
    w->LoadScene("Events");
    Boss& boss = TheBoss();
    Listener& a = ListenerOn("A");
    Listener& b = ListenerOn("B");
    std::vector<std::string> order;
    boss.died.Add([&] { order.push_back("code"); });
    a.calls.clear();

    // The connections run as b.Ping, a.Count(7), a.Ping. Each listener keeps its own list, so a
    // holds its two calls in authored order and b holds one.
    boss.died.Raise();
    EXPECT_THAT(a.calls, ElementsAre("Count(7)", "Ping"));
    EXPECT_THAT(b.calls, ElementsAre("Ping"));
    EXPECT_THAT(order, ElementsAre("code"));
    EXPECT_EQ(boss.died.Count(), 1u) << "the count is of handlers added in code";
    EXPECT_EQ(boss.died.ConnectionCount(), 3u);

    a.calls.clear();
    b.calls.clear();
    // The first connection passes the event's 2 on as Count(2). The second has a fixed argument,
    // so it ignores the 2 and calls Say(next).
    boss.phaseChanged.Raise(2);
    // One event reaches two targets with different values: a gets the raised 12.5 and b its
    // authored 0.5.
    boss.damaged.Raise(12.5f);
    boss.healthChanged.Raise(0.0f, true);
    boss.said.Raise("roar");
    boss.hit.Raise({4, 5, 6});
    // The calls of all five raises are gathered in one list, so this also checks that a raise
    // finishes before the next one starts.
    EXPECT_THAT(a.calls, ElementsAre("Count(2)", "Say(next)", "Scale(12.500000)", "Health(0.000000, true)",
                                     "Say(roar)", "Move"));
    EXPECT_THAT(b.calls, ElementsAre("Scale(0.500000)", "Move"));
    EXPECT_THAT(a.moves, ElementsAre(glm::vec3(4, 5, 6)));
    EXPECT_THAT(b.moves, ElementsAre(glm::vec3(1, 2, 3)));

    boss.died.Clear();
    EXPECT_EQ(boss.died.ConnectionCount(), 3u) << "clearing the code handlers keeps the authored connections";
}

TEST_F(SceneData, AConnectionToADestroyedTargetIsSkippedAndAnEventWithoutAnyDoesNothing) {
    Write({{"Events", EventScene}});
    w->LoadScene("Events");
    Boss& boss = TheBoss();
    Listener& a = ListenerOn("A");
    Listener& b = ListenerOn("B");
    (*w)->Destroy(b.GetGameObject());
    a.calls.clear();
    boss.died.Raise();  // the same frame: b's memory is still there, but it is gone
    EXPECT_THAT(a.calls, ElementsAre("Count(7)", "Ping"));
    // This is the last use of b. The Step below ends the frame, after which the reference must not
    // be read.
    EXPECT_TRUE(b.calls.empty());
    w->Step();
    boss.died.Raise();
    // The list was not cleared between the raises, so it holds the same two calls twice: a's
    // connections go on working after b's object has been removed.
    EXPECT_THAT(a.calls, ElementsAre("Count(7)", "Ping", "Count(7)", "Ping"));

    Event<int> unconnected;
    EXPECT_NO_THROW(unconnected.Raise(3));
    EXPECT_EQ(unconnected.ConnectionCount(), 0u);
}

TEST_F(SceneData, ALiveCopyKeepsItsConnectionsInsideAndOutsideItself) {
    // The Boss refers to "in" before that child appears in the document, so references have to be
    // resolved after all objects are known. "out" is a separate object, which the copy must share
    // and not duplicate.
    Write({{"Copy", R"({"objects": [
        {"id": "out", "name": "Outside", "components": [{"type": "Listener"}]},
        {"name": "Boss", "components": [
            {"type": "Timeline"},
            {"type": "Boss", "fields": {
                "died": [{"target": {"ref": "out"}, "component": "Listener", "method": "Count", "argument": 1},
                         {"target": {"ref": "in"}, "component": "Listener", "method": "Count", "argument": 2}],
                "damaged": [{"target": {"ref": "in"}, "component": "Listener", "method": "Scale", "dynamic": true}]}}],
         "children": [{"id": "in", "name": "Inside", "components": [{"type": "Listener"}]}]}
    ]})"}});
    w->LoadScene("Copy");
    Boss& boss = TheBoss();
    GameObject& copy = (*w)->Instantiate(ObjectTemplate(boss.GetGameObject()));
    Boss& copied = *copy.GetComponent<Boss>();
    Listener& outside = ListenerOn("Outside");
    // There are two objects called Inside by now, the original's child and the copy's, so each is
    // found below its own parent.
    Listener& inside = *boss.GetTransform().Find("Inside")->GetGameObject().GetComponent<Listener>();
    Listener& copiedInside = *copy.GetTransform().Find("Inside")->GetGameObject().GetComponent<Listener>();

    // Raising the copy's event calls Count(1) on the shared outside listener and Count(2) on the
    // copy's own child. The original's child must hear nothing.
    copied.died.Raise();
    copied.damaged.Raise(3.0f);
    EXPECT_THAT(outside.calls, ElementsAre("Count(1)"));
    EXPECT_THAT(copiedInside.calls, ElementsAre("Count(2)", "Scale(3.000000)"));
    EXPECT_TRUE(inside.calls.empty()) << "the copy's inner connections point into the copy";
}

// One broken Boss. The fields text is pasted into the scene as it stands, so it must be a whole
// JSON value, and name becomes part of the test's name.
struct BadData {
    const char* name;
    const char* fields;    // the Boss's fields
    const char* expected;  // fragment of the error message
};

class SceneDataErrors : public SceneData, public ::testing::WithParamInterface<BadData> {};

// A scene with one object is loaded first. The bad load must throw and leave that scene active,
// with its object as the only one in the world.
TEST_P(SceneDataErrors, FailTheLoadNamingComponentAndField) {
    // Object a carries a Listener and a Timeline and "empty" has no components, so a case can aim
    // at a suitable target, one of the wrong type or one without the component. The closing text
    // ends the component, its list, the Boss, the object list and the document, in that order.
    Write({{"Good", R"({"objects": [{"name": "Survivor"}]})"},
           {"Bad", std::string(R"({"objects": [
                {"id": "a", "name": "A", "components": [{"type": "Listener"}, {"type": "Timeline"}]},
                {"id": "empty", "name": "Empty"},
                {"name": "Boss", "components": [{"type": "Boss", "fields": )") +
                       GetParam().fields + "}]}]}"}});
    w->LoadScene("Good");
    try {
        w->LoadScene("Bad");
        FAIL() << "the bad scene loaded";
    } catch (const ContentError& e) {
        // This prefix stops at the opening quote of the field name. The path after it differs from
        // case to case and is checked through the expected fragment.
        EXPECT_THAT(e.what(), HasSubstr("scenes/Bad.json: object 'Boss' component 'Boss' field '"));
        EXPECT_THAT(e.what(), HasSubstr(GetParam().expected));
    }
    EXPECT_EQ((*w)->ActiveScene().Name(), "Good");
    // Lets a frame pass, so objects that the failed load had marked for destruction would be gone
    // before they are counted.
    w->Step();
    EXPECT_EQ((*w)->ObjectCount(), 1u) << "nothing of the bad scene is left";
}

// Bracketed numbers count from 0: 'waves[0].value[0].count' is the first map entry, the first
// record of its list, and that record's count. A repeated key is blamed on the later entry, hence
// 'speeds[1]'. The key 99999999999 is whole but beyond a 32-bit int, so it gets the range message
// and not the form message. The lambda at the end turns each case's name into a test name, so
// names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneDataErrors,
    ::testing::Values(
        BadData{"MapNotAnArray", R"({"speeds": {"walk": 1}})", "field 'speeds': expected an array of"},
        BadData{"EntryNotAPair", R"({"speeds": [{"key": "walk"}]})",
                "field 'speeds[0]': expected an entry {\"key\": k, \"value\": v}"},
        BadData{"EntryWithMore", R"({"speeds": [{"key": "walk", "value": 1, "extra": 2}]})",
                "field 'speeds[0]': expected an entry"},
        BadData{"DuplicateIntegerKey",
                R"({"phaseTimelines": [{"key": 1, "value": null}, {"key": 1, "value": null}]})",
                "field 'phaseTimelines[1]': the key 1 is given twice"},
        BadData{"DuplicateStringKey",
                R"({"speeds": [{"key": "run", "value": 1}, {"key": "run", "value": 2}]})",
                "field 'speeds[1]': the key \"run\" is given twice"},
        BadData{"DuplicateEnumKey", R"({"waves": [{"key": 2, "value": []}, {"key": 2, "value": []}]})",
                "field 'waves[1]': the key 2 is given twice"},
        BadData{"StringForIntegerKey", R"({"phaseTimelines": [{"key": "1", "value": null}]})",
                "field 'phaseTimelines[0].key': expected a whole number"},
        BadData{"FractionalKey", R"({"phaseTimelines": [{"key": 1.5, "value": null}]})",
                "field 'phaseTimelines[0].key': expected a whole number"},
        BadData{"KeyOutOfRange", R"({"phaseTimelines": [{"key": 99999999999, "value": null}]})",
                "field 'phaseTimelines[0].key': the number 99999999999 is out of range"},
        BadData{"NumberForStringKey", R"({"speeds": [{"key": 3, "value": 1}]})",
                "field 'speeds[0].key': expected a string"},
        BadData{"BadValue", R"({"waves": [{"key": 1, "value": [{"count": "many"}]}]})",
                "field 'waves[0].value[0].count': expected a whole number"},
        BadData{"EventNotAnArray", R"({"died": {"target": {"ref": "a"}}})",
                "field 'died': expected an array of event connections"},
        BadData{"UnknownTarget",
                R"({"died": [{"target": {"ref": "ghost"}, "component": "Listener", "method": "Ping"}]})",
                "field 'died[0].target': no object with id 'ghost'"},
        BadData{"UnknownComponentType",
                R"({"died": [{"target": {"ref": "a"}, "component": "Nope", "method": "Ping"}]})",
                "field 'died[0]': unknown component type 'Nope'"},
        BadData{"TargetLacksComponent",
                R"({"died": [{"target": {"ref": "empty"}, "component": "Listener", "method": "Ping"}]})",
                "field 'died[0]': object 'Empty' has no component 'Listener'"},
        BadData{"UnknownMethod",
                R"({"died": [{"target": {"ref": "a"}, "component": "Listener", "method": "Pong"}]})",
                "field 'died[0]': 'Listener' has no connectable method 'Pong'"},
        BadData{"MethodOfATypeWithoutMethods",
                R"({"died": [{"target": {"ref": "a"}, "component": "Timeline", "method": "Ping"}]})",
                "'Timeline' has no connectable method 'Ping'"},
        BadData{"NoArgumentForAMethodThatTakesOne",
                R"({"died": [{"target": {"ref": "a"}, "component": "Listener", "method": "Count"}]})",
                "field 'died[0]': 'Listener.Count' takes (int)"},
        BadData{
            "FixedArgumentOfTheWrongForm",
            R"({"died": [{"target": {"ref": "a"}, "component": "Listener", "method": "Count", "argument": "x"}]})",
            "field 'died[0].argument': expected a whole number"},
        BadData{
            "FixedArgumentForAMethodThatTakesNone",
            R"({"died": [{"target": {"ref": "a"}, "component": "Listener", "method": "Ping", "argument": 1}]})",
            "'Listener.Ping' takes (): a fixed argument needs one int, float, string or vector3 parameter"},
        BadData{
            "FixedArgumentForTwoParameters",
            R"({"healthChanged": [{"target": {"ref": "a"}, "component": "Listener", "method": "Health", "argument": 1}]})",
            "'Listener.Health' takes (float, bool): a fixed argument needs one"},
        BadData{
            "EventArgumentsThatDoNotFit",
            R"({"damaged": [{"target": {"ref": "a"}, "component": "Listener", "method": "Count", "dynamic": true}]})",
            "'Listener.Count' takes (int), but the event passes (float)"},
        BadData{
            "PairArgumentsThatDoNotFit",
            R"({"healthChanged": [{"target": {"ref": "a"}, "component": "Listener", "method": "Scale", "dynamic": true}]})",
            "'Listener.Scale' takes (float), but the event passes (float, bool)"},
        BadData{
            "BothArgumentKinds",
            R"({"said": [{"target": {"ref": "a"}, "component": "Listener", "method": "Say", "argument": "x", "dynamic": true}]})",
            "not both"},
        BadData{
            "UnknownConnectionKey",
            R"({"died": [{"target": {"ref": "a"}, "component": "Listener", "method": "Ping", "mode": 1}]})",
            "unknown connection key 'mode'"},
        BadData{"MissingMethod", R"({"died": [{"target": {"ref": "a"}, "component": "Listener"}]})",
                "a connection needs \"target\", \"component\" and \"method\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Needs no content folder, as the registry alone is tested. The second call passes a different
// method, which shows that the name alone makes it a duplicate.
TEST(SceneDataMethods, ARegisteredMethodNameIsRegisteredOnce) {
    TestWorld w;
    auto builder = w->Registry().Register<Listener>("Listener");
    builder.Method("Ping", &Listener::Ping);
    EXPECT_THROW(builder.Method("Ping", &Listener::Count), std::logic_error);
}

}  // namespace
}  // namespace platform::engine::testing
