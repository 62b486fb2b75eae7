// The level's world objects: spawn points and the spawn manager, the mission scene objects and
// their registry, and the mission text panel.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Domain/Services/MissionSystem/ActivateMission.h"
#include "Domain/Services/MissionSystem/GiveKeyToPlayer.h"
#include "Domain/Services/MissionSystem/MissionData.h"
#include "Domain/Services/MissionSystem/MissionStep.h"
#include "Installers/Registration/RegisterLevelComponents.h"
#include "Root/Message/MessageManager.h"
#include "Root/Missions/MissionHandler.h"
#include "Root/Player/Core/EnemyType.h"
#include "Root/Player/Core/IMissionObjectHandler.h"
#include "Root/Player/Level/LevelManager.h"
#include "Root/Player/Missions/MissionObjectsManager.h"
#include "Root/Player/Missions/MissionSceneObject.h"
#include "Root/Player/Missions/MissionVisualFeedback.h"
#include "Root/Player/Missions/ObjectMissionDispatcher.h"
#include "Root/Player/Spawning/SpawnManager.h"
#include "Shared/ProcessWideState.h"
#include "common/LevelDoubles.h"
#include "engine_testkit/TestWorld.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"

using namespace ZQ::Scripts::Root;
using namespace ZQ::Scripts::Root::Player;

namespace corvel::testing::level {
namespace {

namespace ms = Corvel::Domain::Services::MissionSystem;
using corvel::testing::level::LevelServices;
using Group = SpawnManager::SpawnPointGroup;
using Kind = SpawnManager::SpawnPointType;
using ::testing::ElementsAre;

// Drives the level's spawning, mission objects, mission text panel and NPC dialogue inside a
// simulated engine world, checking their timing by advancing the clock a little at a time. The
// larger builders switch an object off, add and fill its component, then switch it on, so
// activation finds the settings in place. Requests enter through the hub's events, the signal bus
// or direct calls, and results are read back from public fields, active flags and the service
// doubles. Process-wide state is reset before and after a world test, so nothing leaks between
// them. The sound check at the end needs no world: it reads shipped JSON files.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { Corvel::Shared::ResetProcessWideState(); }
    void TearDown() override { Corvel::Shared::ResetProcessWideState(); }

    // Declared before the world on purpose: members are destroyed in reverse order, so the world
    // and the components holding these services go first, while the services still exist.
    LevelServices s;
    // Copies of templates keep only registered components.
    platform::engine::testing::TestWorld w{{.setup = [](platform::engine::World& world) {
        Corvel::Root::Installers::RegisterLevelComponents(world.Registry());
    }}};

