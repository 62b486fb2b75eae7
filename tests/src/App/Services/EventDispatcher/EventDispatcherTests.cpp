/*
 * Checks a type-keyed signal bus by letting handlers write to a log, dispatching, and comparing
 * the log with the expected calls. Fixed scenarios pin call order, duplicates, nesting, errors and
 * the release of withdrawn functions; the later suites compare the bus with plain lists, first for
 * the order of withdrawal and then under seeded random traffic. Two rules run through them: a
 * dispatch calls the list as it stood when it started, and a withdrawal drops the last equal
 * registration. Method handlers are bound to an object's address, so receivers have to stay in
 * place while the bus can still call them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "App/Services/EventDispatcher/EventDispatcher.h"

using namespace Corvel;
using namespace Corvel::App::Services::EventDispatcher;

namespace corvel::testing::app {
namespace {

using Domain::Services::EventDispatcher::ISignal;
using Domain::Services::EventDispatcher::SignalDelegate;

struct Ping : ISignal {
    // Zero keeps the log entry a bare name; Receiver appends any other value to it.
    int value = 0;
};
// Derives from Ping so that the type named at a dispatch can differ from the type of the object
// handed over.
struct LoudPing : Ping {};
struct Pong : ISignal {};

// A receiver that writes its name to a shared log and can run an extra action while handling.
struct Receiver {
    std::string name;
    // Not owned: points at the fixture's log, so all receivers of a test share one sequence of
    // entries.
    std::vector<std::string>* log;
    // Empty unless a test sets it, and then handling only logs. Tests swap or clear it between
    // dispatches without touching the subscription.
    std::function<void()> during;

    // Logs first and acts second, so the entry is there even when the action throws, and it stands
    // before whatever a nested dispatch logs.
    void OnSignal(const ISignal& signal) {
        log->push_back(name);
        if (const auto* ping = dynamic_cast<const Ping*>(&signal); ping && ping->value != 0) {
            // Extends the entry just pushed, so this has to come before the action, which may push
            // entries of its own. Receiver "A" given the value 7 leaves "A7".
            log->back() += std::to_string(ping->value);
        }
        if (during) during();
    }
    // Same signature as OnSignal, so two delegates on one receiver can differ by method alone.
    void OnOther(const ISignal&) { log->push_back(name + "-other"); }
    // Builds a new delegate on each call, bound to this very object. Separate calls for
    // subscribing and withdrawing still match, because equal target and method compare equal; a
    // copy of the Receiver would give a different handler.
    SignalDelegate Handler() { return SignalDelegate(this, &Receiver::OnSignal); }
};

class EventDispatcherTest : public ::testing::Test {
protected:
    // Keep the result in a variable before calling Handler() on it: the delegate refers to that
    // object, not to a copy.
    Receiver Make(std::string name) { return Receiver{std::move(name), &log, {}}; }

    EventDispatcher bus;
    std::vector<std::string> log;
};

TEST_F(EventDispatcherTest, SignalsWithoutHandlersAreDropped) {
    bus.Dispatch(Ping());
    auto a = Make("A");
    bus.Subscribe<Ping>(a.Handler());
    // The type now has a history but no handlers, a different case from the first dispatch, where
    // nothing had ever been subscribed.
    bus.Unsubscribe<Ping>(a.Handler());
    bus.Dispatch(Ping());
    bus.Unsubscribe<Pong>(a.Handler());  // never subscribed: nothing changes
    EXPECT_TRUE(log.empty());
}

TEST_F(EventDispatcherTest, HandlersRunInSubscriptionOrderAndDuplicatesRunTwice) {
    auto a = Make("A");
    auto b = Make("B");
    bus.Subscribe<Ping>(a.Handler());
    bus.Subscribe<Ping>(b.Handler());
    bus.Subscribe<Ping>(a.Handler());
    bus.Dispatch(Ping());
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "A"}));

    // One withdrawal removes the last registration, so A keeps its earlier place.
    log.clear();
    // Built afresh, so the match rests on equality of target and method. The list goes from A, B,
    // A to A, B; dropping the first equal entry instead would leave B, A.
    bus.Unsubscribe<Ping>(SignalDelegate(&a, &Receiver::OnSignal));
    bus.Dispatch(Ping());
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
}

TEST_F(EventDispatcherTest, KeyedByTheTypeNamedAtTheCall) {
    auto a = Make("ping");
    auto b = Make("loud");
    bus.Subscribe<Ping>(a.Handler());
    bus.Subscribe<LoudPing>(b.Handler());
    LoudPing loud;
    bus.Dispatch<Ping>(loud);  // a LoudPing handed over as a Ping reaches only Ping handlers
    // Without a template argument the key is deduced from the variable's declared type, here
    // LoudPing. The Ping handler stays silent, as there is no fallback to the base type.
    bus.Dispatch(loud);
    bus.Dispatch(Pong());
    EXPECT_EQ(log, (std::vector<std::string>{"ping", "loud"}));
}

TEST_F(EventDispatcherTest, ADispatchWorksOnTheListCurrentWhenItStarted) {
    auto late = Make("late");
    auto adder = Make("adder");
    auto withdrawn = Make("withdrawn");
    auto remover = Make("remover");
    adder.during = [&] { bus.Subscribe<Ping>(late.Handler()); };
    remover.during = [&] { bus.Unsubscribe<Ping>(withdrawn.Handler()); };
    bus.Subscribe<Ping>(adder.Handler());
    bus.Subscribe<Ping>(remover.Handler());
    bus.Subscribe<Ping>(withdrawn.Handler());

    // By the end of this pass late has joined and withdrawn has left, yet neither shows in its
    // log: both changes count from the next dispatch.
    bus.Dispatch(Ping());
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "remover", "withdrawn"}));

    log.clear();
    // Keeps the second pass from subscribing late once more. The remover still acts, but its
    // target is already gone, so nothing changes.
    adder.during = nullptr;
    bus.Dispatch(Ping());
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "remover", "late"}));
}

TEST_F(EventDispatcherTest, ANestedDispatchRunsCompletelyBeforeTheOuterGoesOn) {
    auto first = Make("first");
    auto second = Make("second");
    auto pong = Make("pong");
    first.during = [&] {
        // True only right after first has logged itself in an empty log, so Pong is sent once.
        if (log.size() == 1) bus.Dispatch(Pong());
    };
    bus.Subscribe<Ping>(first.Handler());
    bus.Subscribe<Ping>(second.Handler());
    bus.Subscribe<Pong>(pong.Handler());
    bus.Dispatch(Ping());
    EXPECT_EQ(log, (std::vector<std::string>{"first", "pong", "second"}));
}

TEST_F(EventDispatcherTest, AnErrorStopsTheRestAndReachesTheSender) {
    auto a = Make("A");
    auto b = Make("B");
    auto c = Make("C");
    // Captured by reference, so the same registered handler can fail in one dispatch and succeed
    // in the next.
    bool fail = true;
    b.during = [&] {
        if (fail) throw std::runtime_error("handler failed");
    };
    bus.Subscribe<Ping>(a.Handler());
    bus.Subscribe<Ping>(b.Handler());
    bus.Subscribe<Ping>(c.Handler());
    // The exception passes through Dispatch to the caller and C is not reached, so the log ends
    // with B, which logs before it throws.
    EXPECT_THROW(bus.Dispatch(Ping()), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));

    log.clear();
    fail = false;
    // All three are called again: the failed dispatch cost no handler its registration.
    bus.Dispatch(Ping());
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(EventDispatcherTest, DelegateEquality) {
    auto a = Make("A");
    auto b = Make("B");
    EXPECT_EQ(SignalDelegate(&a, &Receiver::OnSignal), SignalDelegate(&a, &Receiver::OnSignal));
    EXPECT_FALSE(SignalDelegate(&a, &Receiver::OnSignal) == SignalDelegate(&b, &Receiver::OnSignal));
    EXPECT_FALSE(SignalDelegate(&a, &Receiver::OnSignal) == SignalDelegate(&a, &Receiver::OnOther));

    const SignalDelegate lambda([](const ISignal&) {});
    const SignalDelegate copy = lambda;  // NOLINT(performance-unnecessary-copy-initialization): the case
    EXPECT_EQ(lambda, copy);
    // The same source text still makes another function. A function handler equals its copies
    // only, so whoever wants to withdraw one has to keep the delegate that was subscribed.
    EXPECT_FALSE(lambda == SignalDelegate([](const ISignal&) {}));
}

TEST_F(EventDispatcherTest, ANullHandlerRegistersNothing) {
    bus.Subscribe<Ping>(SignalDelegate());
    // A count of 0 shows that the null handler was turned away at Subscribe, not merely skipped by
    // Dispatch.
    EXPECT_EQ(bus.HandlerCount(typeid(Ping)), 0u);
    bus.Dispatch(Ping());
    EXPECT_TRUE(log.empty());
}

TEST_F(EventDispatcherTest, HandlersReadTheConcreteSignal) {
    auto a = Make("A");
    bus.Subscribe<Ping>(a.Handler());
    Ping ping;
    ping.value = 7;
    bus.Dispatch(ping);
    EXPECT_EQ(log, (std::vector<std::string>{"A7"}));
}

TEST_F(EventDispatcherTest, MutationsInANestedDispatchFollowTheListEachDispatchStartedWith) {
    auto a = Make("A");
    auto b = Make("B");
    auto c = Make("C");
    auto d = Make("D");
    bool started = false;
    bool inNested = false;
    // A withdraws C and subscribes D, then dispatches again from inside the outer dispatch.
    a.during = [&] {
        // std::exchange returns the old value: false in the outer call, so A goes on, and true in
        // the nested one, so A returns and the recursion ends after one level.
        if (std::exchange(started, true)) return;
        bus.Unsubscribe<Ping>(c.Handler());
        bus.Subscribe<Ping>(d.Handler());
        inNested = true;
        bus.Dispatch(Ping());
        inNested = false;
    };
    // B withdraws itself in the nested dispatch; the outer one has not reached it yet.
    b.during = [&] {
        // The flag limits the withdrawal to the nested pass. The outer pass still calls B
        // afterwards, since B was on the list it started with.
        if (inNested) bus.Unsubscribe<Ping>(b.Handler());
    };
    bus.Subscribe<Ping>(a.Handler());
    bus.Subscribe<Ping>(b.Handler());
    bus.Subscribe<Ping>(c.Handler());

    bus.Dispatch(Ping());
    // nested: A, B, D (C already withdrawn, D already subscribed); outer goes on: B, C.
    EXPECT_EQ(log, (std::vector<std::string>{"A", "A", "B", "D", "B", "C"}));
    // A and D are left: C was withdrawn by A, and B by itself.
    EXPECT_EQ(bus.HandlerCount(typeid(Ping)), 2u);

    log.clear();
    bus.Dispatch(Ping());
    EXPECT_EQ(log, (std::vector<std::string>{"A", "D"}));
}

TEST_F(EventDispatcherTest, AHandlerMayGrowTheBusWhileItRuns) {
    // Filled completely before the first Handler() call. Growing it later could move the receivers
    // and leave the bus with dangling addresses.
    std::vector<Receiver> crowd;
    crowd.reserve(500);
    for (int i = 0; i < 500; ++i)
        crowd.push_back(Make("crowd"));
    int others = 0;
    const auto other = SignalDelegate([&](const ISignal&) { ++others; });
    auto tail = Make("tail");
    // A function handler whose captures are read after the bus has grown its storage under it.
    const std::string name = "grower";
    bool grown = false;
    // The name is captured by value and so lives inside the function object. Reading it in the
    // last statement, after hundreds of subscriptions, shows that the running function survived
    // the growth.
    const SignalDelegate grower([&, name](const ISignal&) {
        if (!grown) {
            grown = true;
            for (auto& receiver : crowd)
                bus.Subscribe<Ping>(receiver.Handler());
            bus.Subscribe<Pong>(other);
            bus.Subscribe<LoudPing>(other);
            // Reaches other once through Pong. Its LoudPing registration is not called by any
            // dispatch here, hence the expected count of 1.
            bus.Dispatch(Pong());
        }
        log.push_back(name);
    });
    bus.Subscribe<Ping>(grower);
    bus.Subscribe<Ping>(tail.Handler());

    bus.Dispatch(Ping());
    EXPECT_EQ(log, (std::vector<std::string>{"grower", "tail"}));
    EXPECT_EQ(others, 1);

    log.clear();
    bus.Dispatch(Ping());
    // Grower, tail and the 500 crowd receivers make 502. The grown flag keeps this second pass
    // from adding another 500.
    EXPECT_EQ(log.size(), 502u);
    EXPECT_EQ(log.front(), "grower");
    EXPECT_EQ(log[1], "tail");
}

// A function handler that logs its name and owns a token, so a test sees when the last copy dies.
SignalDelegate TokenHandler(std::string name, std::vector<std::string>& log, std::weak_ptr<int>& watch) {
    auto token = std::make_shared<int>(0);
    // Observes the token without owning it. Once this function returns, the delegate and its
    // copies are the only owners, so expired() turns true exactly when the last copy is gone.
    watch = token;
    return SignalDelegate([token, name = std::move(name), &log](const ISignal&) { log.push_back(name); });
}

TEST_F(EventDispatcherTest, AWithdrawnFunctionIsReleasedOnceNoDispatchCanCallIt) {
    // Outside a dispatch the bus lets go at the withdrawal.
    std::weak_ptr<int> idle;
    auto handler = TokenHandler("idle", log, idle);
    bus.Subscribe<Ping>(handler);
    bus.Unsubscribe<Ping>(handler);
    // The test's own copy has to go as well, or it would keep the token alive whatever the bus
    // does.
    handler = SignalDelegate();
    EXPECT_TRUE(idle.expired());

    // Withdrawn during a dispatch that has not reached it: called, and held until the end.
    std::weak_ptr<int> late;
    handler = TokenHandler("F", log, late);
    auto withdrawer = Make("W");
    auto checker = Make("Z");
    bool heldDuringDispatch = false;
    withdrawer.during = [&] {
        // Withdraw before resetting: the delegate is what identifies the registration. After the
        // reset only the bus can still be holding F.
        bus.Unsubscribe<Ping>(handler);
        handler = SignalDelegate();
    };
    // Z comes after F, so this looks at a moment when F has already been called but the dispatch
    // is still running.
    checker.during = [&] { heldDuringDispatch = !late.expired(); };
    bus.Subscribe<Ping>(withdrawer.Handler());
    bus.Subscribe<Ping>(handler);
    bus.Subscribe<Ping>(checker.Handler());
    bus.Dispatch(Ping());
    EXPECT_EQ(log, (std::vector<std::string>{"W", "F", "Z"}));
    EXPECT_TRUE(heldDuringDispatch);
    EXPECT_TRUE(late.expired());

    // A dispatch ended by an error releases what was withdrawn during it, and leaves the bus
    // outside any dispatch: the next withdrawal lets go at once.
    std::weak_ptr<int> failed;
    handler = TokenHandler("G", log, failed);
    auto thrower = Make("T");
    thrower.during = [&] {
        bus.Unsubscribe<Pong>(handler);
        handler = SignalDelegate();
        throw std::runtime_error("handler failed");
    };
    bus.Subscribe<Pong>(thrower.Handler());
    bus.Subscribe<Pong>(handler);
    // T throws before G is reached, so G is released without ever having been called.
    EXPECT_THROW(bus.Dispatch(Pong()), std::runtime_error);
    EXPECT_TRUE(failed.expired());

    std::weak_ptr<int> after;
    handler = TokenHandler("H", log, after);
    bus.Subscribe<Pong>(handler);
    bus.Unsubscribe<Pong>(handler);
    handler = SignalDelegate();
    EXPECT_TRUE(after.expired());
}

// A function object whose destructor uses the bus.
struct Farewell {
    std::function<void()> onDestroy;
    // Runs when the last handler copy sharing this object goes, which can be inside the bus.
    // onDestroy has to be set by then: calling an empty std::function throws, and an exception
    // leaving a destructor ends the program.
    ~Farewell() { onDestroy(); }
};

TEST_F(EventDispatcherTest, ReleasingAWithdrawnFunctionMayUseTheBus) {
    // Both withdrawn during one dispatch and released when it ends. Releasing the first withdraws
    // a third handler; releasing the second subscribes a crowd, which grows the bus's storage.
    std::weak_ptr<int> third;
    auto thirdHandler = TokenHandler("third", log, third);
    std::vector<Receiver> crowd;
    crowd.reserve(100);
    for (int i = 0; i < 100; ++i)
        crowd.push_back(Make("crowd"));
    const auto farewellHandler = [&](const std::string& name, std::function<void()> onDestroy,
                                     std::weak_ptr<Farewell>& watch) {
        // Shared, so that copies of the delegate hold one Farewell and its action runs once, not
        // once per copy.
        auto farewell = std::make_shared<Farewell>();
        farewell->onDestroy = std::move(onDestroy);
        watch = farewell;
        return SignalDelegate([farewell, name, this](const ISignal&) { log.push_back(name); });
    };
    std::weak_ptr<Farewell> firstWatch;
    std::weak_ptr<Farewell> secondWatch;
    auto first = farewellHandler(
        "first",
        [&] {
            // Runs while the bus is letting go of first, so the bus is re-entered in the middle of
            // its own release work.
            bus.Unsubscribe<Ping>(thirdHandler);
            thirdHandler = SignalDelegate();
        },
        firstWatch);
    auto second = farewellHandler(
        "second",
        [&] {
            for (auto& receiver : crowd)
                bus.Subscribe<Ping>(receiver.Handler());
        },
        secondWatch);

    auto withdrawer = Make("W");
    withdrawer.during = [&] {
        bus.Unsubscribe<Ping>(first);
        bus.Unsubscribe<Ping>(second);
        // Drops the test's copies, leaving the bus as the last owner; otherwise both actions would
        // run when the test body ends.
        first = SignalDelegate();
        second = SignalDelegate();
    };
    bus.Subscribe<Ping>(withdrawer.Handler());
    bus.Subscribe<Ping>(first);
    bus.Subscribe<Ping>(second);
    bus.Subscribe<Ping>(thirdHandler);
    bus.Dispatch(Ping());
    // The third handler is still called, because its withdrawal happens only when first is
    // released, after the pass is over.
    EXPECT_EQ(log, (std::vector<std::string>{"W", "first", "second", "third"}));
    EXPECT_TRUE(firstWatch.expired());
    EXPECT_TRUE(secondWatch.expired());
    EXPECT_TRUE(third.expired());
    // The withdrawer and the 100 crowd receivers remain.
    EXPECT_EQ(bus.HandlerCount(typeid(Ping)), 101u);

    log.clear();
    withdrawer.during = nullptr;
    bus.Dispatch(Ping());
    ASSERT_EQ(log.size(), 101u);
    EXPECT_EQ(log.front(), "W");
    EXPECT_EQ(log.back(), "crowd");
}

// Withdrawal in the order of subscription, in reverse and shuffled, with every receiver
// subscribed twice: after each withdrawal a dispatch calls exactly what a plain list that drops
// the last equal entry would hold.
enum class LeavingOrder { Same, Reverse, Shuffled };

class EventDispatcherWithdrawalOrderTest : public ::testing::TestWithParam<LeavingOrder> {};

TEST_P(EventDispatcherWithdrawalOrderTest, EachWithdrawalDropsTheLastEqualRegistration) {
    constexpr int Count = 300;
    EventDispatcher bus;
    std::vector<int> calls;
    struct Member {
        int id;
        std::vector<int>* calls;
        void OnSignal(const ISignal&) { calls->push_back(id); }
    };
    // Filled before any handler is made, since push_back may move the elements and handlers hold
    // their addresses.
    std::vector<Member> members;
    for (int i = 0; i < Count; ++i)
        members.push_back(Member{i, &calls});
    const auto handler = [&](int id) {
        return SignalDelegate(&members[static_cast<std::size_t>(id)], &Member::OnSignal);
    };

    // Holds the ids in order of subscription: 0 to 299, then 0 to 299 again.
    std::vector<int> model;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < Count; ++i) {
            bus.Subscribe<Ping>(handler(i));
            model.push_back(i);
        }
    }
    // Names each id twice, as often as it is registered. In the Same order, withdrawing 0 first
    // drops the second-round 0 and leaves 0 to 299 followed by 1 to 299.
    std::vector<int> leaving(std::size_t{2} * Count);
    for (int i = 0; i < 2 * Count; ++i)
        leaving[static_cast<std::size_t>(i)] = i % Count;
    if (GetParam() == LeavingOrder::Reverse) std::reverse(leaving.begin(), leaving.end());
    if (GetParam() == LeavingOrder::Shuffled) std::shuffle(leaving.begin(), leaving.end(), std::mt19937(7));

    for (const int id : leaving) {
        bus.Unsubscribe<Ping>(handler(id));
        // The reverse search finds the last equal entry, and base() points one past it. With 0, 1,
        // 0 and id 0 the match is index 2, base() is 3, and index 2 is erased. The entry has to
        // exist: without a match, base() would be begin() and the step back would leave the list.
        model.erase(std::find(model.rbegin(), model.rend(), id).base() - 1);
        calls.clear();
        bus.Dispatch(Ping());
        ASSERT_EQ(calls, model) << "after withdrawing " << id;
        ASSERT_EQ(bus.HandlerCount(typeid(Ping)), model.size());
    }
    bus.Unsubscribe<Ping>(handler(0));  // nothing left to withdraw
    EXPECT_EQ(bus.HandlerCount(typeid(Ping)), 0u);
}

// The lambda gives each instance a readable name; the test library requires such names to be
// unique within the suite.
INSTANTIATE_TEST_SUITE_P(Orders, EventDispatcherWithdrawalOrderTest,
                         ::testing::Values(LeavingOrder::Same, LeavingOrder::Reverse, LeavingOrder::Shuffled),
                         [](const auto& info) {
                             switch (info.param) {
                                 case LeavingOrder::Same:
                                     return std::string("Same");
                                 case LeavingOrder::Reverse:
                                     return std::string("Reverse");
                                 case LeavingOrder::Shuffled:
                                     return std::string("Shuffled");
                             }
                             // None of the enumerators gets here, but the lambda still needs a
                             // result on this path.
                             return std::string();
                         });

// Random traffic checked against a plain list model: handlers subscribe, withdraw (themselves or
// others, present or not, receivers and function objects alike) and dispatch again while
// dispatches of the same and another type run. Every dispatch must call exactly the model's list
// as it stood when that dispatch started.
class EventDispatcherTrafficTest : public ::testing::Test {
protected:
    static constexpr int Receivers = 24;
    // Most dispatches that may be running inside one another; RandomStep starts no further one at
    // this depth.
    static constexpr int MaxDepth = 3;

    struct Member {
        EventDispatcherTrafficTest* test;
        int id;
        void OnSignal(const ISignal& signal) { test->Called(id, signal); }
    };

    void SetUp() override {
        // Finished before the handlers are made below, as half of them take addresses of these
        // elements.
        for (int i = 0; i < Receivers; ++i)
            members.push_back(Member{this, i});
        // Half the handlers are function objects, made once and withdrawn by a copy.
        for (int i = 0; i < Receivers; ++i) {
            handlers.push_back(i % 2 == 0
                                   ? SignalDelegate(&members[static_cast<std::size_t>(i)], &Member::OnSignal)
                                   : SignalDelegate([this, i](const ISignal& s) { Called(i, s); }));
        }
    }

    struct Model {
        std::vector<int> ping;
        std::vector<int> pong;
    };
    // Returns a reference, so callers change the model itself; CheckedDispatch copies from it
    // instead.
    std::vector<int>& Listed(bool isPing) { return isPing ? model.ping : model.pong; }

    // Uniform over 0 to bound - 1, so bound must be at least 1. Choices made during the traffic
    // draw from the one seeded generator and therefore repeat from run to run.
    int Pick(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(rng); }

    void Subscribe(bool isPing, int id) {
        if (isPing) {
            bus.Subscribe<Ping>(handlers[static_cast<std::size_t>(id)]);
        } else {
            bus.Subscribe<Pong>(handlers[static_cast<std::size_t>(id)]);
        }
        Listed(isPing).push_back(id);
    }

    // Mirrors the bus rule on the model: the last equal entry goes, and an id that is not listed
    // changes nothing on either side.
    void Withdraw(bool isPing, int id) {
        if (isPing) {
            bus.Unsubscribe<Ping>(handlers[static_cast<std::size_t>(id)]);
        } else {
            bus.Unsubscribe<Pong>(handlers[static_cast<std::size_t>(id)]);
        }
        auto& list = Listed(isPing);
        const auto last = std::find(list.rbegin(), list.rend(), id);
        if (last != list.rend()) list.erase(last.base() - 1);
    }

    void CheckedDispatch(bool isPing) {
        // A copy, because handlers change the model while the dispatch runs and the result is
        // compared with the list as it was at the start.
        const std::vector<int> expected = Listed(isPing);
        std::vector<int> actual;
        // Puts this call's result on top of the stack, so Called records into the innermost
        // running dispatch; pop_back hands recording back to the outer one.
        frames.push_back(&actual);
        if (isPing) {
            bus.Dispatch(Ping());
        } else {
            bus.Dispatch(Pong());
        }
        frames.pop_back();
        ++dispatches;
        // A failed ASSERT leaves only this function, so the loop in the test checks
        // HasFatalFailure() to stop.
        ASSERT_EQ(actual, expected) << "dispatch " << dispatches;
    }

    void RandomStep() {
        // Two steps in three go to Ping, so its handlers often act while a Ping dispatch is
        // running.
        const bool isPing = Pick(3) != 0;
        if (Pick(10) < 8) {
            // Subscribing grows less likely as a list grows: lists hold duplicates and stay short
            // enough for nested dispatches to stay cheap.
            if (Pick(2 * Receivers) >= static_cast<int>(Listed(isPing).size())) {
                Subscribe(isPing, Pick(Receivers));
            } else {
                Withdraw(isPing, Pick(Receivers));
            }
        } else if (static_cast<int>(frames.size()) < MaxDepth) {
            CheckedDispatch(isPing);
        }
    }

    void Called(int id, const ISignal&) {
        frames.back()->push_back(id);
        // About one call in six acts on the bus from inside the running dispatch, possibly
        // starting a nested one.
        if (Pick(6) == 0) RandomStep();
    }

    EventDispatcher bus;
    std::vector<Member> members;
    std::vector<SignalDelegate> handlers;
    Model model;
    std::vector<std::vector<int>*> frames;
    std::mt19937 rng{12345};
    int dispatches = 0;
};

TEST_F(EventDispatcherTrafficTest, EveryDispatchCallsTheListAsItStoodWhenItStarted) {
    for (int step = 0; step < 20000 && !HasFatalFailure(); ++step) {
        if (step % 5 == 0) {
            CheckedDispatch(Pick(2) == 0);
        } else {
            RandomStep();
        }
        ASSERT_EQ(bus.HandlerCount(typeid(Ping)), model.ping.size());
        ASSERT_EQ(bus.HandlerCount(typeid(Pong)), model.pong.size());
    }
    // Every fifth of the 20000 steps dispatches, which makes 4000. Anything above that came from
    // random steps, so this proves they dispatched too.
    EXPECT_GT(dispatches, 4000);
}

TEST(SignalDelegateHash, EqualHandlersHashEqual) {
    struct Target {
        void A(const ISignal&) {}
        void B(const ISignal&) {}
        // A const method, so that delegates on const members are covered as well.
        void C(const ISignal&) const {}
    };
    Target one;
    Target two;
    const SignalDelegate function([](const ISignal&) {});
    const SignalDelegate copy = function;  // NOLINT(performance-unnecessary-copy-initialization): the case
    // Pairs that must be equal and hash alike: a method, a const method, a function with its copy,
    // and two empty delegates made in different ways.
    const struct {
        SignalDelegate left;
        SignalDelegate right;
    } equal[] = {
        {SignalDelegate(&one, &Target::A), SignalDelegate(&one, &Target::A)},
        {SignalDelegate(&two, &Target::C), SignalDelegate(&two, &Target::C)},
        {function, copy},
        {SignalDelegate(), SignalDelegate(SignalDelegate::Function())},
    };
    for (const auto& pair : equal) {
        EXPECT_EQ(pair.left, pair.right);
        EXPECT_EQ(pair.left.Hash(), pair.right.Hash());
    }
    // For unequal handlers only the comparison is checked, as different handlers may share a hash.
    EXPECT_FALSE(SignalDelegate(&one, &Target::A) == SignalDelegate(&two, &Target::A));
    EXPECT_FALSE(SignalDelegate(&one, &Target::A) == SignalDelegate(&one, &Target::B));
    // A null target makes the whole delegate empty, even though a method is given.
    EXPECT_FALSE(SignalDelegate(static_cast<Target*>(nullptr), &Target::A));
}

}  // namespace
}  // namespace corvel::testing::app
