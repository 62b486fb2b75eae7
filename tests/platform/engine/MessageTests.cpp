// Messages by name (SendMessage, animation events) and delayed calls by name (Invoke).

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

struct DamageInfo {
    int damage = 0;
};

// Binds message names to member functions in DeclareMessages. Each receiver that completes writes
// to the journal, so the tests read from it who was reached. The journal is borrowed and has to
// outlive the component.
class Health : public Behaviour {
public:
    explicit Health(Journal& j) : journal(&j) {}
    Journal* journal;
    int health = 100;
    // Makes RestorePlayer throw before it touches health, so an unchanged health shows which
    // receiver failed.
    bool throwOnRestore = false;

    void DeclareMessages(MessageBinder& m) override {
        m.On("GetDamageMessage", &Health::GetDamageMessage);
        m.On("RestorePlayer", &Health::RestorePlayer);
    }
    void GetDamageMessage(const DamageInfo& info) {
        health -= info.damage;
        journal->Add("Health.GetDamage(" + std::to_string(info.damage) + ")");
    }
    void RestorePlayer() {
        if (throwOnRestore) throw std::runtime_error("restore failed");
        health = 100;
        journal->Add("Health.Restore");
    }
};

// Inherits its base's receivers and adds one.
class ArmouredHealth final : public Health {
public:
    using Health::Health;
    void DeclareMessages(MessageBinder& m) override {
        // Keeps the base's names bound. Without this call the type would declare Shield alone, and
        // the damage message below would be recorded once instead of twice.
        Health::DeclareMessages(m);
        m.On("Shield", &ArmouredHealth::Shield);
    }
    void Shield() { journal->Add("Armoured.Shield"); }
};

class EngineMessages : public ::testing::Test {
protected:
    // Declared before the world so that it is destroyed after it; the components hold pointers to
    // this journal.
    Journal journal;
    TestWorld w;
};

TEST_F(EngineMessages, ReachEveryComponentThatAnswersTheName) {
    GameObject& player = w.Create("Player");
    player.AddComponent<Probe>(journal, "probe");
    Health& health = player.AddComponent<Health>(journal);
    player.AddComponent<ArmouredHealth>(journal);
    // Drops what the probe wrote while it was being added, so the list below holds message calls
    // only.
    journal.Clear();

    // Health and ArmouredHealth both answer, each on its own health: 100 - 30 = 70. The probe does
    // not know the name and is passed over.
    player.SendMessage("GetDamageMessage", DamageInfo{30});
    player.SendMessage("Shield");
    player.SendMessage("Ping", 42);  // a receiver without parameter ignores the argument
    EXPECT_THAT(journal.Take(),
                ElementsAre("Health.GetDamage(30)", "Health.GetDamage(30)", "Armoured.Shield", "probe.Ping"));
    EXPECT_EQ(health.health, 70);
    // One answering component is enough to keep the report away, even though others on the object
    // do not know the name.
    EXPECT_FALSE(w.Log().Contains("no component of object"));

    // Health stands at 70 here, so reading 100 afterwards proves that the disabled component was
    // called.
    health.SetEnabled(false);
    player.SendMessage("RestorePlayer");
    EXPECT_EQ(health.health, 100) << "disabled behaviours receive messages too";
}

