// The behaviour life cycle on the frame loop: order, once-only steps, deferral of structural
// changes, and errors that must not stop the frame.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine_testkit/Journal.h"
#include "engine_testkit/Probe.h"
#include "engine_testkit/TestWorld.h"

namespace platform::engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Journal;
using testing::Probe;
using testing::TestWorld;

// Each test gets a fresh world and a journal into which its probes write entries such as
// "a.Awake". Take() hands over the entries and empties the journal, so the next check sees just
// what came after it, while Entries() leaves them in place.
class EngineLifecycle : public ::testing::Test {
protected:
    Probe& AddProbe(GameObject& go, const std::string& label) {
        return go.AddComponent<Probe>(journal, label);
    }
    // The label names both the new object and the probe, which is why Find("a") later reaches the
    // object of probe a.
    Probe& AddProbe(const std::string& label) { return AddProbe(w.Create(label), label); }

    // Fixed steps are kept out of the way unless a test asks for them.
    EngineLifecycle() { w.Loop().SetFixedDeltaTime(1000.0f); }
    Journal journal;  // before the world: its shutdown still writes OnDisable/OnDestroy
    TestWorld w;
};

TEST_F(EngineLifecycle, FullOrderFromCreationToDestruction) {
    w.Loop().SetFixedDeltaTime(0.02f);
    AddProbe("a");
    AddProbe("b");
    EXPECT_THAT(journal.Take(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));

    w.Step();  // 1/60 s: no fixed step yet (0.02 s)
    // Each phase runs over both probes before the next phase begins, so b.Start comes before
    // a.Update. A loop that took one probe through its whole frame would give a.Start, a.Update
    // first.
    EXPECT_THAT(journal.Take(),
                ElementsAre("a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));

    w.Step();  // the accumulator passes 0.02 s: one fixed step before Update
    EXPECT_THAT(journal.Take(), ElementsAre("a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                                            "a.LateUpdate", "b.LateUpdate"));

    // The two earlier frames left about 0.033 - 0.02 = 0.013 s in the accumulator; the next frame
    // brings it to 0.03 s, so b gets just one fixed step.
    w->Destroy(*w->Find("a"));
    w.Step();  // destroyed: no more phases for a, its callbacks at the end of the frame
    EXPECT_THAT(journal.Take(),
                ElementsAre("b.FixedUpdate", "b.Update", "b.LateUpdate", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(EngineLifecycle, StartRunsOnceAndBeforeTheFirstFixedUpdateOrUpdate) {
    w.Loop().SetFixedDeltaTime(0.01f);  // a fixed step in the very first frame
    Probe& p = AddProbe("p");
    w.RunFor(1.0);
    EXPECT_EQ(p.starts, 1);
    const auto entries = journal.Entries();
    const auto start = std::find(entries.begin(), entries.end(), "p.Start");
    const auto firstFixed = std::find(entries.begin(), entries.end(), "p.FixedUpdate");
    const auto firstUpdate = std::find(entries.begin(), entries.end(), "p.Update");
    EXPECT_LT(start, firstFixed);
    EXPECT_LT(start, firstUpdate);

    // Disabling and enabling again runs OnDisable/OnEnable, never a second Start.
    p.SetEnabled(false);
    p.SetEnabled(true);
    p.GetGameObject().SetActive(false);
    p.GetGameObject().SetActive(true);
    w.Step(5);
    EXPECT_EQ(p.starts, 1);
    // The journal has not been emptied since creation: OnEnable ran on creation, on
    // SetEnabled(true) and on SetActive(true), which makes 3, and OnDisable ran once for each of
    // the two switches off.
    EXPECT_EQ(journal.Count("p.OnEnable"), 3u);
    EXPECT_EQ(journal.Count("p.OnDisable"), 2u);
}

TEST_F(EngineLifecycle, AComponentAddedDuringAFrameStartsInTheNextFrame) {
    Probe& spawner = AddProbe("spawner");
    Probe* child = nullptr;
    // The shutdown of the world calls this hook again after the test body's locals are gone.
    // Testing the name first keeps OnDisable and OnDestroy from reading child; the null check
    // limits the spawner to one child over both frames.
    spawner.hook = [&](Probe& self, const std::string& what) {
        if (what == "Update" && child == nullptr) child = &AddProbe(self.GetGameObject(), "child");
    };
    w.Step();  // spawner starts and updates; the child is added inside that Update
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->starts, 0);
    EXPECT_EQ(child->updates, 0);
    EXPECT_EQ(child->lateUpdates, 0) << "a behaviour joins the per-frame phases only after its Start";
    w.Step();
    EXPECT_EQ(child->starts, 1);
    EXPECT_EQ(child->updates, 1);
}

TEST_F(EngineLifecycle, StartOrderIsCreationOrderWhateverTheHierarchy) {
    GameObject& parent = w.Create("parent");
    GameObject& late = w.Create("late");
    // Adding the probes in the order 1, 2, 3 goes against the other candidates: parent, late and x
    // are created in that order, and the final tree is parent with late before x, so object order
    // or a tree walk would both start 3, 1, 2.
    AddProbe(late, "1");
    AddProbe(w.Create("x", &parent.GetTransform()), "2");
    AddProbe(parent, "3");
    late.GetTransform().SetParent(&parent.GetTransform());
    late.GetTransform().SetAsFirstSibling();
    journal.Clear();
    w.Step();
    // Three probes with Start, Update and LateUpdate each make 9; the fixture's fixed delta of
    // 1000 s keeps FixedUpdate out.
    EXPECT_THAT(journal.With("").size(), 9u);
    EXPECT_THAT(std::vector<std::string>(journal.Entries().begin(), journal.Entries().begin() + 3),
                ElementsAre("1.Start", "2.Start", "3.Start"));
}

TEST_F(EngineLifecycle, AwakeWaitsForTheFirstActivationAndStartForTheFirstEnable) {
    GameObject& go = w.Create("go");
    // The object has to be inactive before the probe is added, because adding to an active object
    // runs Awake and OnEnable at once.
    go.SetActive(false);
    Probe& p = AddProbe(go, "p");
    w.Step(3);
    EXPECT_THAT(journal.Entries(), IsEmpty()) << "nothing runs on an object that was never active";

    p.SetEnabled(false);
    go.SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("p.Awake")) << "Awake runs even for a disabled behaviour";
    w.Step(3);
    EXPECT_THAT(journal.Entries(), IsEmpty()) << "no Start while disabled";

    // OnEnable runs inside SetEnabled, before any frame; Start waits for the next Step and is
    // followed by Update in that same frame.
    p.SetEnabled(true);
    EXPECT_THAT(journal.Take(), ElementsAre("p.OnEnable"));
    w.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("p.Start", "p.Update", "p.LateUpdate"));
}

TEST_F(EngineLifecycle, DestroyedObjectsAnswerAtOnceAndGoAtTheEndOfTheFrame) {
    Probe& victim = AddProbe("victim");
    Probe& killer = AddProbe("killer");
    w.Step();
    journal.Clear();

    bool seenDestroyed = false;
    std::string phaseOfDestroy;
    killer.hook = [&](Probe& self, const std::string& what) {
        if (what != "Update") return;
        self.Destroy(victim.GetGameObject());
        seenDestroyed = victim.IsDestroyed() && victim.GetGameObject().IsDestroyed();
        victim.hook = [&](Probe&, const std::string& w2) {
            if (w2 == "OnDestroy") phaseOfDestroy = loop::PhaseName(w.Loop().CurrentPhase());
        };
        self.hook = nullptr;
    };
    // A handle is needed for the check after Step, when the victim has been removed and the plain
    // reference must not be used.
    const ObjectRef<Probe> ref(victim);
    w.Step();
    EXPECT_TRUE(seenDestroyed);
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(phaseOfDestroy, "EndOfFrame");
    // victim updated before killer in creation order; no LateUpdate after being destroyed.
    EXPECT_THAT(journal.Take(), ElementsAre("victim.Update", "killer.Update", "killer.LateUpdate",
                                            "victim.OnDisable", "victim.OnDestroy"));
    EXPECT_EQ(w->Find("victim"), nullptr);
}

TEST_F(EngineLifecycle, DestroyingAParentTakesItsSubtreeParentFirst) {
    GameObject& root = w.Create("root");
    AddProbe(root, "root");
    GameObject& child = w.Create("child", &root.GetTransform());
    AddProbe(child, "child");
    AddProbe(w.Create("grandchild", &child.GetTransform()), "grandchild");
    journal.Clear();
    // Destroy marks the subtree at once, but the callbacks wait for the Step. The probes have not
    // started yet, so no Start or Update appears among the entries.
    w->Destroy(root);
    EXPECT_TRUE(child.IsDestroyed());
    w.Step();
    // Two passes over the subtree: each OnDisable, parent first, precedes the first OnDestroy. A
    // single pass per object would give root.OnDisable, root.OnDestroy, child.OnDisable.
    EXPECT_THAT(journal.Take(), ElementsAre("root.OnDisable", "child.OnDisable", "grandchild.OnDisable",
                                            "root.OnDestroy", "child.OnDestroy", "grandchild.OnDestroy"));
    EXPECT_EQ(w->ObjectCount(), 0u);
}

TEST_F(EngineLifecycle, DestroyingOneComponentLeavesTheObject) {
    GameObject& go = w.Create("go");
    Probe& a = AddProbe(go, "a");
    AddProbe(go, "b");
    w.Step();
    journal.Clear();
    w->Destroy(a);
    // a was added first and would be the first match, so getting b shows that the look-up skips a
    // before the frame has ended.
    EXPECT_EQ(go.GetComponent<Probe>()->label, "b") << "a destroyed component is not found any more";
    w.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("b.Update", "b.LateUpdate", "a.OnDisable", "a.OnDestroy"));
    EXPECT_EQ(go.ComponentCount(), 2u);  // Transform and b
}

TEST_F(EngineLifecycle, OnDestroyOnlyForObjectsThatWoke) {
    GameObject& sleeping = w.Create("sleeping");
    sleeping.SetActive(false);
    AddProbe(sleeping, "s");
    w->Destroy(sleeping);
    w.Step();
    EXPECT_THAT(journal.Entries(), IsEmpty());
}

TEST_F(EngineLifecycle, CallbacksThatThrowAreReportedAndTheFrameGoesOn) {
    Probe& bad = AddProbe("bad");
    Probe& good = AddProbe("good");
    // bad is created before good, so an exception that left the phase loop would cost good its
    // Update and both probes their LateUpdate.
    bad.hook = [](Probe&, const std::string& what) {
        if (what == "Update") throw std::runtime_error("boom");
    };
    w.Step(2);
    EXPECT_EQ(good.updates, 2);
    EXPECT_EQ(good.lateUpdates, 2);
    EXPECT_EQ(bad.lateUpdates, 2);
    const auto errors = w.Loop().TakeUnhandledErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].message, "boom");
    EXPECT_THAT(errors[0].context, ::testing::HasSubstr("Update of testing::Probe on 'bad'"));
    EXPECT_TRUE(
        w.Log().Contains("Exception in Update of testing::Probe on 'bad': boom", EngineLog::Level::Error));
}

TEST_F(EngineLifecycle, DeactivatingDuringOnEnableOfTheSameWalkStaysConsistent) {
    GameObject& parent = w.Create("parent");
    parent.SetActive(false);
    Probe& first = AddProbe(parent, "first");
    GameObject& child = w.Create("child", &parent.GetTransform());
    AddProbe(child, "child");
    // The hook changes the hierarchy from inside the activation walk. The inner SetActive(false)
    // runs first.OnDisable before the outer SetActive(true) has reached the child, so the walk
    // must look at the current state again or it would wake a child under an inactive parent.
    first.hook = [&](Probe&, const std::string& what) {
        if (what == "OnEnable") parent.SetActive(false);  // switched off again while waking
    };
    parent.SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("first.Awake", "first.OnEnable", "first.OnDisable"));
    EXPECT_FALSE(child.ActiveInHierarchy());
    w.Step();
    EXPECT_EQ(first.starts, 0);
}