    // Builds a hub with its own empty roots for enemies and keys. Tests count what was spawned by
    // searching below these roots, so a spawned copy placed elsewhere would not be seen.
    LevelManager& Hub(bool missionLevel = true) {
        auto& go = w.Create("LevelManager");
        // The object stays off until the roots are assigned and Configure has run; activating it
        // earlier would start the hub without them.
        go.SetActive(false);
        auto& hub = go.AddComponent<LevelManager>();
        hub.isUsingMissionManager = missionLevel;
        auto& enemies = w.Create("Enemies");
        auto& keys = w.Create("Keys");
        hub.enemiesRoot = platform::engine::ObjectRef<platform::engine::Transform>(&enemies.GetTransform());
        hub.keysRoot = platform::engine::ObjectRef<platform::engine::Transform>(&keys.GetTransform());
        hub.Configure(s.audio, s.levelData, s.debug, s.bus, s.inventory, s.rewardScreen);
        go.SetActive(true);
        return hub;
    }
    // The x coordinate doubles as the point's identity: a test can tell which point an enemy took
    // by reading the enemy's x position.
    SpawnPoint& Point(Group group, Kind kind, float x) {
        auto& p = w.Add<SpawnPoint>("Point");
        p.spawnPointGroup = group;
        p.spawnPointType = kind;
        p.GetGameObject().GetTransform().SetPosition({x, 0, 0});
        return p;
    }
    // The EnemyType component is what EnemiesUnder searches for, so a copy is counted only if that
    // component survives the copying. The kind itself travels in the returned data and is not set
    // on the component.
    SpawnObjectData EnemyTemplate(Group group, Corvel::Shared::EnemyIDs kind) {
        auto& t = w.Create("EnemyTemplate");
        t.AddComponent<EnemyType>();
        SpawnObjectData d;
        d.spawnPointGroup = group;
        d.spawnPointType = Kind::Enemy;
        d.enemyType = kind;
        d.template_ = platform::engine::ObjectTemplate(t);
        return d;
    }
    // The list is the stock that requests draw from, one entry per enemy or object. The default
    // reset of 5 s is longer than the spawning tests that rely on it run, so a used point stays
    // used there.
    SpawnManager& Spawner(std::vector<SpawnObjectData> list, float reset = 5.0f) {
        auto& go = w.Create("SpawnManager");
        go.SetActive(false);
        auto& m = go.AddComponent<SpawnManager>();
        m.spawnObjectsData = std::move(list);
        m.timeToResetSpawn = reset;
        m.Configure(s.debug);
        go.SetActive(true);
        return m;
    }
    int EnemiesUnder(LevelManager& hub) {
        return static_cast<int>(hub.enemiesRoot->GetGameObject().GetComponentsInChildren<EnemyType>().size());
    }
};

// Points are offered in creation order. Of the five, the one at x=1 has the wrong type and the one
// at x=3 the wrong group, which leaves 2, 4 and 5. A request for two therefore takes 2 and 4, and
// the next request finds only 5.
TEST_F(WorldTest, EnemyRequestsTakeFreePointsInOrderAndTheHubHearsHowManyWerePlaced) {
    auto& hub = Hub();
    Point(Group::B, Kind::Generic, 1);  // an enemy never lands on a generic point
    Point(Group::B, Kind::Enemy, 2);
    Point(Group::A, Kind::Enemy, 3);
    Point(Group::B, Kind::Enemy, 4);
    Point(Group::B, Kind::Enemy, 5);
    auto& spawner = Spawner({EnemyTemplate(Group::B, Corvel::Shared::EnemyIDs::Melee),
                             EnemyTemplate(Group::B, Corvel::Shared::EnemyIDs::Melee)});
    // The request is raised 0.2 s in, during start-up. At 0.7 s it is still pending and at 1.2 s
    // it has been served, which shows that an early request is kept and not lost.
    w.RunFor(0.2);
    hub.spawnEnemyByIDEvent.Raise(static_cast<int>(Group::B), 2);
    w.RunFor(0.5);
    EXPECT_EQ(EnemiesUnder(hub), 0) << "requests wait for the 1000 ms start-up";
    w.RunFor(0.5);
    ASSERT_EQ(EnemiesUnder(hub), 2);
    std::vector<float> xs;
    for (auto* e : hub.enemiesRoot->GetGameObject().GetComponentsInChildren<EnemyType>())
        xs.push_back(e->GetGameObject().GetTransform().Position().x);
    EXPECT_THAT(xs, ElementsAre(2.0f, 4.0f));
    EXPECT_EQ(hub.aliveEnemies, 2);

    hub.spawnEnemyByIDEvent.Raise(static_cast<int>(Group::B), 2);  // one free point left
    w.Step();
    EXPECT_EQ(EnemiesUnder(hub), 3);
    // The count is replaced by each served request, not added to: three enemies stand under the
    // root, yet the value goes from 2 to 1.
    EXPECT_EQ(hub.aliveEnemies, 1) << "the hub counts the enemy placed, not the one asked for";

    // The 2 in the expected message is the number of listed entries for group B, not the number of
    // points: the group has three enemy points, and they are all used by now.
    hub.spawnEnemyByIDEvent.Raise(static_cast<int>(Group::B), 3);
    w.Step();
    EXPECT_THAT(s.debug.errors, ElementsAre("Not enough enemies to spawn on the group B!, 2 < 3"));
    EXPECT_EQ(hub.aliveEnemies, 1) << "a refused request leaves the count alone";
    EXPECT_TRUE(spawner.spawnSystemReady);
}

// The reset time is cut to whole seconds, so 2.7 becomes 2 and the wait is 2000 ms. With a single
// point in the level, the second enemy can be placed only because that point was freed.
TEST_F(WorldTest, UsedPointsAreFreedAfterTheWholeSecondsOfTheResetTime) {
    auto& hub = Hub();
    auto& point = Point(Group::A, Kind::Enemy, 1);
    Spawner({EnemyTemplate(Group::A, Corvel::Shared::EnemyIDs::Ranged),
             EnemyTemplate(Group::A, Corvel::Shared::EnemyIDs::Ranged)},
            2.7f);
    w.RunFor(1.1);
    hub.spawnEnemyByTypeEvent.Raise(Corvel::Shared::EnemyIDs::Ranged, 1);
    w.Step();
    EXPECT_TRUE(point.spawnWasUsed);
    // Brackets the 2000 ms: still used at about 1.9 s after the spawn, free at about 2.1 s.
    // Rounding 2.7 up to 3 s, or keeping the fraction, would fail the second check.
    w.RunFor(1.9);
    EXPECT_TRUE(point.spawnWasUsed);
    w.RunFor(0.2);
    EXPECT_FALSE(point.spawnWasUsed) << "2.7 s frees the point after 2000 ms";
    hub.spawnEnemyByTypeEvent.Raise(Corvel::Shared::EnemyIDs::Ranged, 1);
    w.Step();
    EXPECT_EQ(EnemiesUnder(hub), 2) << "by type, each listed enemy is placed once";
    // Both Ranged entries have been placed by now, so a third request finds nothing left in the
    // list and logs an error.
    hub.spawnEnemyByTypeEvent.Raise(Corvel::Shared::EnemyIDs::Ranged, 1);
    w.Step();
    EXPECT_THAT(s.debug.errors, ElementsAre("Not enough enemies to spawn with ID Ranged!"));
}

// The level has one generic point and no key point, so the key can be placed only if an object
// request accepts a generic point. An enemy request does not, as the enemy test shows.
TEST_F(WorldTest, ObjectRequestsMayUseGenericPointsAndTellTheirCopiesTheirId) {
    auto& hub = Hub();
    Point(Group::C, Kind::Generic, 7);
    auto& keyTemplate = w.Create("KeyTemplate");
    keyTemplate.AddComponent<ObjectMissionDispatcher>();
    SpawnObjectData key;
    key.spawnPointGroup = Group::C;
    key.spawnPointType = Kind::Key;
    key.collectibleID = 42;
    key.template_ = platform::engine::ObjectTemplate(keyTemplate);
    Spawner({key});
    w.RunFor(1.1);
    hub.spawnObjectByIDEvent.Raise(Corvel::Shared::ObjectIDs::Key, static_cast<int>(Group::C), 1);
    w.Step();
    // The copy is found by its dispatcher below the keys root. The id 42 was set on the list entry
    // and not on the template, so reading it here proves the spawner handed the entry's data to
    // the copy.
    auto placed = hub.keysRoot->GetGameObject().GetComponentsInChildren<ObjectMissionDispatcher>();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]->spawnObjectData.collectibleID, 42);
    EXPECT_EQ(placed[0]->spawnObjectData.spawnPointType, Kind::Key);
}

