/*
 * Checks event-like streams that store no value: a command with or without a parameter, and a
 * subject. Subscribers run synchronously inside Execute or OnNext, in the order they subscribed,
 * so the log is complete as soon as the call returns. Executing again from inside a subscriber
 * runs the whole nested notification first and then resumes the outer one. Handles returned by
 * Subscribe must be kept, since destroying one ends its subscription.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/reactive/ReactiveCommand.h"
#include "platform/reactive/Subject.h"

using platform::reactive::Disposable;
using platform::reactive::ReactiveCommand;
using platform::reactive::Subject;

namespace platform::reactive::testing {
namespace {
using Log = std::vector<std::string>;
}

TEST(ReactiveCommandBasics, ReplaysNothingAndNotifiesEveryExecutionEvenWithAnEqualParameter) {
    ReactiveCommand<std::pair<int, bool>> createLevel;
    createLevel.Execute({0, true});  // nobody listens yet: lost, as an event is
    Log log;
    auto a = createLevel.Subscribe([&](const std::pair<int, bool>& p) {
        log.push_back("a:" + std::to_string(p.first) + (p.second ? "+" : "-"));
    });
    auto b = createLevel.Subscribe(
        [&](const std::pair<int, bool>& p) { log.push_back("b:" + std::to_string(p.first)); });
    EXPECT_TRUE(log.empty());
    createLevel.Execute({1, false});
    // The same pair is sent twice on purpose: no comparison with the last parameter takes place,
    // so both subscribers log it again.
    createLevel.Execute({1, false});
    EXPECT_EQ(log, (Log{"a:1-", "b:1", "a:1-", "b:1"}));
}

TEST(ReactiveCommandBasics, CommandWithoutParameterNotifiesInSubscriptionOrder) {
    ReactiveCommand<> play;
    Log log;
    auto a = play.Subscribe([&] { log.push_back("a"); });
    auto b = play.Subscribe([&] { log.push_back("b"); });
    play.Execute();
    b.Dispose();
    play.Execute();
    EXPECT_EQ(log, (Log{"a", "b", "a"}));
}

TEST(ReactiveCommandReentrancy, NestedExecutionRunsAtOnceThenTheOuterOneGoesOn) {
    // Unlike a property, each execution is an event of its own: nothing supersedes the outer one.
    ReactiveCommand<int> command;
    Log log;
    auto a = command.Subscribe([&](int v) {
        log.push_back("a:" + std::to_string(v));
        if (v == 1) command.Execute(2);
    });
    // Declared ahead of the subscriber that fills it, because that lambda captures it by
    // reference. It starts out disposed, which the check below uses to subscribe just once.
    Disposable late;
    auto b = command.Subscribe([&](int v) {
        log.push_back("b:" + std::to_string(v));
        if (v == 2 && late.IsDisposed())
            late = command.Subscribe([&](int w) { log.push_back("late:" + std::to_string(w)); });
    });
    // "a" hears 1 and executes 2 before "b" has heard 1. The nested run gives a:2 and b:2, and
    // only then does the outer run reach "b" with 1.
    command.Execute(1);
    EXPECT_EQ(log, (Log{"a:1", "a:2", "b:2", "b:1"})) << "late subscriber waits for the next execution";
    log.clear();
    command.Execute(3);
    EXPECT_EQ(log, (Log{"a:3", "b:3", "late:3"}));
}

TEST(ReactiveCommandDisposal, SubscriberDisposedDuringAnExecutionIsNotCalledByIt) {
    ReactiveCommand<> destroy;
    Log log;
    // Still empty while the first lambda is created; the real handle is assigned before Execute
    // runs, so the first subscriber disposes a live subscription that is next in line.
    Disposable second;
    auto first = destroy.Subscribe([&] {
        log.push_back("first");
        second.Dispose();
    });
    second = destroy.Subscribe([&] { log.push_back("second"); });
    destroy.Execute();
    EXPECT_EQ(log, (Log{"first"}));
}

TEST(ReactiveCommandErrors, ThrowingSubscriberReachesTheCallerAndLeavesTheCommandUsable) {
    ReactiveCommand<int> command;
    Log log;
    auto bad = command.Subscribe([](int v) {
        if (v < 0) throw std::invalid_argument("negative");
    });
    auto good = command.Subscribe([&](int v) { log.push_back(std::to_string(v)); });
    // The throwing subscriber comes first, so -1 never gets to the second one. The following
    // Execute shows that the broken-off notification left nothing locked or half done.
    EXPECT_THROW(command.Execute(-1), std::invalid_argument);
    command.Execute(4);
    EXPECT_EQ(log, (Log{"4"}));
}

TEST(SubjectBasics, HandsEachValueToTheSubscribersPresentInOrderAndKeepsNothing) {
    Subject<std::string> stream;
    stream.OnNext("lost");
    Log log;
    auto a = stream.Subscribe([&](const std::string& v) { log.push_back("a:" + v); });
    auto b = stream.Subscribe([&](const std::string& v) {
        log.push_back("b:" + v);
        if (v == "x") stream.OnNext("y");
    });
    // "b" is last in line, so its nested "y" starts after both have heard "x". The value "y" does
    // not match the condition, which ends the recursion.
    stream.OnNext("x");
    stream.OnNext("x");
    EXPECT_EQ(log, (Log{"a:x", "b:x", "a:y", "b:y", "a:x", "b:x", "a:y", "b:y"}));
}

TEST(SubjectLifetime, SubjectDestroyedDuringItsOwnNotificationIsSafeAndHandlesStayInert) {
    auto stream = std::make_unique<Subject<int>>();
    Log log;
    auto a = stream->Subscribe([&](int) {
        log.push_back("a");
        // The subject is destroyed while its notification is still running, yet "b" gets the
        // value, so the walk must not depend on the subject's own lifetime.
        stream.reset();
    });
    auto b = stream->Subscribe([&](int) { log.push_back("b"); });
    stream->OnNext(1);
    EXPECT_EQ(log, (Log{"a", "b"}));
    a.Dispose();
    b.Dispose();
}

}  // namespace platform::reactive::testing