// A class that overrides its per-frame steps as private members still gets them.
class PrivateSteps final : public Behaviour {
public:
    int updates = 0;
    int lates = 0;

private:
    void Update() override { ++updates; }
    void LateUpdate() override { ++lates; }
};

class NoSteps final : public Behaviour {};

TEST(EnginePhases, OnlyOverriddenStepsRunAndNonPublicOverridesCount) {
    // The mask combines the flags of the overridden steps. These two checks run at compile time;
    // the private case is checked below by running it, where missed overrides would leave both
    // counters at 0.
    static_assert(DetectPhases<NoSteps>() == 0);
    static_assert(DetectPhases<Probe>() == (phase::FixedUpdate | phase::Update | phase::LateUpdate));
    TestWorld w;
    PrivateSteps& p = w.Add<PrivateSteps>("p");
    w.Step(3);
    EXPECT_EQ(p.updates, 3);
    EXPECT_EQ(p.lates, 3);
}

// Which callbacks a change of state runs, from a running (started) behaviour.
struct StateChange {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores, as GoogleTest requires.
    const char* name;
    std::function<void(GameObject& parent, GameObject& go, Probe& p)> act;
    std::vector<std::string> expected;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from EngineLifecycle.
class EngineStateChange : public EngineLifecycle, public ::testing::WithParamInterface<StateChange> {};

TEST_P(EngineStateChange, RunsExactlyTheseCallbacks) {
    GameObject& parent = w.Create("parent");
    GameObject& go = w.Create("p", &parent.GetTransform());
    Probe& p = AddProbe(go, "p");
    // One frame gets the probe started, and Clear then drops the entries of the set-up. No Step
    // follows act, so the expected callbacks must run inside the calls that change the state.
    w.Step();
    journal.Clear();
    GetParam().act(parent, go, p);
    EXPECT_EQ(journal.Take(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EngineStateChange,
    ::testing::Values(StateChange{"Disable",
                                  [](GameObject&, GameObject&, Probe& p) { p.SetEnabled(false); },
                                  {"p.OnDisable"}},
                      StateChange{"DisableTwice",
                                  [](GameObject&, GameObject&, Probe& p) {
                                      p.SetEnabled(false);
                                      p.SetEnabled(false);
                                  },
                                  {"p.OnDisable"}},
                      StateChange{"DeactivateObject",
                                  [](GameObject&, GameObject& go, Probe&) { go.SetActive(false); },
                                  {"p.OnDisable"}},
                      StateChange{"DeactivateParent",
                                  [](GameObject& parent, GameObject&, Probe&) { parent.SetActive(false); },
                                  {"p.OnDisable"}},
                      StateChange{"DisabledThenParentCycled",
                                  [](GameObject& parent, GameObject&, Probe& p) {
                                      p.SetEnabled(false);
                                      // The probe's own flag is already off, so switching the
                                      // parent off and on changes nothing for it and adds no
                                      // callback.
                                      parent.SetActive(false);
                                      parent.SetActive(true);
                                  },
                                  {"p.OnDisable"}},
                      StateChange{"InactiveSelfUnderReactivatedParent",
                                  [](GameObject& parent, GameObject& go, Probe&) {
                                      go.SetActive(false);
                                      parent.SetActive(false);
                                      // go keeps its own inactive flag, so reactivating the parent
                                      // does not bring it back.
                                      parent.SetActive(true);
                                  },
                                  {"p.OnDisable"}},
                      StateChange{"MoveUnderInactiveObject",
                                  [](GameObject& parent, GameObject& go, Probe&) {
                                      GameObject& off = parent.GetWorld().CreateGameObject("off");
                                      off.SetActive(false);
                                      // go's own flag stays on; it becomes inactive through its
                                      // new parent, and OnDisable runs within SetParent.
                                      go.GetTransform().SetParent(&off.GetTransform());
                                  },
                                  {"p.OnDisable"}},
                      StateChange{"CycleObject",
                                  [](GameObject&, GameObject& go, Probe&) {
                                      go.SetActive(false);
                                      go.SetActive(true);
                                  },
                                  {"p.OnDisable", "p.OnEnable"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::engine::testing

namespace platform::engine::testing {
namespace {

// A module's per-world state, and a component that withdraws from it in its destructor.
struct Registrations {
    explicit Registrations(World&) { ++made; }
    ~Registrations() { log->push_back("module gone"); }
    int live = 0;
    static inline int made = 0;
    static inline std::vector<std::string>* log = nullptr;
};

class Registered final : public Behaviour {
public:
    void Awake() override { ++GetWorld().Module<Registrations>().live; }
    ~Registered() override {
        // FindModule looks without making one, so this destructor cannot create a module during
        // shutdown. The count is lowered before it is logged, hence "1 left" for the first of two.
        if (auto* r = GetWorld().FindModule<Registrations>()) {
            --r->live;
            Registrations::log->push_back("withdrawn, " + std::to_string(r->live) + " left");
        }
    }
};

TEST(EngineModules, MadeOnceOnFirstUseAndDestroyedAfterEveryComponent) {
    // Declared outside the inner block because the destructors of the components and the module
    // write to it when w goes.
    std::vector<std::string> log;
    Registrations::log = &log;
    Registrations::made = 0;
    {
        testing::TestWorld w;
        EXPECT_EQ(w->FindModule<Registrations>(), nullptr);
        w.Add<Registered>("a");
        w.Add<Registered>("b");
        EXPECT_EQ(Registrations::made, 1);
        EXPECT_EQ(&w->Module<Registrations>(), w->FindModule<Registrations>());
        EXPECT_EQ(w->Module<Registrations>().live, 2);
    }
    // live falls from 2 to 1 to 0 and the module goes last. Had it gone first, the components
    // would have no count to withdraw from.
    EXPECT_THAT(log, ::testing::ElementsAre("withdrawn, 1 left", "withdrawn, 0 left", "module gone"));
}

}  // namespace
}  // namespace platform::engine::testing