// ---- mission scene objects ----

class RecordingHandler final : public platform::engine::Behaviour, public IMissionObjectHandler {
public:
    // The cinematic flag starts true, so a run logged as "on" without the camera proves that
    // somebody called SetCinematicFlag(false) first.
    bool deactivate = false, cinematic = true;
    std::vector<std::string> runs;
    bool GetDeactivateFlag() const override { return deactivate; }
    void SetDeactivateFlag(bool value) override { deactivate = value; }
    // Logs the flags as they stand at the moment of the call, so the order of setting a flag and
    // triggering matters. Deactivation wins: with it set the entry is "off" whatever the cinematic
    // flag says.
    void TriggerActions() override { runs.push_back(deactivate ? "off" : (cinematic ? "on+camera" : "on")); }
    void ActivateChildrens(TriggerType) override {}
    void SetCinematicFlag(bool flag) override { cinematic = flag; }
};

// Covers three registry rules: with a duplicate id the first object answers, an object inactive
// when the manager starts is left out for good, and an unknown id is ignored without an error.
TEST_F(WorldTest, TheRegistryDrivesTheFirstObjectOfAnIdAndOnlyThoseActiveAtItsStart) {
    // The child is created while its parent is still active, then the parent is switched off for
    // the set-up. A non-Show object gets its handler before activation, so both components wake
    // together.
    auto make = [&](int id, MissionActivationType type, bool active) -> MissionSceneObject& {
        auto& go = w.Create("Object" + std::to_string(id));
        w.Create("Shown", &go.GetTransform());
        go.SetActive(false);
        auto& o = go.AddComponent<MissionSceneObject>();
        o.objectInfo = ObjectInfo{id, type, false};
        if (type != MissionActivationType::Show) go.AddComponent<RecordingHandler>();
        go.SetActive(active);
        return o;
    };
    auto& shown = make(1, MissionActivationType::Show, true);
    auto& twin = make(1, MissionActivationType::Show, true);
    auto& animated = make(2, MissionActivationType::Animation, true);
    auto& late = make(3, MissionActivationType::Show, false);
    auto& manager = w.Add<MissionObjectsManager>("Manager");
    // The manager takes its list during this frame. All objects must exist by now, and the one
    // with id 3 is still inactive, which is what keeps it out.
    w.Step();
    auto child = [](MissionSceneObject& o) -> platform::engine::GameObject& {
        return o.GetGameObject().GetTransform().GetChild(0).GetGameObject();
    };
    EXPECT_FALSE(child(shown).ActiveSelf()) << "hidden at creation as the scene set it";

    manager.ActivateObject(1);
    EXPECT_TRUE(child(shown).ActiveSelf());
    EXPECT_FALSE(child(twin).ActiveSelf()) << "only the first of an id";
    // Activation does not clear the deactivate flag, so the order matters: deactivating first
    // makes the later activation log "off" as well.
    manager.DeactivateObject(2);
    manager.ActivateObject(2);
    EXPECT_THAT(animated.GetGameObject().GetComponent<RecordingHandler>()->runs, ElementsAre("off", "off"))
        << "a deactivation leaves the flag set";
    // Switching the object on after the list was taken does not add it, so ActivateObject(3) finds
    // nothing and the child stays hidden.
    late.GetGameObject().SetActive(true);
    manager.ActivateObject(3);
    EXPECT_FALSE(child(late).ActiveSelf()) << "not in the registry";
    manager.ActivateObject(99);  // nothing carries it
}

