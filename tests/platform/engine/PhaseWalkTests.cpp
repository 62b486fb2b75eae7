// The per-frame walks: what a change of state made inside a walk does to the behaviours the walk
// has reached and to those it has not, and that the walk keeps creation order, and each behaviour
// its own place, as behaviours come and go.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine_testkit/Journal.h"
#include "engine_testkit/Probe.h"
#include "engine_testkit/TestWorld.h"

namespace platform::engine::testing {
namespace {

using ::testing::ElementsAre;
using testing::Journal;
using testing::Probe;
using testing::TestWorld;

// Overrides LateUpdate only, so its record sits in one phase list and its neighbours' records in
// that list have other indices than in the Update list.
class LateOnly final : public Behaviour {
public:
    // The journal is borrowed, so it has to outlive the world that owns this behaviour.
    LateOnly(Journal& journal, std::string label) : _journal(&journal), _label(std::move(label)) {}
    void LateUpdate() override { _journal->Add(_label + ".LateUpdate"); }

private:
    Journal* _journal;
    std::string _label;
};

class EnginePhaseWalk : public ::testing::Test {
protected:
    EnginePhaseWalk() { w.Loop().SetFixedDeltaTime(1000.0f); }  // no fixed steps unless asked for

    // Puts each probe on an object of its own, named like its label. The order of the calls is the
    // creation order that the walks follow. Adding a probe already writes Awake and OnEnable, so
    // tests clear the journal before the frame they check.
    Probe& AddProbe(const std::string& label) { return w.Create(label).AddComponent<Probe>(journal, label); }

    // The journal's entries of one callback ("Update" gives "a.Update", "b.Update", ...).
    std::vector<std::string> Only(const std::string& callback) const {
        // The dot in the pattern matters: "a.LateUpdate" ends with "Update" but not with
        // ".Update", so asking for Update leaves out LateUpdate and FixedUpdate.
        std::vector<std::string> out;
        for (const std::string& e : journal.Entries())
            if (e.ends_with("." + callback)) out.push_back(e);
        return out;
    }

