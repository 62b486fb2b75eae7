/*
 * Checks a value holder that replays its current value to a new subscriber and afterwards notifies
 * on writes that differ from the stored value. Delivery is synchronous and follows subscription
 * order, which lets the tests compare an exact log. Much of the suite changes the property or its
 * subscriptions from inside a notification: nested writes, disposal, late subscription and
 * destruction of the property itself. Because a subscription logs its replay first, many tests
 * clear the log before the write they are about.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"

using platform::reactive::CompositeDisposable;
using platform::reactive::Disposable;
using platform::reactive::ReactiveProperty;

namespace platform::reactive::testing {
namespace {

using Log = std::vector<std::string>;

// Strings pass through unchanged because std::to_string has no overload for them; a bool is
// promoted to int, so it appears as "0" or "1" in the expected logs.
template <class T>
std::string Text(const T& v) {
    if constexpr (std::is_same_v<T, std::string>) {
        return v;
    } else {
        return std::to_string(v);
    }
}

// Records "name:value" for every value a subscriber receives.
template <class T>
Disposable Record(ReactiveProperty<T>& p, Log& log, const std::string& name) {
    // The log is held by reference and must outlive the handle. The replay is recorded too, so a
    // log already has one entry when this returns.
    return p.Subscribe([&log, name](const T& v) { log.push_back(name + ":" + Text(v)); });
}

}  // namespace

TEST(ReactivePropertyBasics, NewSubscriberGetsTheCurrentValueAtOnceThenEveryChangeInSubscriptionOrder) {
    ReactiveProperty<int> p(7);
    Log log;
    auto a = Record(p, log, "a");
    EXPECT_EQ(log, (Log{"a:7"}));  // before Subscribe returned
    auto b = Record(p, log, "b");
    auto c = Record(p, log, "c");
    log.clear();
    p.SetValue(8);
    p.SetValue(9);
    EXPECT_EQ(log, (Log{"a:8", "b:8", "c:8", "a:9", "b:9", "c:9"}));
    EXPECT_EQ(p.Value(), 9);
}

TEST(ReactivePropertyBasics, DefaultConstructedHoldsTheTypesDefault) {
    ReactiveProperty<bool> visible;
    ReactiveProperty<std::string> text;
    EXPECT_FALSE(visible.Value());
    EXPECT_EQ(text.Value(), "");
}

// Writes of each case: the subscriber must see exactly the values that differ from the one before.
TEST(ReactivePropertyEquality, AnEqualWriteNotifiesNobody) {
    {
        ReactiveProperty<int> p(0);
        std::vector<int> seen;
        auto s = p.Subscribe([&](int v) { seen.push_back(v); });
        // The replay gives the first 0, and the write of 0 is then equal and dropped. Of 1, 1, 1
        // one arrives, then 2, then a single 1, which counts again because only the value just
        // before it matters.
        for (int v : {0, 1, 1, 1, 2, 1, 1})
            p.SetValue(v);
        EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 1}));
    }
    {
        ReactiveProperty<std::string> p;
        std::vector<std::string> seen;
        auto s = p.Subscribe([&](const std::string& v) { seen.push_back(v); });
        // The first write equals the default empty string, so the single "" at the start of the
        // expected list comes from the replay.
        for (const char* v : {"", "Cant Retrieve Mission Text", "Cant Retrieve Mission Text", "x", ""})
            p.SetValue(v);
        EXPECT_EQ(seen, (std::vector<std::string>{"", "Cant Retrieve Mission Text", "x", ""}));
    }
    {
        // Float equality is the type's: -0 equals 0, and NaN equals nothing, so it always notifies.
        ReactiveProperty<float> p(0.0f);
        int notified = 0;
        auto s = p.Subscribe([&](float) { ++notified; });
        // Drops the replay from the count, so that what follows counts writes alone.
        notified = 0;
        p.SetValue(-0.0f);
        EXPECT_EQ(notified, 0);
        p.SetValue(std::numeric_limits<float>::quiet_NaN());
        p.SetValue(std::numeric_limits<float>::quiet_NaN());
        EXPECT_EQ(notified, 2);
    }
}

struct Balance {
    int currency = 0;
    int amount = 0;
    // Compares both members, so a change in either one is a change for the property. A field added
    // here joins the comparison by itself.
    bool operator==(const Balance&) const = default;
};

TEST(ReactivePropertyEquality, RecordsCompareByTheirOwnEquality) {
    ReactiveProperty<Balance> p;
    std::vector<Balance> seen;
    auto s = p.Subscribe([&](const Balance& b) { seen.push_back(b); });
    p.SetValue({1, 10});
    p.SetValue({1, 10});  // same currency, same amount: reaches nobody
    // Only the currency differs from the stored record, which is enough to notify.
    p.SetValue({2, 10});
    EXPECT_EQ(seen, (std::vector<Balance>{{0, 0}, {1, 10}, {2, 10}}));
}

TEST(ReactivePropertyDisposal, DisposedSubscriberIsNotCalledAgain) {
    ReactiveProperty<int> p(0);
    Log log;
    auto a = Record(p, log, "a");
    auto b = Record(p, log, "b");
    b.Dispose();
    log.clear();
    p.SetValue(1);
    EXPECT_EQ(log, (Log{"a:1"}));
    { auto scoped = Record(p, log, "scoped"); }  // destroying the handle ends the subscription
    log.clear();
    p.SetValue(2);
    EXPECT_EQ(log, (Log{"a:2"}));
}

struct DisposeDuringCase {
    const char* name;
    int disposer;             // index of the subscriber that disposes during the notification
    int victim;               // index of the subscription it disposes
    std::vector<int> called;  // who hears the value written
};

void PrintTo(const DisposeDuringCase& c, std::ostream* os) {
    *os << c.name;
}

class ReactivePropertyDisposeDuringNotification : public ::testing::TestWithParam<DisposeDuringCase> {};

TEST_P(ReactivePropertyDisposeDuringNotification, DisposedSubscriberIsSkippedAndTheOthersStillRun) {
    const auto& c = GetParam();
    ReactiveProperty<int> p(0);
    // Sized before subscribing, so any index is valid inside the lambdas; slots not yet filled
    // hold empty handles.
    std::vector<Disposable> subs(4);
    std::vector<int> called;
    for (int i = 0; i < 4; ++i) {
        subs[i] = p.Subscribe([&, i](int v) {
            // The replay runs inside Subscribe, before the returned handle is stored in its slot,
            // so nothing may be recorded or disposed at that point.
            if (v == 0) return;  // the replay
            called.push_back(i);
            if (i == c.disposer) subs[c.victim].Dispose();
        });
    }
    // In the case "LaterOne", 0 and 1 run, 1 disposes 2, and the walk passes over 2 to reach 3:
    // {0, 1, 3}.
    p.SetValue(1);
    EXPECT_EQ(called, c.called);
    called.clear();
    // The disposer fires again and disposes the same victim a second time, which has no further
    // effect.
    p.SetValue(2);
    std::vector<int> survivors;
    for (int i = 0; i < 4; ++i)
        if (i != c.victim) survivors.push_back(i);
    EXPECT_EQ(called, survivors) << "the next notification reaches every subscriber but the victim";
}

// A victim that is the disposer itself or comes before it has already heard the value, so those
// two cases expect all four indexes. Only a victim still ahead in the order is missing from the
// first notification.
INSTANTIATE_TEST_SUITE_P(Cases, ReactivePropertyDisposeDuringNotification,
                         ::testing::Values(DisposeDuringCase{"LaterOne", 1, 2, {0, 1, 3}},
                                           DisposeDuringCase{"Itself", 1, 1, {0, 1, 2, 3}},
                                           DisposeDuringCase{"EarlierOne", 2, 0, {0, 1, 2, 3}},
                                           DisposeDuringCase{"TheLast", 0, 3, {0, 1, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReactivePropertyDisposal, CompositeDisposedByASubscriberStopsTheRestOfItsGroup) {
    // A view destroyed by a value it observes: its remaining subscriptions must go silent at once.
    ReactiveProperty<bool> visible(false);
    CompositeDisposable viewSubscriptions;
    Log log;
    // The replay delivers false as well. Without this flag it would dispose the composite at once,
    // and everything added later would be disposed on arrival.
    bool armed = false;
    visible
        .Subscribe([&](bool v) {
            log.push_back("destroy-on-hide:" + Text(v));
            if (!v && armed) viewSubscriptions.Dispose();
        })
        .AddTo(viewSubscriptions);
    Record(visible, log, "second").AddTo(viewSubscriptions);
    auto other = Record(visible, log, "other");
    visible.SetValue(true);
    log.clear();
    armed = true;
    visible.SetValue(false);
    // "second" belongs to the disposed group and stays silent although it was next in line;
    // "other" is held by its own handle and still hears the change.
    EXPECT_EQ(log, (Log{"destroy-on-hide:0", "other:0"}));
}

TEST(ReactivePropertyReentrancy, SubscriberAddedDuringNotificationGetsTheCurrentValueOnce) {
    ReactiveProperty<int> p(0);
    Log log;
    Disposable late;
    // The value is already stored when subscribers run, so "late" gets 1 from its replay. Calling
    // it from the running notification too would give it the same value twice.
    auto a = p.Subscribe([&](int v) {
        log.push_back("a:" + Text(v));
        if (v == 1) late = Record(p, log, "late");
    });
    auto b = Record(p, log, "b");
    log.clear();
    p.SetValue(1);
    EXPECT_EQ(log, (Log{"a:1", "late:1", "b:1"}))
        << "the late one is not called again by the notification under way";
    log.clear();
    p.SetValue(2);
    // The late subscriber takes its place at the end of the order, behind "b".
    EXPECT_EQ(log, (Log{"a:2", "b:2", "late:2"}));
}

TEST(ReactivePropertyReentrancy, WriteFromASubscriberNotifiesAtOnceAndNobodyIsLeftWithAStaleValue) {
    // "clamp" caps the value at 10 by writing it back from inside the notification.
    ReactiveProperty<int> p(0);
    Log log;
    auto before = Record(p, log, "before");
    // Writing 15 reaches "before" and "clamp", which writes 10. That nested notification tells all
    // three about 10, and the outer one then stops, so "after" never sees the outdated 15. The
    // second call of "clamp" gets 10, which fails the test v > 10 and ends the recursion.
    auto clamp = p.Subscribe([&](int v) {
        log.push_back("clamp:" + Text(v));
        if (v > 10) p.SetValue(10);
    });
    auto after = Record(p, log, "after");
    log.clear();
    p.SetValue(15);
    EXPECT_EQ(log, (Log{"before:15", "clamp:15", "before:10", "clamp:10", "after:10"}));
    EXPECT_EQ(p.Value(), 10);
}

TEST(ReactivePropertyReentrancy, WriteDuringTheReplayOfANewSubscriberReachesItToo) {
    ReactiveProperty<int> p(15);
    std::vector<int> seen;
    // The subscriber must be registered before its replay starts, or the write of 10 from inside
    // the replay would pass it by and leave it holding 15.
    auto clamp = p.Subscribe([&](int v) {
        seen.push_back(v);
        if (v > 10) p.SetValue(10);
    });
    EXPECT_EQ(seen, (std::vector<int>{15, 10}));
}

// The order the screens rely on: a level button writes SelectLevel; the controller's reaction
// writes SelectDifficulty, whose whole notification runs before the presenter hears of the level.
TEST(ReactivePropertyReentrancy, NestedWriteOfAnotherPropertyRunsToTheEndBeforeTheOuterGoesOn) {
    ReactiveProperty<int> selectLevel(0);
    ReactiveProperty<int> selectDifficulty(1);  // 0 easy, 1 normal, 2 hard
    Log log;
    // Three separate groups, but delivery follows the order of the Subscribe calls and not the
    // group a handle is in.
    CompositeDisposable controller, presenter, view;
    selectLevel
        .Subscribe([&](int level) {
            log.push_back("controller.level:" + Text(level));
            // With level + 1 as the number tested, levels 0 to 11 give 0, 12 to 22 give 1, and 23
            // upwards give 2. Level 14 gives 15 and so 1; level 15 gives 16 and the same 1.
            selectDifficulty.SetValue(level + 1 <= 12 ? 0 : (level + 1 < 24 ? 1 : 2));
        })
        .AddTo(controller);
    // The controller's own replay has already changed the difficulty from 1 to 0 by now, which is
    // why no subscriber ever logs the initial 1.
    Record(selectDifficulty, log, "controller.difficulty").AddTo(controller);
    Record(selectLevel, log, "presenter.level").AddTo(presenter);
    Record(selectDifficulty, log, "presenter.difficulty").AddTo(presenter);
    Record(selectLevel, log, "view.level").AddTo(view);
    Record(selectDifficulty, log, "view.difficulty").AddTo(view);
    EXPECT_EQ(log, (Log{"controller.level:0", "controller.difficulty:0", "presenter.level:0",
                        "presenter.difficulty:0", "view.level:0", "view.difficulty:0"}));

    log.clear();
    // The difficulty goes from 0 to 1 inside the controller's reaction, so all three difficulty
    // subscribers are told before the outer notification moves on to presenter.level.
    selectLevel.SetValue(14);
    EXPECT_EQ(log, (Log{"controller.level:14", "controller.difficulty:1", "presenter.difficulty:1",
                        "view.difficulty:1", "presenter.level:14", "view.level:14"}));

    log.clear();
    selectLevel.SetValue(15);  // same band: the difficulty write is equal and notifies nobody
    EXPECT_EQ(log, (Log{"controller.level:15", "presenter.level:15", "view.level:15"}));
}

TEST(ReactivePropertyLifetime, PropertyDestroyedByItsOwnSubscriberEndsTheNotificationSafely) {
    auto p = std::make_unique<ReactiveProperty<int>>(0);
    Log log;
    auto a = p->Subscribe([&](int v) {
        log.push_back("a:" + Text(v));
        // Destroys the property in the middle of its own SetValue. "b" is still called with 1, so
        // neither the list being walked nor the value passed along may die with the property.
        if (v == 1) p.reset();
    });
    auto b = Record(*p, log, "b");
    log.clear();
    p->SetValue(1);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(log, (Log{"a:1", "b:1"}));
    a.Dispose();  // handles outlive the property and are inert
    b.Dispose();

    // Also while it replays its value to a new subscriber.
    auto q = std::make_unique<ReactiveProperty<int>>(3);
    // The handler runs before Subscribe returns, so the property is gone by the time the handle is
    // assigned; Subscribe must still return a usable handle.
    auto c = q->Subscribe([&](int) { q.reset(); });
    EXPECT_EQ(q, nullptr);
}

TEST(ReactivePropertyLifetime, HandleOutlivingThePropertyIsInert) {
    Disposable handle;
    {
        ReactiveProperty<int> p(0);
        handle = p.Subscribe([](int) {});
    }
    // Destroying the property does not mark its handles as disposed; that state changes only when
    // the handle itself is disposed.
    EXPECT_FALSE(handle.IsDisposed());
    handle.Dispose();
    EXPECT_TRUE(handle.IsDisposed());
}

TEST(ReactivePropertyErrors, ThrowingSubscriberStopsTheNotificationAndTheWriterGetsTheError) {
    ReactiveProperty<int> p(0);
    Log log;
    auto a = Record(p, log, "a");
    auto bad = p.Subscribe([](int v) {
        if (v == 1) throw std::runtime_error("boom");
    });
    auto c = Record(p, log, "c");
    log.clear();
    // The value is stored before anyone is told, so it remains 1 after the error. "a" has heard
    // it, "c" has not, and no later notification makes up for that.
    EXPECT_THROW(p.SetValue(1), std::runtime_error);
    EXPECT_EQ(p.Value(), 1);
    EXPECT_EQ(log, (Log{"a:1"}));
    // The list is left consistent: disposal during a later notification still works.
    log.clear();
    bad.Dispose();
    p.SetValue(2);
    EXPECT_EQ(log, (Log{"a:2", "c:2"}));
}

TEST(ReactivePropertyErrors, SubscriberThatThrowsOnItsFirstValueIsNotSubscribed) {
    ReactiveProperty<int> p(0);
    int calls = 0;
    // The error leaves Subscribe, so the caller never receives a handle to end the subscription
    // with. The property has to remove it itself, and the write further down confirms that no
    // second call arrives.
    EXPECT_THROW(
        {
            auto s = p.Subscribe([&](int) {
                ++calls;
                throw std::runtime_error("bad view");
            });
        },
        std::runtime_error);
    p.SetValue(1);
    EXPECT_EQ(calls, 1);
    // An empty function is refused when subscribing, not later when the first value would be
    // delivered.
    EXPECT_THROW({ auto s = p.Subscribe(nullptr); }, std::invalid_argument);
}

TEST(ReactivePropertyLifetime, SubscriberOwningAnotherSubscriptionsHandleMayBeDisposedAnyTime) {
    // A binding that keeps its helper binding alive: freeing the first disposes the second, on the
    // same property, while the first is being removed.
    ReactiveProperty<int> p(0);
    Log log;
    // Both passes share one property, so its value carries over: the first pass ends at 2, the
    // second starts there and writes 3 and 4.
    for (bool duringNotification : {false, true}) {
        log.clear();
        auto helper = std::make_shared<Disposable>();
        // The lambda holds a copy of the shared pointer, so destroying this subscriber's function
        // releases the helper handle and with it the helper's subscription.
        Disposable outer = p.Subscribe([&log, helper](int v) { log.push_back("outer:" + Text(v)); });
        *helper = Record(p, log, "helper");  // after the outer one, so its removal moves it
        helper.reset();                      // now owned by the outer subscriber alone
        Disposable trigger;
        bool armed = false;
        if (duringNotification) {
            // Third in line after outer and helper, so both have heard the first write when it
            // disposes outer. In the second pass that is 3, logged as outer:3 and helper:3, and
            // the write of 4 finds neither of them.
            trigger = p.Subscribe([&](int) {
                if (armed) outer.Dispose();
            });
        } else {
            outer.Dispose();
        }
        // Set only after subscribing, so that the trigger's replay does not dispose the outer
        // handle early.
        armed = true;
        log.clear();
        p.SetValue(p.Value() + 1);
        p.SetValue(p.Value() + 1);
        EXPECT_EQ(log, duringNotification
                           ? (Log{"outer:" + Text(p.Value() - 1), "helper:" + Text(p.Value() - 1)})
                           : Log{})
            << "helper went with the outer subscriber";
    }
}

}  // namespace platform::reactive::testing
