/*
 * Checks the two ownership types that end subscriptions: a single handle holding one release
 * action, and a list that takes handles over and releases them together. The tests append names to
 * a shared log from inside the actions, so the log's contents show both which actions ran and in
 * what order. Errors take two routes: an explicit dispose throws to its caller, while a destructor
 * passes the error to the main loop's sink. Tests of the second route therefore need a live loop
 * with a sink set before the handle dies.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/loop/MainLoop.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Disposable.h"

using platform::loop::MainLoop;
using platform::reactive::CompositeDisposable;
using platform::reactive::Disposable;

namespace platform::reactive::testing {
namespace {
using Log = std::vector<std::string>;

// The action keeps a reference to the log but its own copy of the name, so the log must be
// declared before, and outlive, the handle returned here.
Disposable Note(Log& log, const std::string& name) {
    return Disposable([&log, name] { log.push_back(name); });
}
}  // namespace

TEST(DisposableHandle, RunsItsActionOnceWhetherDisposedOrDestroyed) {
    Log log;
    {
        auto d = Note(log, "a");
        d.Dispose();
        d.Dispose();
        EXPECT_TRUE(d.IsDisposed());
    }
    { auto d = Note(log, "b"); }
    EXPECT_EQ(log, (Log{"a", "b"}));
    // A handle without an action already counts as disposed, and disposing it again is harmless.
    Disposable empty;
    EXPECT_TRUE(empty.IsDisposed());
    empty.Dispose();
}

TEST(DisposableHandle, MovingTransfersTheActionAndAssigningOverALiveHandleDisposesTheOldOne) {
    Log log;
    auto a = Note(log, "a");
    Disposable moved(std::move(a));
    EXPECT_TRUE(log.empty());
    // The handle still owns "a" here, so the assignment has to run that action before taking "b";
    // otherwise "a" would be lost unreleased.
    moved = Note(log, "b");
    EXPECT_EQ(log, (Log{"a"}));
    moved = Disposable();
    EXPECT_EQ(log, (Log{"a", "b"}));
}

TEST(DisposableHandle, ErrorOfAnExplicitDisposeReachesTheCallerOnceAndOfADestroyedOneGoesToTheLoop) {
    // The handles are never given this loop, yet the dropped one reports to its sink, so the loop
    // must be alive when that handle is destroyed.
    MainLoop loop;
    std::vector<std::string> sunk;
    loop.SetErrorSink(
        [&](const platform::loop::UnhandledError& e) { sunk.push_back(e.context + ":" + e.message); });
    int runs = 0;
    Disposable d([&] {
        ++runs;
        throw std::runtime_error("release failed");
    });
    EXPECT_THROW(d.Dispose(), std::runtime_error);
    d.Dispose();  // spent: not retried
    EXPECT_EQ(runs, 1);
    {
        Disposable dropped([] { throw std::runtime_error("late"); });
    }
    EXPECT_EQ(sunk, (std::vector<std::string>{"dispose:late"}));
}

TEST(CompositeDisposableOrder, DisposesInTheOrderAddedEmptiesAndDisposesLateAdditionsAtOnce) {
    Log log;
    CompositeDisposable list;
    Note(log, "1").AddTo(list);
    Note(log, "2").AddTo(list);
    list.Add(Note(log, "3"));
    EXPECT_EQ(list.Count(), 3u);
    list.Dispose();
    EXPECT_EQ(log, (Log{"1", "2", "3"}));
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_TRUE(list.IsDisposed());
    list.Dispose();  // a second dispose does nothing
    Note(log, "late").AddTo(list);
    EXPECT_EQ(log, (Log{"1", "2", "3", "late"}));
}

TEST(CompositeDisposableOrder, FailingItemStopsTheWalkAndTheErrorPropagatesLeavingTheRest) {
    Log log;
    CompositeDisposable list;
    Note(log, "1").AddTo(list);
    Disposable([] { throw std::runtime_error("second fails"); }).AddTo(list);
    Note(log, "3").AddTo(list);
    EXPECT_THROW(list.Dispose(), std::runtime_error);
    EXPECT_EQ(log, (Log{"1"}));
    // The error leaves the list open: "1" and the failing item are gone, "3" stays, and the second
    // Dispose finishes the work without retrying the failed action.
    EXPECT_FALSE(list.IsDisposed());
    EXPECT_EQ(list.Count(), 1u);  // "3" is still held
    list.Dispose();
    EXPECT_EQ(log, (Log{"1", "3"}));
}

TEST(CompositeDisposableOrder, DestroyingItDisposesEverythingEvenPastAFailure) {
    MainLoop loop;
    std::vector<std::string> sunk;
    loop.SetErrorSink([&](const platform::loop::UnhandledError& e) { sunk.push_back(e.message); });
    Log log;
    {
        CompositeDisposable list;
        Note(log, "1").AddTo(list);
        Disposable([] { throw std::runtime_error("bad"); }).AddTo(list);
        Note(log, "3").AddTo(list);
    }
    EXPECT_EQ(log, (Log{"1", "3"}));
    EXPECT_EQ(sunk, (std::vector<std::string>{"bad"}));
}

TEST(CompositeDisposableOrder, ItemMayDisposeItsOwnCompositeOrAddToIt) {
    Log log;
    CompositeDisposable list;
    // This item disposes the list that is already being walked. The inner call must neither run
    // this item twice nor upset the outer walk: the log shows "1" once, then "2", then the handle
    // added by the second item.
    Disposable([&] {
        log.push_back("1");
        list.Dispose();
    }).AddTo(list);
    Disposable([&] {
        log.push_back("2");
        Note(log, "added-while-disposing").AddTo(list);
    }).AddTo(list);
    list.Dispose();
    EXPECT_EQ(log, (Log{"1", "2", "added-while-disposing"}));
    EXPECT_TRUE(list.IsDisposed());
    EXPECT_EQ(list.Count(), 0u);
}

}  // namespace platform::reactive::testing