// Three consoles belong to stages 0, 1 and 2, and the save is restored at stage 2. Stages below
// the saved one, 0 and 1, are switched on; the saved stage itself has not been completed and stays
// untouched.
TEST_F(WorldTest, ARestoredSaveSwitchesOnEarlierStagesWithoutTheirCameraShow) {
    auto& runnerObject = w.Create("Runner");
    auto& runner = runnerObject.AddComponent<Missions::MissionHandler>();
    std::vector<RecordingHandler*> handlers;
    for (int stage = 0; stage < 3; ++stage) {
        auto& go = w.Create("Console");
        go.SetActive(false);
        auto& o = go.AddComponent<MissionSceneObject>();
        // Ids run from 10 to 12 and stages from 0 to 2, so a mix-up between an object's id and its
        // stage would show in the result.
        o.objectInfo = ObjectInfo{10 + stage, MissionActivationType::Trigger, false};
        o.activateIfMissionPreviuslyCompleted = true;
        o.mission = stage;
        handlers.push_back(&go.AddComponent<RecordingHandler>());
        go.SetActive(true);
    }
    w.Step(3);
    EXPECT_TRUE(handlers[0]->runs.empty()) << "waits for the runner's restore";
    // The saved stage is written before the flag that announces it. The consoles hold back until
    // checkSaveID is true, so setting the flag first would let them read a stale stage if a frame
    // ran in between.
    runner.saveID = 2;
    runner.checkSaveID = true;
    w.Step(2);
    EXPECT_THAT(handlers[0]->runs, ElementsAre("on"));
    EXPECT_THAT(handlers[1]->runs, ElementsAre("on"));
    EXPECT_TRUE(handlers[2]->runs.empty());
    EXPECT_FALSE(handlers[1]->cinematic) << "later sequences keep the show off";
}