TEST_F(EngineMessages, WithoutReceiverTheEngineReportsAndTheSenderGoesOn) {
    GameObject& target = w.Create("Dummy");
    target.AddComponent<Probe>(journal, "probe");
    target.SendMessage("GetDamageMessage", DamageInfo{5});
    EXPECT_TRUE(w.Log().Contains("SendMessage 'GetDamageMessage': no component of object 'Dummy' receives it",
                                 EngineLog::Level::Error));

    // The report above is itself an error; clearing it lets the next count start from zero.
    w.Log().Clear();
    target.SendMessage("TakeDamageMSG", 3, SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(w.Log().Count(EngineLog::Level::Error), 0u);

    GameObject& off = w.Create("Off");
    off.AddComponent<Health>(journal);
    // The object does have a component that answers RestorePlayer, but while it is inactive the
    // send counts as unanswered and is reported like a missing receiver.
    off.SetActive(false);
    journal.Clear();
    off.SendMessage("RestorePlayer");
    EXPECT_THAT(journal.Entries(), IsEmpty()) << "an inactive object receives nothing";
    EXPECT_TRUE(w.Log().Contains("SendMessage 'RestorePlayer': no component of object 'Off' receives it"));
}

TEST_F(EngineMessages, AWrongArgumentOrAThrowingReceiverDoesNotStopTheOthers) {
    GameObject& player = w.Create("Player");
    Health& first = player.AddComponent<Health>(journal);
    Health& second = player.AddComponent<Health>(journal);
    journal.Clear();

    // Both components bind this name with a DamageInfo parameter, so a string reaches neither body
    // and the mismatch is logged.
    player.SendMessage("GetDamageMessage", std::string("not a DamageInfo"));
    EXPECT_THAT(journal.Entries(), IsEmpty());
    EXPECT_TRUE(
        w.Log().Contains("Failed to call function GetDamageMessage: it takes", EngineLog::Level::Error));
    // Matches no further than "std::" because standard libraries spell the full type name of
    // std::string differently.
    EXPECT_TRUE(w.Log().Contains("DamageInfo but was sent std::"));

    first.throwOnRestore = true;
    // Equal low values tell the outcomes apart: 1 means the receiver threw, 100 means it ran
    // through.
    first.health = second.health = 1;
    player.SendMessage("RestorePlayer");
    EXPECT_EQ(first.health, 1);
    EXPECT_EQ(second.health, 100);
    // The exception lands in the loop's error list instead of reaching the sender. The wrong
    // argument above was only logged, so it adds nothing to this count.
    EXPECT_EQ(w.Loop().TakeUnhandledErrors().size(), 1u);
}

class EngineInvokes : public EngineMessages {
protected:
    // A fixed step of 1000 seconds lies far beyond the few seconds these tests run, which keeps
    // FixedUpdate entries out of the journal.
    EngineInvokes() { w.Loop().SetFixedDeltaTime(1000.0f); }
    std::vector<std::string> Pings() const {
        std::vector<std::string> pings;
        for (const auto& e : journal.Entries())
            if (e.ends_with(".Ping")) pings.push_back(e);
        return pings;
    }
};

TEST_F(EngineInvokes, RunOnGameTimeAfterTheUpdates) {
    Probe& p = w.Add<Probe>("p");
    p.journal = &journal;
    p.label = "p";
    // Gets the first frame's Start out of the way before the journal is cleared.
    w.Step();
    journal.Clear();
    p.Invoke("Ping", 0.1f);
    EXPECT_TRUE(p.IsInvoking("Ping"));
    w.RunFor(0.05);
    EXPECT_EQ(journal.Count("p.Ping"), 0u);
    // The two runs add up to the delay: 0.05 + 0.05 = 0.1.
    w.RunFor(0.05);
    EXPECT_EQ(journal.Count("p.Ping"), 1u);
    EXPECT_FALSE(p.IsInvoking());
    // In the frame it is due, after the Update and before the LateUpdate.
    const auto& e = journal.Entries();
    const auto ping = std::find(e.begin(), e.end(), "p.Ping");
    // The neighbouring entries show the place within the frame, so the probe's own Update and
    // LateUpdate have to stay in the journal.
    EXPECT_EQ(*(ping - 1), "p.Update");
    EXPECT_EQ(*(ping + 1), "p.LateUpdate");

    w.Loop().SetTimeScale(0.0f);
    p.Invoke("Ping", 0.1f);
    w.RunFor(5.0);
    EXPECT_EQ(journal.Count("p.Ping"), 1u) << "game time stands still at time scale 0";
    w.Loop().SetTimeScale(1.0f);
    // The call requested at scale 0 still has its full 0.1 seconds to wait. The journal was not
    // cleared, so the count goes from 1 to 2.
    w.RunFor(0.1);
    EXPECT_EQ(journal.Count("p.Ping"), 2u);
}

TEST_F(EngineInvokes, EqualTimesRunInRequestOrderAndEarlierFirst) {
    Probe& a = w.Add<Probe>("a");
    Probe& b = w.Add<Probe>("b");
    a.journal = b.journal = &journal;
    // b asks first although a was created first, so b leading at 0.2 shows that request order
    // decides. The call for 0.3 was requested before a's second one but runs last.
    b.Invoke("Ping", 0.2f);
    a.Invoke("Ping", 0.3f);
    a.Invoke("Ping", 0.2f);
    w.RunFor(0.5);
    EXPECT_THAT(Pings(), ElementsAre("b.Ping", "a.Ping", "a.Ping"));
}

TEST_F(EngineInvokes, SurviveDeactivationButNotDestructionOrCancel) {
    Probe& kept = w.Add<Probe>("kept");
    Probe& cancelled = w.Add<Probe>("cancelled");
    Probe& destroyed = w.Add<Probe>("destroyed");
    for (Probe* p : {&kept, &cancelled, &destroyed}) {
        p->journal = &journal;
        p->Invoke("Ping", 0.2f);
    }
    kept.GetGameObject().SetActive(false);
    cancelled.CancelInvoke("Ping");
    EXPECT_FALSE(cancelled.IsInvoking());
    // Pending calls are dropped at once, while the component itself lives until the end of the
    // frame, so the reference can still be asked on the next line.
    w->Destroy(destroyed);
    EXPECT_FALSE(destroyed.IsInvoking());
    w.RunFor(0.5);
    EXPECT_THAT(Pings(), ElementsAre("kept.Ping"));
}

TEST_F(EngineInvokes, AnUnknownMethodIsReportedWhenDue) {
    Probe& p = w.Add<Probe>("p");
    // Invoke takes any name without complaint here; the delay of 0 makes both calls due in the
    // single step below.
    p.Invoke("NoSuchMethod", 0.0f);
    p.Invoke("Hit", 0.0f);  // takes an argument: cannot be invoked
    w.Step();
    EXPECT_TRUE(w.Log().Contains("Trying to Invoke method: testing::Probe.NoSuchMethod couldn't be called."));
    EXPECT_TRUE(w.Log().Contains("testing::Probe.Hit couldn't be called: it takes an argument."));
}

}  // namespace
}  // namespace platform::engine::testing