    Journal journal;  // before the world: its shutdown still writes OnDisable/OnDestroy
    TestWorld w;
};

// Three running probes a, b, c (creation order); b acts once inside one of its callbacks.
struct Trio {
    // All members are references, so a copy of the Trio captured by a hook still acts on the same
    // world and probes.
    World& world;
    Journal& journal;
    Probe& a;
    Probe& b;
    Probe& c;
};

struct WalkChange {
    const char* name;
    // Compared with the bare callback name the hook receives, so it is "Update" and not
    // "b.Update".
    const char* actIn;                        // b's callback that acts
    std::function<void(const Trio&)> before;  // between frames, before the frame (may be empty)
    std::function<void(const Trio&)> act;     // inside b's callback
    // Compared as a whole and in order, so an extra, missing or misplaced entry fails the case.
    std::vector<std::string> expected;        // everything the frame writes
};

// Takes WithParamInterface instead of TestWithParam because EnginePhaseWalk already derives from
// Test, and a second Test base would be ambiguous.
class EngineWalkChange : public EnginePhaseWalk, public ::testing::WithParamInterface<WalkChange> {};

TEST_P(EngineWalkChange, CountsForWhatTheWalkHasNotReached) {
    // Braced initialisation evaluates its elements from left to right, which guarantees that a, b
    // and c are created in that order. Function arguments in parentheses would give no such
    // guarantee.
    Trio t{w.GetWorld(), journal, AddProbe("a"), AddProbe("b"), AddProbe("c")};
    // Runs the first frame, so that no Start shows up in the frame under test.
    w.Step();
    // Calling an empty std::function throws, hence the check. The journal is cleared afterwards,
    // so what this preparation writes, such as c.OnDisable in EnableLater, is not part of the
    // expected list.
    if (GetParam().before) GetParam().before(t);
    journal.Clear();
    // The hook outlives this body (the world's shutdown still calls it), so it owns what it reads.
    auto acted = std::make_shared<bool>(false);
    t.b.hook = [acted, t, &change = GetParam()](Probe&, const std::string& what) {
        // Acts once. Testing the flag first also means that later calls, such as those during
        // shutdown, return without reading the parameter.
        if (*acted || what != change.actIn) return;
        *acted = true;
        change.act(t);
    };
    w.Step();
    // Without this check, a callback name that matches nothing would go unnoticed as the reason
    // for a failing list.
    EXPECT_TRUE(*acted);
    EXPECT_EQ(journal.Take(), GetParam().expected);
}

// In each row b acts after its own entry is written, with a behind the walk and c still ahead.
// Disabling takes effect at once: c loses its Update and LateUpdate. Destroying also stops further
// callbacks at once, but OnDisable and OnDestroy follow at the end of the frame. A behaviour
// enabled again behind the walk, as in EnableEarlier, misses this Update but gets the LateUpdate,
// whose walk has not begun.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineWalkChange,
    ::testing::Values(
        WalkChange{"DisableLater",
                   "Update",
                   {},
                   [](const Trio& t) { t.c.SetEnabled(false); },
                   {"a.Update", "b.Update", "c.OnDisable", "a.LateUpdate", "b.LateUpdate"}},
        WalkChange{"DisableEarlier",
                   "Update",
                   {},
                   [](const Trio& t) { t.a.SetEnabled(false); },
                   {"a.Update", "b.Update", "a.OnDisable", "c.Update", "b.LateUpdate", "c.LateUpdate"}},
        WalkChange{"DisableSelf",
                   "Update",
                   {},
                   [](const Trio& t) { t.b.SetEnabled(false); },
                   {"a.Update", "b.Update", "b.OnDisable", "c.Update", "a.LateUpdate", "c.LateUpdate"}},
        WalkChange{"DeactivateLaterObject",
                   "Update",
                   {},
                   [](const Trio& t) { t.c.GetGameObject().SetActive(false); },
                   {"a.Update", "b.Update", "c.OnDisable", "a.LateUpdate", "b.LateUpdate"}},
        WalkChange{"DestroyLater",
                   "Update",
                   {},
                   [](const Trio& t) { t.world.Destroy(t.c); },
                   {"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "c.OnDisable", "c.OnDestroy"}},
        WalkChange{"DestroyLaterObject",
                   "Update",
                   {},
                   [](const Trio& t) { t.world.Destroy(t.c.GetGameObject()); },
                   {"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "c.OnDisable", "c.OnDestroy"}},
        WalkChange{"DestroySelf",
                   "Update",
                   {},
                   [](const Trio& t) { t.world.Destroy(t.b); },
                   {"a.Update", "b.Update", "c.Update", "a.LateUpdate", "c.LateUpdate", "b.OnDisable",
                    "b.OnDestroy"}},
        WalkChange{"EnableLater",
                   "Update",
                   [](const Trio& t) { t.c.SetEnabled(false); },
                   [](const Trio& t) { t.c.SetEnabled(true); },
                   {"a.Update", "b.Update", "c.OnEnable", "c.Update", "a.LateUpdate", "b.LateUpdate",
                    "c.LateUpdate"}},
        WalkChange{"ActivateLaterObject",
                   "Update",
                   [](const Trio& t) { t.c.GetGameObject().SetActive(false); },
                   [](const Trio& t) { t.c.GetGameObject().SetActive(true); },
                   {"a.Update", "b.Update", "c.OnEnable", "c.Update", "a.LateUpdate", "b.LateUpdate",
                    "c.LateUpdate"}},
        WalkChange{"EnableEarlier",
                   "Update",
                   [](const Trio& t) { t.a.SetEnabled(false); },
                   [](const Trio& t) { t.a.SetEnabled(true); },
                   {"b.Update", "a.OnEnable", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}},
        WalkChange{"DisableAndEnableLater",
                   "Update",
                   {},
                   [](const Trio& t) {
                       // c is still ahead of the walk, so going off and on again leaves it exactly
                       // one Update, at its usual place.
                       t.c.SetEnabled(false);
                       t.c.SetEnabled(true);
                   },
                   {"a.Update", "b.Update", "c.OnDisable", "c.OnEnable", "c.Update", "a.LateUpdate",
                    "b.LateUpdate", "c.LateUpdate"}},
        WalkChange{"DestroyEarlierAndAddOne",
                   "Update",
                   {},
                   [](const Trio& t) {
                       // a already had its Update and now misses LateUpdate; its OnDisable and
                       // OnDestroy close the frame.
                       t.world.Destroy(t.a);
                       // The new probe gets Awake and OnEnable immediately, but neither Update nor
                       // LateUpdate in this frame, since it has not started. Adding it while a is
                       // on its way out must not make the walk skip c.
                       t.world.CreateGameObject("n").AddComponent<Probe>(t.journal, "n");
                   },
                   {"a.Update", "b.Update", "n.Awake", "n.OnEnable", "c.Update", "b.LateUpdate",
                    "c.LateUpdate", "a.OnDisable", "a.OnDestroy"}},
        WalkChange{"DisableLaterInLateUpdate",
                   "LateUpdate",
                   {},
                   [](const Trio& t) { t.c.SetEnabled(false); },
                   {"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.OnDisable"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnginePhaseWalk, DisablingDuringFixedUpdateStopsTheRestOfTheFrame) {
    w.Loop().SetFixedDeltaTime(1.0f / 60.0f);  // one fixed step a frame
    Probe& a = AddProbe("a");
    Probe& b = AddProbe("b");
    w.Step();
    journal.Clear();
    a.hook = [&](Probe&, const std::string& what) {
        // The name check also keeps the hook away from its captured reference when shutdown calls
        // it after this body has ended.
        if (what == "FixedUpdate") b.SetEnabled(false);
    };
    w.Step();
    // b is disabled before its turn in the first phase, so it gets none of the frame's three
    // callbacks.
    EXPECT_THAT(journal.Take(), ElementsAre("a.FixedUpdate", "b.OnDisable", "a.Update", "a.LateUpdate"));
}

TEST_F(EnginePhaseWalk, ABehaviourFirstEnabledDuringTheWalkStartsAtTheNextFrame) {
    Probe& a = AddProbe("a");
    Probe& late = AddProbe("late");
    // Disabled before the first step, so it has been awake but has not started; the assertion
    // below makes sure of that, because a started probe would get its Update in the same frame.
    late.SetEnabled(false);
    w.Step();
    ASSERT_EQ(late.starts, 0);
    journal.Clear();
    a.hook = [&](Probe& self, const std::string& what) {
        if (what != "Update") return;
        late.SetEnabled(true);
        // Limits the change to one frame. It stays the last statement, because clearing the hook
        // gives up the captures that the lines above read.
        self.hook = nullptr;
    };
    w.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("a.Update", "late.OnEnable", "a.LateUpdate"))
        << "no Update or LateUpdate before its Start";
    // Start comes ahead of the whole Update walk, which is why late.Start precedes a.Update, while
    // late keeps its place behind a in both walks.
    w.Step();
    EXPECT_THAT(journal.Take(),
                ElementsAre("late.Start", "a.Update", "late.Update", "a.LateUpdate", "late.LateUpdate"));
}

TEST_F(EnginePhaseWalk, OrderStaysCreationOrderAsBehavioursComeAndGo) {
    // Index i holds the probe labelled "p" plus i throughout. The pointers at 0, 2 and 5 dangle
    // once their probes are destroyed and must not be used after that.
    std::vector<Probe*> p;
    for (int i = 0; i < 6; ++i)
        p.push_back(&AddProbe("p" + std::to_string(i)));
    w.Step();
    // Removes the first, a middle and the last entry, once through the object instead of the
    // component, which leaves p1, p3, p4.
    w->Destroy(*p[0]);
    w->Destroy(p[2]->GetGameObject());
    w->Destroy(*p[5]);
    w.Step();  // their records go at the end of this frame
    p.push_back(&AddProbe("p6"));
    p.push_back(&AddProbe("p7"));
    w.Step();  // the new ones start
    journal.Clear();

    w.Step();
    EXPECT_THAT(Only("Update"), ElementsAre("p1.Update", "p3.Update", "p4.Update", "p6.Update", "p7.Update"));

    // Behaviours whose records moved still switch their own records, in every phase.
    journal.Clear();
    // p4 moved from place 4 to place 2, and place 4 now belongs to p7. A behaviour that still used
    // its old place would switch another one's record.
    p[4]->SetEnabled(false);
    p[7]->GetGameObject().SetActive(false);
    w.Step();
    EXPECT_THAT(Only("Update"), ElementsAre("p1.Update", "p3.Update", "p6.Update"));
    EXPECT_THAT(Only("LateUpdate"), ElementsAre("p1.LateUpdate", "p3.LateUpdate", "p6.LateUpdate"));

    journal.Clear();
    // The removal is pending while the other two are switched back on. p1 gets no Update in the
    // first step although its record goes only at the end; the second step walks the shortened
    // list. Both must give the same four entries.
    w->Destroy(*p[1]);
    p[4]->SetEnabled(true);
    p[7]->GetGameObject().SetActive(true);
    w.Step();
    w.Step();
    EXPECT_THAT(Only("Update"), ElementsAre("p3.Update", "p4.Update", "p6.Update", "p7.Update", "p3.Update",
                                            "p4.Update", "p6.Update", "p7.Update"));
}

TEST_F(EnginePhaseWalk, EachPhaseKeepsABehavioursPlaceWhenOnlyOneListShrinks) {
    // The Update list holds p1, p3, while the LateUpdate list holds l0, p1, l2, p3. A probe
    // therefore has a different place in each: p3 is at 1 in one and at 3 in the other.
    w.Create("l0").AddComponent<LateOnly>(journal, "l0");
    Probe& p1 = AddProbe("p1");
    w.Create("l2").AddComponent<LateOnly>(journal, "l2");
    Probe& p3 = AddProbe("p3");
    w.Step();
    w->Destroy(w->Find("l0")->GetComponentAt(1));  // only the LateUpdate list loses a record
    // The record leaves at the end of this step. The LateUpdate list becomes p1, l2, p3, so p3
    // moves from 3 to 2 there but stays at 1 in the Update list.
    w.Step();
    journal.Clear();

    p3.SetEnabled(false);
    w.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("p3.OnDisable", "p1.Update", "p1.LateUpdate", "l2.LateUpdate"));

    p1.SetEnabled(false);
    p3.SetEnabled(true);
    // Cleared after the switches this time, so their OnDisable and OnEnable entries are not in the
    // list below.
    journal.Clear();
    w.Step();
    // p3 comes back behind l2 in LateUpdate, and p1 is gone from both phases: each switch hit the
    // right record in both lists.
    EXPECT_THAT(journal.Take(), ElementsAre("p3.Update", "l2.LateUpdate", "p3.LateUpdate"));
}

TEST(EnginePhaseWalkAcrossScenes, APersistentBehaviourKeepsItsPlaceAcrossASceneLoad) {
    Journal journal;
    // Builds its own world instead of using the fixture's, because the scene is read from the
    // content root and its Probe has to be registered before it can be loaded.
    TestWorld w({.contentRoot = ENGINE_FIXTURES,
                 .setup = [&](World& world) { testing::RegisterProbe(world.Registry(), journal); }});
    w.Loop().SetFixedDeltaTime(1000.0f);
    w.Create("level1").AddComponent<Probe>(journal, "level1");
    Probe& keeper = w.Create("keeper").AddComponent<Probe>(journal, "keeper");
    // The keeper stands between two probes that the scene load removes, so its record has to move
    // when they go.
    w->DontDestroyOnLoad(keeper.GetGameObject());
    w.Create("level2").AddComponent<Probe>(journal, "level2");
    w.Step();

    w.LoadScene("Menu");  // one Probe labelled "menu"
    // Lets the menu's probe start, so that the next frame shows plain updates only.
    w.Step();
    journal.Clear();
    w.Step();
    EXPECT_THAT(journal.Take(),
                ElementsAre("keeper.Update", "menu.Update", "keeper.LateUpdate", "menu.LateUpdate"));

    // The keeper's switch must find its moved record; hitting a wrong place would silence the
    // menu's probe or leave the keeper running.
    keeper.SetEnabled(false);
    journal.Clear();
    w.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("menu.Update", "menu.LateUpdate"));
}

}  // namespace
}  // namespace platform::engine::testing