// Follows the chain from activator to manager to target by id alone: the activator holds the
// number 5 and no reference to the target.
TEST_F(WorldTest, AnActivatorActivatesItsTargetAfterATenthOfASecondAndHidesItself) {
    auto& target = w.Create("Target");
    w.Create("Shown", &target.GetTransform());
    target.SetActive(false);
    target.AddComponent<MissionSceneObject>().objectInfo = ObjectInfo{5, MissionActivationType::Show, false};
    target.SetActive(true);
    w.Add<MissionObjectsManager>("Manager");
    auto& activator = w.Add<MissionObjectActivator>("Activator");
    activator.ObjectToActivateID = 5;
    // Checks on either side of the 0.1 s delay, at 0.05 s and at 0.15 s.
    w.RunFor(0.05);
    EXPECT_FALSE(target.GetTransform().GetChild(0).GetGameObject().ActiveSelf());
    w.RunFor(0.1);
    EXPECT_TRUE(target.GetTransform().GetChild(0).GetGameObject().ActiveSelf());
    EXPECT_FALSE(activator.GetGameObject().ActiveSelf());
}

// ---- mission text panel ----

class FeedbackTest : public WorldTest {
protected:
    // These pointers refer to the objects of the latest Build call. Building again repoints them,
    // and the earlier text objects stay in the world.
    LevelManager* hub = nullptr;
    MissionVisualFeedback* panel = nullptr;
    platform::ui::Text *name = nullptr, *description = nullptr, *alone = nullptr, *completed = nullptr;
    platform::engine::GameObject *popUp = nullptr, *key = nullptr;

    // Each text sits on an object of its own, because the panel shows and hides whole objects and
    // Shown reads the object's active flag. The panel is filled in while switched off, so its
    // references are set when it wakes.
    void Build() {
        hub = &Hub();
        auto text = [&](const char* n) {
            auto& t = w.Add<platform::ui::Text>(n);
            return &t;
        };
        name = text("Name");
        description = text("Description");
        alone = text("Step");
        completed = text("Completed");
        popUp = &w.Create("WeaponPopUp");
        key = &w.Create("Key");
        auto& go = w.Create("Panel");
        go.SetActive(false);
        panel = &go.AddComponent<MissionVisualFeedback>();
        panel->missionStateText = platform::engine::ObjectRef<platform::ui::Text>(name);
        panel->missionStepText = platform::engine::ObjectRef<platform::ui::Text>(description);
        panel->missionStepAloneText = platform::engine::ObjectRef<platform::ui::Text>(alone);
        panel->missionCompletedText = platform::engine::ObjectRef<platform::ui::Text>(completed);
        panel->weaponPopUp = platform::engine::ObjectRef<platform::engine::GameObject>(popUp);
        panel->missionKeyImage = platform::engine::ObjectRef<platform::engine::GameObject>(key);
        go.SetActive(true);
        hub->playerIsReady = true;
    }
    static bool Shown(platform::ui::Text* t) { return t->GetGameObject().ActiveSelf(); }
};

