// Variables, their equality and listeners, the key index, and references in both modes.

#include <gtest/gtest.h>

#include <cmath>

#include "Root/SolvaneAI/Runtime/Blackboard.h"
#include "Root/SolvaneAI/Runtime/Nodes/ActionNodes/SetBool.h"
#include "Root/SolvaneAI/Runtime/Variables/BoolReference.h"
#include "Root/SolvaneAI/Runtime/Variables/BoolVariable.h"
#include "Root/SolvaneAI/Runtime/Variables/FloatReference.h"
#include "Root/SolvaneAI/Runtime/Variables/FloatVariable.h"
#include "Root/SolvaneAI/Runtime/Variables/IntVariable.h"
#include "Root/SolvaneAI/Runtime/Variables/ObjectVariable.h"
#include "Root/SolvaneAI/Runtime/Variables/StringVariable.h"
#include "Root/SolvaneAI/Runtime/Variables/Vector3Variable.h"
#include "src/Root/SolvaneAI/TreeTestKit.h"

namespace corvel::testing::ai {
namespace {

using namespace SolvaneAI::Runtime;
using namespace SolvaneAI::Runtime::Variables;

// Adds a variable under a key and returns it for further set-up. The blackboard owns it, so the
// reference is good only as long as the blackboard keeps it. It cannot be found by key until
// InitDictionary has run.
template <typename V>
V& AddTo(Blackboard& b, const std::string& key) {
    auto v = std::make_unique<V>();
    v->key = key;
    return static_cast<V&>(b.AddVariable(std::move(v)));
}

// Writes next once with a temporary listener attached and returns how often that listener was
// called. The variable keeps the new value if the write went through, so successive calls on one
// variable build on each other.
template <typename V>
int CountChanges(V& variable, const typename V::ValueType& next) {
    int calls = 0;
    ChangeListener<typename V::ValueType> counter(
        [&](const typename V::ValueType&, const typename V::ValueType&) { ++calls; });
    variable.AddListener(counter);
    variable.SetValue(next);
    variable.RemoveListener(counter);
    return calls;
}

TEST(Variables, AWriteOfAnEqualValueStoresNothingAndCallsNoListener) {
    BoolVariable b;
    // Assigning val directly sets the starting value without going through SetValue, so no
    // comparison or notification takes place.
    b.val = true;
    EXPECT_EQ(CountChanges(b, true), 0);
    IntVariable i;
    i.val = 4;
    EXPECT_EQ(CountChanges(i, 4), 0);
    StringVariable s;
    s.val = "x";
    EXPECT_EQ(CountChanges(s, std::string("x")), 0);
    EXPECT_EQ(CountChanges(s, std::string("X")), 1);  // ordinal: case counts
}

TEST(Variables, AVectorMovedByLessThan1eMinus5CountsAsUnchanged) {
    Vector3Variable v;
    v.val = glm::vec3(1, 2, 3);
    // The difference of about 0.000009 is under the limit, so the write is dropped entirely.
    EXPECT_EQ(CountChanges(v, glm::vec3(1.000009f, 2, 3)), 0);
    EXPECT_EQ(v.Value(), glm::vec3(1, 2, 3));
    // Because the previous write stored nothing, this one is measured from 1 and not from
    // 1.000009. The difference of about 0.00002 is over the limit and counts as a change.
    EXPECT_EQ(CountChanges(v, glm::vec3(1.00002f, 2, 3)), 1);
}

TEST(Variables, FloatsCompareExactlyWithoutTolerance) {
    // In single precision 0.1f + 0.2f rounds to exactly 0.3f: that pair is one value here. Values
    // that differ in their last bit are two.
    FloatVariable f;
    f.val = 0.3f;
    EXPECT_EQ(CountChanges(f, 0.1f + 0.2f), 0);
    // The next representable float above 0.3f, which is the smallest change there can be.
    const float next = std::nextafter(0.3f, 1.0f);
    EXPECT_EQ(CountChanges(f, next), 1);
    EXPECT_EQ(f.Value(), next);
}

TEST(Variables, ListenersHearOldAndNewInTheOrderAddedAndARemovedOneIsSilent) {
    IntVariable v;
    std::vector<std::string> heard;
    ChangeListener<int> first([&](const int& o, const int& n) {
        heard.push_back("1:" + std::to_string(o) + ">" + std::to_string(n));
    });
    ChangeListener<int> second([&](const int& o, const int& n) {
        heard.push_back("2:" + std::to_string(o) + ">" + std::to_string(n));
    });
    v.AddListener(first);
    v.AddListener(second);
    v.SetValue(5);
    v.RemoveListener(first);
    v.SetValue(6);
    // The first write takes the variable from its default of 0 to 5 and reaches both listeners. By
    // the second, only the second listener is left, and it hears the old value 5 with the new
    // value 6.
    EXPECT_EQ(heard, (std::vector<std::string>{"1:0>5", "2:0>5", "2:5>6"}));
}

TEST(Variables, AListenerAddedDuringANotificationHearsFromTheNextChangeOn) {
    IntVariable v;
    int late = 0;
    ChangeListener<int> adder([&](const int&, const int&) {
        // Changes the listener list while it is being notified. The running notification must
        // neither break nor include the newcomer.
        v.AddListener(ChangeListener<int>([&](const int&, const int&) { ++late; }));
    });
    v.AddListener(adder);
    v.SetValue(1);
    EXPECT_EQ(late, 0);
    // Removes the adder so that the second write does not attach another listener, leaving just
    // the one whose calls late counts.
    v.RemoveListener(adder);
    v.SetValue(2);
    EXPECT_EQ(late, 1);
}

TEST(Variables, ObjectsAreEqualWhenTheSameOrBothNoneAndADestroyedObjectIsNone) {
    platform::engine::testing::TestWorld world;
    auto& a = world.Create("A");
    ObjectVariable v;
    EXPECT_EQ(CountChanges(v, platform::engine::ObjectRef<platform::engine::GameObject>()), 0);
    EXPECT_EQ(CountChanges(v, platform::engine::ObjectRef<platform::engine::GameObject>(&a)), 1);
    world->Destroy(a);
    // The variable still refers to the destroyed object, but such a reference compares equal to
    // none. Writing none is therefore no change, and the listener stays silent.
    EXPECT_EQ(CountChanges(v, platform::engine::ObjectRef<platform::engine::GameObject>()), 0);
}

TEST(Blackboard, ACopyHasItsOwnVariablesWithTheStoredValuesAndNoIndexOrOwner) {
    Blackboard original;
    AddTo<FloatVariable>(original, "Speed").val = 2.5f;
    AddTo<BoolVariable>(original, "Flag");
    // Needed before the lookup by key below, since GetVariable answers from the index.
    original.InitDictionary();
    int heard = 0;
    original.GetVariable<FloatVariable>("Speed")->AddListener(
        ChangeListener<float>([&](const float&, const float&) { ++heard; }));

    auto copy = original.Clone();
    EXPECT_EQ(copy->GetVariable<FloatVariable>("Speed"), nullptr);  // not indexed until bound
    copy->InitDictionary();
    auto* speed = copy->GetVariable<FloatVariable>("Speed");
    ASSERT_NE(speed, nullptr);
    // The pointers differ, so the copy holds a variable of its own and does not share the
    // original's.
    EXPECT_NE(speed, original.GetVariable<FloatVariable>("Speed"));
    EXPECT_EQ(speed->Value(), 2.5f);
    EXPECT_EQ(copy->GetOwner(), nullptr);
    speed->SetValue(9.0f);  // the copy's listeners start empty, the original's value stays
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(original.GetVariable<FloatVariable>("Speed")->Value(), 2.5f);
    ASSERT_EQ(copy->GetAllVariables().size(), 2u);
    // The copy keeps the order in which the variables were added: Speed first, then Flag.
    EXPECT_EQ(copy->GetAllVariables()[1]->key, "Flag");
}

// Adding succeeds in both cases, and the error comes when the index is built. Keys have to be
// unique across types, as the int and the bool named "N" show.
TEST(Blackboard, TheIndexRefusesARepeatedOrEmptyKey) {
    Blackboard twice;
    AddTo<IntVariable>(twice, "N");
    AddTo<BoolVariable>(twice, "N");
    EXPECT_THROW(twice.InitDictionary(), BlackboardError);
    Blackboard empty;
    AddTo<IntVariable>(empty, "");
    EXPECT_THROW(empty.InitDictionary(), BlackboardError);
}

// The two failures are told apart: a key that exists with another type throws, while an unknown
// key gives a null pointer that the caller has to check.
TEST(Blackboard, AskingForAVariableAsAnotherClassIsAnErrorAndAMissingKeyIsNone) {
    Blackboard b;
    AddTo<IntVariable>(b, "Lives");
    b.InitDictionary();
    EXPECT_THROW(b.GetVariable<BoolVariable>("Lives"), BlackboardError);
    EXPECT_EQ(b.GetVariable<BoolVariable>("Other"), nullptr);
}

TEST(References, ConstantModeReadsAndWritesOnlyItsOwnConstant) {
    Blackboard b;
    AddTo<FloatVariable>(b, "Speed").val = 1.0f;
    b.InitDictionary();
    FloatReference constant(4.0f);
    // A key and a blackboard are set on purpose, to show that constant mode ignores them even when
    // they would resolve.
    constant.SetKey("Speed");
    constant.SetBlackboard(&b);
    EXPECT_TRUE(constant.IsConstant());
    EXPECT_EQ(constant.Value(), 4.0f);
    constant.SetValue(7.0f);
    EXPECT_EQ(constant.GetConstant(), 7.0f);
    EXPECT_EQ(b.GetVariable<FloatVariable>("Speed")->Value(), 1.0f);

    FloatReference shared(VarRefMode::DisableConstant);
    shared.SetKey("Speed");
    shared.SetBlackboard(&b);
    shared.SetValue(3.0f);
    // The same key without the constant writes through to the shared variable, taking it from 1 to
    // 3.
    EXPECT_EQ(b.GetVariable<FloatVariable>("Speed")->Value(), 3.0f);
}

TEST(References, SetModeEnableConstantLeavesTheChoiceAndDisableTurnsTheConstantOff) {
    BoolReference r(true);
    // EnableConstant permits a constant but does not decide whether it is used, so the reference
    // stays as it was built.
    r.SetMode(VarRefMode::EnableConstant);
    EXPECT_TRUE(r.IsConstant());
    r.SetMode(VarRefMode::DisableConstant);
    EXPECT_FALSE(r.IsConstant());
    EXPECT_TRUE(r.IsInvalid());  // no blackboard, no key
}

TEST(References, AKeyMissingAtFirstUseResolvesOnceTheVariableIsIndexed) {
    Blackboard b;
    BoolReference r(VarRefMode::DisableConstant);
    r.SetKey("Late");
    r.SetBlackboard(&b);
    EXPECT_EQ(r.GetVariable(), nullptr);
    EXPECT_THROW(r.Value(), BlackboardError);  // broken data is reported, not defaulted
    AddTo<BoolVariable>(b, "Late").val = true;
    b.InitDictionary();
    // The earlier miss was not remembered, so the reference looks the key up again and finds the
    // variable now that it has been indexed.
    EXPECT_TRUE(r.Value());
}

TEST(References, AConstantWrittenByOneAgentsNodeCopyIsNotSeenByAnothers) {
    auto set = std::make_shared<SolvaneAI::Runtime::Nodes::ActionNodes::SetBool>();
    set->_value = true;
    // The target is a constant held inside the node itself, so the write has nowhere to go but
    // that node's own copy.
    set->_bool = BoolReference(false);
    auto tree = TreeOf(set);
    auto first = tree->Clone();
    auto second = tree->Clone();
    // Each copy is bound to its own blackboard before the first evaluation.
    first->BindBlackboard();
    second->BindBlackboard();
    first->Evaluate();

    auto leafOf = [](BehaviorTree& t) {
        // Nodes are listed from the root down, so index 0 is the root and index 1 its child, the
        // SetBool.
        return static_cast<SolvaneAI::Runtime::Nodes::ActionNodes::SetBool*>(t.GetNodes()[1].get());
    };
    EXPECT_TRUE(leafOf(*first)->_bool.GetConstant());
    EXPECT_FALSE(leafOf(*second)->_bool.GetConstant());
    EXPECT_FALSE(set->_bool.GetConstant());
}

}  // namespace
}  // namespace corvel::testing::ai
