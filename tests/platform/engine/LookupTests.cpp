// Checked handles and the look-ups gameplay relies on: deterministic order, active-only filtering,
// interfaces, names and tags.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_testkit/TestWorld.h"
#include "platform/engine/Behaviour.h"

namespace platform::engine::testing {
namespace {

using ::testing::ElementsAre;
using testing::TestWorld;

// Stands outside the engine's class tree, to show that handles and look-ups also work through an
// interface that a component happens to implement.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual int Id() const = 0;
};

class Target final : public Behaviour, public IDamageable {
public:
    explicit Target(int id = 0) : id(id) {}
    int Id() const override { return id; }
    int id;
};

class Other final : public Behaviour {};

std::vector<int> Ids(const std::vector<Target*>& targets) {
    std::vector<int> ids;
    for (auto* t : targets)
        ids.push_back(t->id);
    return ids;
}
// This overload goes through the virtual Id(), so it checks that the look-up returns a properly
// converted interface pointer and not merely the component's address. Neither overload accepts
// null entries.
std::vector<int> Ids(const std::vector<IDamageable*>& targets) {
    std::vector<int> ids;
    for (auto* t : targets)
        ids.push_back(t->Id());
    return ids;
}

class EngineHandles : public ::testing::Test {
protected:
    TestWorld w;
};

TEST_F(EngineHandles, AnswerGoneFromTheMomentOfDestroyButMemoryLastsTheFrame) {
    Target& t = w.Add<Target>("t");
    ObjectRef<Target> ref(t);
    ObjectRef<GameObject> objectRef(t.GetGameObject());
    // The interface is a second base, so this pointer can differ from &t; the handle must still
    // follow the same component.
    ObjectRef<IDamageable> asInterface(static_cast<IDamageable*>(&t));
    ObjectRef<Transform> transformRef(t.GetTransform());
    ASSERT_TRUE(ref && objectRef && asInterface && transformRef);
    EXPECT_EQ(asInterface->Id(), 0);

    w->Destroy(t.GetGameObject());
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_TRUE(ref.IsGone());
    EXPECT_TRUE(ref == nullptr);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(asInterface);
    EXPECT_FALSE(transformRef);
    EXPECT_EQ(t.Name(), "t") << "the object itself is still readable until the frame ends";
    // The checked arrow throws although t can still be read directly: the destroyed state counts,
    // not the memory.
    EXPECT_THROW((void)ref->id, MissingObjectError);
    w.Step();
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(w->ObjectCount(), 0u);
}

TEST_F(EngineHandles, AReusedSlotNeverRevivesAnOldHandle) {
    std::vector<ObjectRef<GameObject>> old;
    for (int i = 0; i < 50; ++i) {
        GameObject& go = w.Create("old");
        old.emplace_back(go);
        w->Destroy(go);
    }
    // Destroyed objects go at the end of the frame, so the slots are free for the second loop only
    // after this Step. A handle that knew just its slot would then take a "new" object for the old
    // one.
    w.Step();
    for (int i = 0; i < 50; ++i)
        w.Create("new");  // take the freed slots
    for (const auto& ref : old)
        EXPECT_FALSE(ref.IsAlive());
}

TEST_F(EngineHandles, OutliveTheirWorld) {
    ObjectRef<Target> ref;
    {
        TestWorld other;
        ref = &other.Add<Target>("t");
        EXPECT_TRUE(ref.IsAlive());
    }
    // The world is gone by now, so the handle must answer without reaching into it.
    EXPECT_FALSE(ref.IsAlive());
}

TEST_F(EngineHandles, EqualityAndConversion) {
    Target& t = w.Add<Target>("t");
    ObjectRef<Target> a(t);
    ObjectRef<Target> b(&t);
    // Widening to the base type is implicit; the way back takes As, which yields an empty handle
    // when the type does not match.
    ObjectRef<Behaviour> base = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(base.Get(), &t);
    EXPECT_EQ(base.As<Target>().Get(), &t);
    EXPECT_FALSE(base.As<Other>());
    EXPECT_FALSE(ObjectRef<Target>().IsGone()) << "an empty handle is not a destroyed one";
}

class EngineLookups : public ::testing::Test {
protected:
    TestWorld w;
};

TEST_F(EngineLookups, FindObjectsOfTypeIsCreationOrderWhateverHappensToTheHierarchy) {
    std::vector<Target*> made;
    GameObject& holder = w.Create("holder");
    for (int i = 0; i < 20; ++i) {
        // Every third object, 0, 3, 6 and so on to 18, goes under holder. The id given below
        // equals the index, so the expected lists can be written as indices.
        GameObject& go = w.Create("t" + std::to_string(i), i % 3 == 0 ? &holder.GetTransform() : nullptr);
        made.push_back(&go.AddComponent<Target>(i));
    }
    // Shuffle the hierarchy and scenes around, destroy a few.
    made[5]->GetTransform().SetAsFirstSibling();
    made[7]->GetTransform().SetParent(&made[2]->GetTransform());
    w->DontDestroyOnLoad(made[11]->GetGameObject());
    holder.GetTransform().SetAsLastSibling();
    w->Destroy(made[4]->GetGameObject());
    // Destroys just the component, so object 13 stays but its target drops out of the look-up like
    // 4. After the Step, made[4] and made[13] dangle and must not be used.
    w->Destroy(*made[13]);
    w.Step();

    std::vector<int> expected;
    for (int i = 0; i < 20; ++i)
        if (i != 4 && i != 13) expected.push_back(i);
    EXPECT_EQ(Ids(w->FindObjectsOfType<Target>()), expected);
    EXPECT_EQ(Ids(w->FindObjectsOfType<IDamageable>()), expected);
    EXPECT_EQ(w->FindObjectOfType<Target>()->id, 0);

    made[0]->GetGameObject().SetActive(false);
    EXPECT_EQ(w->FindObjectOfType<Target>()->id, 1) << "inactive objects are skipped";
    EXPECT_EQ(w->FindObjectOfType<Target>(true)->id, 0);
    holder.SetActive(false);  // holds 3, 6, 9, 12, 15, 18
    // 7 stays in the list because its parent is 2, not holder; 0 was inactive already.
    EXPECT_EQ(Ids(w->FindObjectsOfType<Target>()), (std::vector<int>{1, 2, 5, 7, 8, 10, 11, 14, 16, 17, 19}));
}

TEST_F(EngineLookups, FindObjectsOfTypeLeavesOutDisabledBehavioursUnlessAskedForEverything) {
    // The five targets cover the combinations: 1 and 5 are enabled on active objects, 2 is
    // disabled, 3 sits on an inactive object, 4 is both. Only 1 and 5 pass the default filter.
    Target& on = w.Add<Target>("on");
    on.id = 1;
    Target& off = w.Add<Target>("off");
    off.id = 2;
    off.SetEnabled(false);
    Target& sleeping = w.Add<Target>("sleeping");
    sleeping.id = 3;
    sleeping.GetGameObject().SetActive(false);
    Target& both = w.Add<Target>("both");
    both.id = 4;
    both.SetEnabled(false);
    both.GetGameObject().SetActive(false);
    Target& later = w.Add<Target>("later");
    later.id = 5;
    w.Step();

    EXPECT_EQ(Ids(w->FindObjectsOfType<Target>()), (std::vector<int>{1, 5}));
    EXPECT_EQ(Ids(w->FindObjectsOfType<IDamageable>()), (std::vector<int>{1, 5}))
        << "an interface look-up filters the same way";
    EXPECT_EQ(Ids(w->FindObjectsOfType<Target>(true)), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Ids(on.FindObjectsOfType<Target>()), (std::vector<int>{1, 5})) << "the component's own look-up";

    on.SetEnabled(false);
    EXPECT_EQ(w->FindObjectOfType<Target>()->id, 5) << "the first enabled one, not the first made";
    EXPECT_EQ(w->FindObjectOfType<Target>(true)->id, 1);
    later.SetEnabled(false);
    EXPECT_EQ(w->FindObjectOfType<Target>(), nullptr);
    // 1 and 5 are disabled by now, so enabling 2 makes it the single match; 3 is enabled too, but
    // its object is inactive.
    off.SetEnabled(true);
    EXPECT_EQ(Ids(w->FindObjectsOfType<Target>()), (std::vector<int>{2}));
    // Components that are not behaviours have no enabled flag: the object's activity decides.
    EXPECT_EQ(w->FindObjectsOfType<Transform>().size(), 3u);
    EXPECT_EQ(w->FindObjectsOfType<Transform>(true).size(), 5u);
}

TEST_F(EngineLookups, ComponentLookUpsWalkTheHierarchyInOrder) {
    GameObject& root = w.Create("root");
    root.AddComponent<Target>(1);
    // The finished tree is root(1) with children a(2, 3), b(5) and off(6), and a1(4) under a.
    GameObject& a = w.Create("a", &root.GetTransform());
    a.AddComponent<Target>(2);
    a.AddComponent<Other>();
    a.AddComponent<Target>(3);
    GameObject& a1 = w.Create("a1", &a.GetTransform());
    a1.AddComponent<Target>(4);
    GameObject& b = w.Create("b", &root.GetTransform());
    b.AddComponent<Target>(5);
    GameObject& off = w.Create("off", &root.GetTransform());
    off.AddComponent<Target>(6);
    off.SetActive(false);

    EXPECT_EQ(a.GetComponent<Target>()->id, 2);
    EXPECT_EQ(Ids(a.GetComponents<Target>()), (std::vector<int>{2, 3}));
    // Depth first: a1's 4 comes before b's 5, though b is nearer the root. Components of one
    // object come in the order they were added.
    EXPECT_EQ(Ids(root.GetComponentsInChildren<Target>()), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Ids(root.GetComponentsInChildren<Target>(true)), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Ids(root.GetComponentsInChildren<IDamageable>()), (std::vector<int>{1, 2, 3, 4, 5}));
    // Other sits on a, a sibling of b, so the search down from b finds nothing while the one up
    // from a1 does.
    EXPECT_EQ(b.GetComponentInChildren<Other>(), nullptr);
    EXPECT_EQ(a1.GetComponentInParent<Other>(), a.GetComponent<Other>());
    // The search starts at the object itself and climbs: a1 gives 4, a gives 2 and 3 in their own
    // order, root gives 1.
    EXPECT_EQ(Ids(a1.GetComponentsInParent<Target>()), (std::vector<int>{4, 2, 3, 1}));
    EXPECT_EQ(off.GetComponentInParent<Target>()->id, 1)
        << "an inactive object is skipped, its active parent not";
    EXPECT_EQ(off.GetComponentInParent<Target>(true)->id, 6);
    EXPECT_NE(root.GetComponent<Transform>(), nullptr);

    // No Step follows: the look-up skips the destroyed 2 at once and moves on to 3.
    w->Destroy(*a.GetComponent<Target>());
    EXPECT_EQ(a.GetComponent<Target>()->id, 3) << "a destroyed component is not found";
}

TEST_F(EngineLookups, ByNameAndTagSeeActiveObjectsInCreationOrder) {
    GameObject& first = w.Create("Player");
    first.SetTag("Player");
    GameObject& second = w.Create("Player");
    second.SetTag("Player");
    w.Create("Enemy").SetTag("Enemy");
    EXPECT_EQ(w->Find("Player"), &first);
    EXPECT_EQ(w->FindWithTag("Player"), &first);
    EXPECT_THAT(w->FindGameObjectsWithTag("Player"), ElementsAre(&first, &second));
    EXPECT_TRUE(first.CompareTag("Player"));
    first.SetActive(false);
    EXPECT_EQ(w->Find("Player"), &second);
    EXPECT_EQ(w->Find("player"), nullptr) << "names match exactly";
    EXPECT_EQ(w.Create("x").Tag(), "Untagged");
}

TEST_F(EngineLookups, InstanceIdsAreUniqueAndInCreationOrder) {
    GameObject& a = w.Create("a");
    Target& t = a.AddComponent<Target>();
    GameObject& b = w.Create("b");
    EXPECT_GT(a.GetInstanceID(), 0);
    // Objects and components draw their ids from one rising order, so t, made between a and b,
    // also lies between them.
    EXPECT_LT(a.GetInstanceID(), t.GetInstanceID());
    EXPECT_LT(t.GetInstanceID(), b.GetInstanceID());
    EXPECT_NE(a.GetTransform().GetInstanceID(), a.GetInstanceID());
}

}  // namespace
}  // namespace platform::engine::testing