// Walks through the panel's timers in one go, so each wait adds to the one before. Changing an
// early wait shifts the later checks too.
TEST_F(FeedbackTest, ThePanelIsReadyAfter200MsAndShowsStepsOnTheirTimers) {
    Build();
    EXPECT_FALSE(Shown(alone));
    EXPECT_FALSE(key->ActiveSelf());
    w.RunFor(0.15);
    EXPECT_FALSE(hub->isMissionUIReady);
    w.RunFor(0.1);
    EXPECT_TRUE(hub->isMissionUIReady);

    s.bus.Dispatch(ms::MissionData("Rescue", "Find the pilot"));
    s.bus.Dispatch(ms::MissionStep("Kill 3 of Melee enemies"));
    // The name and description appear within two frames of the signal, while the ordinary step
    // sent with them is held back so that the two do not show at once.
    w.Step(2);
    EXPECT_TRUE(Shown(name));
    EXPECT_EQ(description->GetText(), "Find the pilot");
    // Counted from the signals: the step is hidden at about 2.45 s, shown at 2.55 s, and the name
    // is gone at 2.85 s. The step appeared at 2.5 s and lasts 2.75 s, so it is due to go at 5.25
    // s; the last wait ends at 5.35 s.
    w.RunFor(2.45);
    EXPECT_FALSE(Shown(alone));
    w.RunFor(0.1);
    EXPECT_TRUE(Shown(alone)) << "a step shows after 2500 ms";
    EXPECT_EQ(alone->GetText(), "Kill 3 of Melee enemies");
    w.RunFor(0.3);
    EXPECT_FALSE(Shown(name)) << "the name goes after 2750 ms";
    w.RunFor(2.5);
    EXPECT_FALSE(Shown(alone)) << "the step goes 2750 ms after it showed";

    // A completion step takes another path from an ordinary one: it appears in the completed text
    // within two frames instead of after 2500 ms, and brings up the weapon pop-up with it.
    s.bus.Dispatch(ms::MissionStep("Mission Completed: you get a rifle"));
    w.Step(2);
    EXPECT_TRUE(Shown(completed));
    EXPECT_TRUE(popUp->ActiveSelf());
    w.RunFor(2.6);
    EXPECT_FALSE(Shown(completed));
    EXPECT_FALSE(popUp->ActiveSelf());

    // The key image follows the event inside the Raise call itself; no frame runs between raising
    // and checking.
    hub->missionKeyEvent.Raise(true);
    EXPECT_TRUE(key->ActiveSelf());
    hub->missionKeyEvent.Raise(false);
    EXPECT_FALSE(key->ActiveSelf());

    panel->missionIndex = 1;
    s.bus.Dispatch(ms::MissionData("Later", "Not shown"));
    w.Step(2);
    EXPECT_FALSE(Shown(name)) << "the mission text shows only while the first path goal is current";
}

// Both passes expect the same outcome. A failure in the audio service must not cut the message's
// sequence short, or the text would stay on screen.
TEST_F(FeedbackTest, AMessagePlaysTheMissionSoundAndIsHiddenEvenWhenTheSoundFails) {
    for (bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "failing sound" : "sound");
        // The audio double is shared by both passes, so its log is emptied for each. The name is
        // expected in the log even in the failing pass, so the double notes a sound before it
        // fails.
        s.audio.failSfx = fail;
        s.audio.sfx.clear();
        Build();
        w.RunFor(0.3);
        hub->missionTextLogEvent.Raise("Mission Complete!!");
        // The message waits 2.5 s before it shows, so 2.55 s catches it on screen. The further 5.0
        // s reach 7.55 s, just past the 7.5 s at which its 5000 ms are over.
        w.RunFor(2.55);
        EXPECT_TRUE(Shown(alone));
        EXPECT_EQ(alone->GetText(), "Mission Complete!!");
        EXPECT_THAT(s.audio.sfx, ElementsAre("MissionCompleted"));
        w.RunFor(5.0);
        EXPECT_FALSE(Shown(alone)) << "shown for 5000 ms";
        // Removes this pass's panel and hub before the next Build, so that two hubs and two panels
        // never share the world. The extra frame lets the removal take effect.
        w->Destroy(panel->GetGameObject());
        w->Destroy(hub->GetGameObject());
        w.Step();
    }
}

// ---- NPC dialogue ----

