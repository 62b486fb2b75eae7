// Multicast events: handler identity, changes during a raise, and errors.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Event.h"

namespace platform::engine::testing {
namespace {

using ::testing::ElementsAre;

// Listeners share one log through the pointer, so the order of calls across objects can be
// checked. The log must outlive them.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnHealth(float current, float max) {
        // The casts drop the fraction, giving "50" where to_string on a float would give
        // "50.000000".
        log->push_back(name + ":" + std::to_string(int(current)) + "/" + std::to_string(int(max)));
    }
    void OnOther(float, float) { log->push_back(name + ":other"); }
};

TEST(EngineEvents, MemberHandlersAreRemovedByTheirIdentity) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    Listener b{&log, "b"};
    Event<float, float> health;
    health.Add(&a, &Listener::OnHealth);
    health.Add(&b, &Listener::OnHealth);
    health.Add(&a, &Listener::OnOther);
    health.Raise(50, 200);
    EXPECT_THAT(log, ElementsAre("a:50/200", "b:50/200", "a:other"));

    log.clear();
    // A handler is identified by the object and the member function together: removing this pair
    // leaves both b's OnHealth and a's OnOther in place.
    EXPECT_TRUE(health.Remove(&a, &Listener::OnHealth));
    EXPECT_FALSE(health.Remove(&a, &Listener::OnHealth)) << "already gone";
    EXPECT_FALSE(health.Remove(&b, &Listener::OnOther)) << "b never added OnOther";
    health.Raise(10, 200);
    EXPECT_THAT(log, ElementsAre("b:10/200", "a:other"));
}

TEST(EngineEvents, DuplicatesRunTwiceAndRemoveTakesTheLatest) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    Listener b{&log, "b"};
    Event<float, float> e;
    e.Add(&a, &Listener::OnHealth);
    e.Add(&b, &Listener::OnHealth);
    e.Add(&a, &Listener::OnHealth);
    // The list is a, b, a. Taking the latest leaves a, b; taking the earliest would leave b, a and
    // fail the order check below.
    e.Remove(&a, &Listener::OnHealth);
    e.Raise(1, 2);
    EXPECT_THAT(log, ElementsAre("a:1/2", "b:1/2"));
}

TEST(EngineEvents, CallablesByTokenAndByOwner) {
    std::vector<int> seen;
    Event<int> e;
    // Only the address matters: it is the key that groups handlers for RemoveAll, and the value is
    // not used.
    const int owner = 0;
    const EventToken t1 = e.Add([&](int v) { seen.push_back(v); });
    e.Add([&](int v) { seen.push_back(v * 10); }, &owner);
    e.Add([&](int v) { seen.push_back(v * 100); }, &owner);
    e.Raise(1);
    EXPECT_EQ(e.RemoveAll(&owner), 2u);
    EXPECT_TRUE(e.Remove(t1));
    EXPECT_FALSE(e.Remove(t1));
    // A default token stands for no handler, so removing it is a harmless false.
    EXPECT_FALSE(e.Remove(EventToken()));
    e.Raise(2);
    EXPECT_THAT(seen, ElementsAre(1, 10, 100));
    EXPECT_TRUE(e.Empty());
}

TEST(EngineEvents, ARaiseWalksTheListAsItWasWhenItBegan) {
    std::vector<std::string> log;
    Event<> e;
    // Declared ahead of the first handler, which captures it by reference, because its value is
    // known only once the second handler has been added.
    EventToken second;
    e.Add([&] {
        log.push_back("first");
        e.Remove(second);                                 // still runs in this raise
        e.Add([&] { log.push_back("added-in-raise"); });  // first runs at the next raise
    });
    second = e.Add([&] { log.push_back("second"); });
    e.Raise();
    EXPECT_THAT(log, ElementsAre("first", "second"));
    log.clear();
    // The first handler again adds a callable during this raise, so one more would run at a third
    // raise. Its repeated removal of the second handler finds nothing.
    e.Raise();
    EXPECT_THAT(log, ElementsAre("first", "added-in-raise"));
}

TEST(EngineEvents, AnExceptionStopsTheRestAndReachesTheRaiser) {
    std::vector<std::string> log;
    Event<> e;
    e.Add([&] { log.push_back("one"); });
    e.Add([] { throw std::runtime_error("listener failed"); });
    e.Add([&] { log.push_back("three"); });
    // The exception arrives with its own type, and handlers that ran before it are not undone.
    EXPECT_THROW(e.Raise(), std::runtime_error);
    EXPECT_THAT(log, ElementsAre("one"));
}

}  // namespace
}  // namespace platform::engine::testing
