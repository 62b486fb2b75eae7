/*
 * Checks how the dispatcher carries a signal from its sender to the handlers subscribed for its
 * type. Receivers write their names into a log owned by the fixture, so comparing the log shows
 * which handlers ran and in what order. An optional action inside a receiver lets a handler
 * subscribe, withdraw, dispatch or throw while a dispatch is under way. Delegates hold a
 * receiver's address, so a receiver has to stay in place, and alive, until the last dispatch that
 * can reach it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "App/Services/EventDispatcher/EventDispatcher.h"

namespace Corvel::App::Services::EventDispatcher {
namespace {

using Domain::Services::EventDispatcher::ISignal;
using Domain::Services::EventDispatcher::SignalDelegate;

// A value of 0 adds nothing to the log entry; any other number is appended to the receiver's name.
struct Ping : ISignal {
    int value = 0;
};
// Derives from Ping so that a test can tell the type named at the call from the object's real
// type.
struct LoudPing : Ping {};
struct Pong : ISignal {};

// A receiver that writes its name to a shared log and can run an extra action while handling.
struct Receiver {
    std::string name;
    std::vector<std::string>* log;
    // Left empty, it means that the receiver does nothing beyond logging.
    std::function<void()> during;

    void OnSignal(const ISignal& signal) {
        log->push_back(name);
        // The cast looks at the object's real type: a Pong gives null and logs the bare name, a
        // Ping with value 7 turns "A" into "A7".
        if (const auto* ping = dynamic_cast<const Ping*>(&signal); ping && ping->value != 0) {
            log->back() += std::to_string(ping->value);
        }
        // Runs after the name is logged, so a nested dispatch writes behind it and a throwing
        // handler still leaves its entry.
        if (during) during();
    }
    void OnOther(const ISignal&) { log->push_back(name + "-other"); }
    // Builds a new delegate at each call. Unsubscribing with it works because delegates for the
    // same object and method compare equal.
    SignalDelegate Handler() { return SignalDelegate(this, &Receiver::OnSignal); }
};

class EventDispatcherTest : public ::testing::Test {
protected:
    Receiver Make(std::string name) { return Receiver{std::move(name), &log, {}}; }

    EventDispatcher bus;
    std::vector<std::string> log;
};

TEST_F(EventDispatcherTest, SignalsWithoutHandlersAreDropped) {
    bus.Dispatch(Ping());
    auto a = Make("A");
    bus.Subscribe<Ping>(a.Handler());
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
    // Removing the first match instead would leave B, A.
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
    // The type is deduced as LoudPing here, so the Ping handler is not called although LoudPing
    // derives from Ping.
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

    // During this dispatch "late" is added and "withdrawn" is removed, yet the log shows the three
    // handlers registered at the start. Both changes count from the next dispatch on.
    bus.Dispatch(Ping());
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "remover", "withdrawn"}));

    log.clear();
    // Without this, adder would subscribe "late" again in the second round. The remover runs again
    // too, but has nothing left to withdraw.
    adder.during = nullptr;
    bus.Dispatch(Ping());
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "remover", "late"}));
}

TEST_F(EventDispatcherTest, ANestedDispatchRunsCompletelyBeforeTheOuterGoesOn) {
    auto first = Make("first");
    auto second = Make("second");
    auto pong = Make("pong");
    first.during = [&] {
        // The receiver has logged itself already, so a size of 1 means that "first" has just
        // started this round.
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
    bool fail = true;
    b.during = [&] {
        if (fail) throw std::runtime_error("handler failed");
    };
    bus.Subscribe<Ping>(a.Handler());
    bus.Subscribe<Ping>(b.Handler());
    bus.Subscribe<Ping>(c.Handler());
    EXPECT_THROW(bus.Dispatch(Ping()), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));

    log.clear();
    // The action captured the flag by reference, so the subscribed handler now completes. All
    // three names in the next log show that the exception cost no handler its subscription.
    fail = false;
    bus.Dispatch(Ping());
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(EventDispatcherTest, DelegateEquality) {
    auto a = Make("A");
    auto b = Make("B");
    EXPECT_EQ(SignalDelegate(&a, &Receiver::OnSignal), SignalDelegate(&a, &Receiver::OnSignal));
    EXPECT_FALSE(SignalDelegate(&a, &Receiver::OnSignal) == SignalDelegate(&b, &Receiver::OnSignal));
    EXPECT_FALSE(SignalDelegate(&a, &Receiver::OnSignal) == SignalDelegate(&a, &Receiver::OnOther));

    // A lambda has no object and method to compare, so equality holds between copies of one
    // delegate and not between two made separately. To withdraw such a handler, keep a copy of
    // what was subscribed.
    const SignalDelegate lambda([](const ISignal&) {});
    const SignalDelegate copy = lambda;
    EXPECT_EQ(lambda, copy);
    EXPECT_FALSE(lambda == SignalDelegate([](const ISignal&) {}));
}

TEST_F(EventDispatcherTest, ANullHandlerRegistersNothing) {
    bus.Subscribe<Ping>(SignalDelegate());
    // The count shows that nothing was stored; an empty log alone could also mean a stored handler
    // that is skipped.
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

}  // namespace
}  // namespace Corvel::App::Services::EventDispatcher