TEST_F(WorldTest, ADialogueAdvancesOnTapsAfterEachLineAndGivesItsKeyOnce) {
    auto& hub = Hub();
    std::vector<int> keys;
    s.bus.Subscribe<ms::GiveKeyToPlayer>(Corvel::Domain::Services::EventDispatcher::SignalDelegate(
        std::function<void(const Corvel::Domain::Services::EventDispatcher::ISignal&)>(
            [&](const Corvel::Domain::Services::EventDispatcher::ISignal& signal) {
                // Casting to a reference throws std::bad_cast if the bus delivers another kind of
                // signal, so a wrong delivery cannot pass unnoticed.
                keys.push_back(dynamic_cast<const ms::GiveKeyToPlayer&>(signal).ID);
            })));
    bool keyIcon = false;
    hub.missionKeyEvent.Add([&](bool on) { keyIcon = on; });
    auto& panel = w.Create("Panel");
    auto& reveal = w.Add<platform::render::TextReveal>("Line", &panel.GetTransform());
    // At 10 characters a second "Hello." with its 6 characters needs about 0.6 s, so the waits of
    // 1.0 s below outlast the reveal while a tap straight after the start falls inside it.
    reveal.charactersPerSecond = 10.0f;
    auto& manager = w.Add<Message::MessageManager>("Dialogue");
    manager._messageUI = platform::engine::ObjectRef<platform::engine::GameObject>(&panel);
    manager._messageText = platform::engine::ObjectRef<platform::render::TextReveal>(&reveal);
    auto& npc = w.Add<Message::MessageActivator>("Npc");
    npc._message = {"Hello.", "<angry>Go!", "Take 1."};
    npc._messageID = 7;
    w.Step();

    auto& keyboard = w->Module<platform::input::InputSystem>().GetKeyboard();
    // Press and release get a frame each. Without the release the key would stay down and the next
    // tap would not count as a new press.
    auto tap = [&] {
        keyboard.QueueKey(platform::input::Key::Space, true);
        w.Step();
        keyboard.QueueKey(platform::input::Key::Space, false);
        w.Step();
    };
    manager.StartDialogue(npc);
    EXPECT_TRUE(manager.inDialogue);
    // Ignored, since the first line is still being revealed. The later taps bring up the second
    // line, bring up the third, and close the dialogue.
    tap();
    EXPECT_EQ(manager._dialogueIndex, 0) << "no skipping during a reveal";
    w.RunFor(1.0);
    EXPECT_TRUE(manager._nextDialogue);
    tap();
    w.RunFor(1.0);
    // The index already reads 2 after a single accepted tap, before the third line has been asked
    // for, so it must not be read as the number of the line on screen.
    EXPECT_EQ(manager._dialogueIndex, 2);
    tap();
    w.RunFor(1.0);
    EXPECT_TRUE(manager._canExit);
    EXPECT_TRUE(keys.empty());
    // The closing tap hands out the key, not the end of the last line: the list is still empty
    // while _canExit is already true. The id 7 comes from the NPC's _messageID.
    tap();
    EXPECT_FALSE(manager.inDialogue);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_THAT(keys, ElementsAre(7));
    EXPECT_TRUE(keyIcon);
    w.Step();
    EXPECT_EQ(w->FindObjectOfType<Message::MessageActivator>(), nullptr) << "the NPC talks once";
}

// Sounds that level components play by name: each must be in the shipped effects library and the
// asset catalogue, or its first use throws out of the component that plays it.
TEST(SoundLibrary, TheSoundsPlayedByNameAreAuthored) {
    std::ifstream library(std::string(CORVEL_CONTENT_DIR) + "/libraries/SFXAudioLibrary.json");
    // A missing file makes parse throw, which fails the test. If the file lacks this key, the
    // lookup yields null, which has no elements, so each name is reported as absent.
    const auto sounds = nlohmann::json::parse(library)["_soundAddresses"];
    std::ifstream catalogue(std::string(CORVEL_CONTENT_DIR) + "/assets.json");
    const auto assets = nlohmann::json::parse(catalogue);
    for (const char* name :
         {"MissionCompleted", "fanfare", "headshot", "coins", "pickup_ammo", "PlayerDead"}) {
        SCOPED_TRACE(name);
        const std::string address = std::string("Audio/") + name;
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), address), sounds.end()) << "in the effects library";
        // An entry with the right address but another type does not count, because the flag takes
        // the result of the type comparison. Entries without an address fall back to an empty one
        // and are skipped.
        bool found = false;
        for (const auto& entry : assets["assets"])
            if (entry.value("address", "") == address) found = entry.value("type", "") == "AudioClip";
        EXPECT_TRUE(found) << "in the asset catalogue";
    }
}

}  // namespace
}  // namespace corvel::testing::level
