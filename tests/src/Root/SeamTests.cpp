// The enemy side reaching the level and the player through their own components: the boss cut scene
// switching the player's controls off and on, a summon that is not quick ending on its adds' deaths
// (each add's death counter bursting its cubes from the scene's cube manager), and a dungeon floor
// button handing its object over and working its mission door.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Domain/Services/MissionSystem/CollectObject.h"
#include "Domain/Services/MissionSystem/GiveKeyToPlayer.h"
#include "Domain/Services/MissionSystem/TryOpenDoor.h"
#include "Root/BossSystem/BossMechanics/CutSceneMechanic.h"
#include "Root/BossSystem/BossMechanics/NotifyBossOfAddDeath.h"
#include "Root/BossSystem/BossMechanics/SpawnEnemies.h"
#include "Root/CubePickupScripts/CubePickup.h"
#include "Root/CubePickupScripts/CubePickupManager.h"
#include "Root/DungeonStuff/DungeonButton.h"
#include "Root/Message/MessageManager.h"
#include "Root/Player/Enemies/EnemyDeathCount.h"
#include "Root/Player/Level/LevelManager.h"
#include "Root/Player/Missions/DoorMissionDispatcher.h"
#include "Root/Player/Missions/ObjectMissionDispatcher.h"
#include "Root/Player/Movement/PlayerInput.h"
#include "Root/SolvaneAI/Runtime/Enums/DamageInfo.h"
#include "common/ControllerDoubles.h"
#include "common/LevelDoubles.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"
#include "platform/npcai/NpcEvents.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextReveal.h"

namespace corvel::testing::companions {
namespace {

namespace P = ZQ::Scripts::Root::Player;
namespace ms = Corvel::Domain::Services::MissionSystem;
using Corvel::Domain::Services::EventDispatcher::ISignal;
using Corvel::Domain::Services::EventDispatcher::SignalDelegate;

// Subscribes to one signal type and appends the ID of each one delivered to ids. The vector is
// captured by reference, so it has to be alive whenever the bus can still deliver. The cast is to
// a reference, so a signal of another type would throw std::bad_cast instead of being skipped.
template <typename Signal>
void Record(Corvel::App::Services::EventDispatcher::EventDispatcher& bus, std::vector<int>& ids) {
    bus.Subscribe<Signal>(SignalDelegate(std::function<void(const ISignal&)>(
        [&ids](const ISignal& s) { ids.push_back(dynamic_cast<const Signal&>(s).ID); })));
}

// Takes the blow as the player's health would.
class Blows final : public platform::engine::Behaviour {
public:
    // One entry per blow, in order of arrival, so a test can check both the number of blows and
    // their strength.
    std::vector<int> damage;
    // The base class declares its own messages first. Take is then bound to a name given as a
    // string, so a sender needs only that exact spelling and no knowledge of this type.
    void DeclareMessages(platform::engine::MessageBinder& m) override {
        Behaviour::DeclareMessages(m);
        m.On("GetDamageMessage", &Blows::Take);
    }
    void Take(SolvaneAI::Runtime::DamageInfo info) { damage.push_back(info.damage); }
};

// A player with working controls plus a cut scene that finds that player by tag. The order in the
// constructor matters: the input map has to exist before a test asks whether it is enabled, so the
// world runs for 1.3 seconds before the cut scene is added.
struct CutSceneWorld : player::ControllerWorld {
    CutSceneMechanic* cut = nullptr;
    Blows* blows = nullptr;
    int fires = 0;

    CutSceneWorld() {
        BuildController();
        blows = &player->AddComponent<Blows>();
        // The arguments are ignored and each change counts, so one full click adds two: one for
        // the press and one for the release.
        controller->fireChangeEvent.Add([this](bool, bool) { ++fires; });
        w.RunFor(1.3);  // the "Player" map is made after a second
        controller->playerMode = P::PlayerController::PlayerMode::Active;
        cut = &w.Add<CutSceneMechanic>("CutScene");  // no player set: it takes the one tagged "Player"
        cut->_neededClicks = 5;
        cut->_timeToClick = 1.0f;
    }
    bool MapEnabled() { return controller->GetPlayerInput()->Player().enabled(); }
    // Press and release are each queued and then consumed by a step of their own, so the game sees
    // the button down in one frame and up in the next.
    void Click() {
        auto& mouse = w.GetWorld().Module<platform::input::InputSystem>().GetMouse();
        mouse.QueueButton(platform::input::MouseButton::Left, true);
        w.Step();
        mouse.QueueButton(platform::input::MouseButton::Left, false);
        w.Step();
    }
};

TEST(CutSceneOnThePlayer, ThePlayersControlsAreOffWhileTheSceneRunsAndBackForTheBlow) {
    CutSceneWorld a;
    ASSERT_TRUE(a.MapEnabled());
    a.cut->PlayMechanic();
    EXPECT_FALSE(a.MapEnabled());
    a.Click();
    EXPECT_EQ(a.fires, 0) << "a shot while the scene plays goes nowhere";

    // The mechanic is ticked by hand after each world step. The limit of 600 frames turns a scene
    // that never ends into a failed assertion below instead of a test that hangs.
    for (int frame = 0; frame < 600 && a.cut->IsPlayingMechanic(); ++frame) {
        a.w.Step();
        a.cut->Tick();
    }
    ASSERT_FALSE(a.cut->IsPlayingMechanic());
    // More time passes before the controls and the blow are checked, so the test does not fix the
    // exact moment at which either arrives.
    a.w.RunFor(1.5);
    EXPECT_TRUE(a.MapEnabled());
    // This has to be an ASSERT, because the next check reads element 0 and would run past the end
    // of an empty vector.
    ASSERT_EQ(a.blows->damage.size(), 1u);
    EXPECT_EQ(a.blows->damage[0], 85) << "no taps resisted it";
    a.Click();
    // The count has run since construction. Exactly 2 therefore also shows that the click made
    // during the scene was dropped, not held back and delivered once the controls returned.
    EXPECT_EQ(a.fires, 2) << "press and release reach the weapons again";
}

TEST(CutSceneOnThePlayer, SwitchingBeforeTheControlsExistDoesNothing) {
    player::ControllerWorld a;
    a.BuildController();
    // Both calls come before the input map is made, so they have to cope with its absence. They
    // must also leave nothing behind that would keep the map off when it appears about a second
    // later.
    a.controller->DisablePlayerActions();
    a.controller->EnablePlayerActions();
    a.w.RunFor(1.3);
    EXPECT_TRUE(a.controller->GetPlayerInput()->Player().enabled());
}

TEST(DialogueOnThePlayer, ThePlayerIsHeldStillFromTheFirstLineUntilTheDialogueCloses) {
    player::ControllerWorld a;
    auto& panel = a.w.Create("Panel");
    auto& reveal = a.w.Add<platform::render::TextReveal>("Line", &panel.GetTransform());
    // At 10 characters per second the three characters of "Hi." take 0.3 seconds, so the
    // one-second run further down shows the whole line with time to spare.
    reveal.charactersPerSecond = 10.0f;
    auto& manager = a.w.Add<ZQ::Scripts::Root::Message::MessageManager>("Dialogue");
    manager._messageUI = &panel;
    manager._messageText = &reveal;
    auto& npc = a.w.Add<ZQ::Scripts::Root::Message::MessageActivator>("Npc");
    // With a single line in the message, one tap after it has been shown is enough to close the
    // dialogue.
    npc._message = {"Hi."};
    a.BuildController();
    a.w.RunFor(1.3);
    ASSERT_EQ(manager._player.Get(), a.controller) << "found when the dialogue manager started";
    // Asks the controller anew at each call, so the same lambda reports the state before, during
    // and after the dialogue.
    auto map = [&] { return a.controller->GetPlayerInput()->Player().enabled(); };

    manager.StartDialogue(npc);
    EXPECT_FALSE(map());
    a.w.RunFor(1.0);  // the line is shown
    EXPECT_FALSE(map()) << "still held until the closing tap";
    auto& keyboard = a.w.GetWorld().Module<platform::input::InputSystem>().GetKeyboard();
    // The key goes down and up in separate steps, as a real tap would. The dialogue has to be
    // closed and the controls back by the end of the second step.
    keyboard.QueueKey(platform::input::Key::Space, true);
    a.w.Step();
    keyboard.QueueKey(platform::input::Key::Space, false);
    a.w.Step();
    EXPECT_FALSE(manager.inDialogue);
    EXPECT_TRUE(map());
}

// A scene with a cube pool, one kind of add and a mechanic that summons it. Deaths run from an
// add's death event to its death counter, and from there both to the mechanic's count of living
// adds and to the cube manager, which is why all of these have to be in place before the first
// step.
struct SummonWorld {
    platform::engine::testing::TestWorld w{{.dt = 0.05f, .setup = [](platform::engine::World& world) {
                                                Corvel::Root::Installers::RegisterGameTypes(world);
                                            }}};
    SilentAudio audio;
    BossSystem::Bosses::States::SpawnEnemies* summon = nullptr;
    ZQ::Scripts::Root::CubePickupScripts::CubePickupManager* cubes = nullptr;
    platform::engine::GameObject* add = nullptr;

    SummonWorld() {
        auto& cubeTemplate = w.Create("CubeTemplate");
        cubeTemplate.AddComponent<platform::physics::BoxCollider>();
        cubeTemplate.AddComponent<platform::physics::Rigidbody>();
        cubeTemplate.AddComponent<ZQ::Scripts::Root::CubePickupScripts::CubePickup>();
        // The template is switched off so that it only serves as a pattern for copies and does not
        // act as a cube lying in the scene.
        cubeTemplate.SetActive(false);
        auto& manager = w.Create("Cubes");
        // The manager stays inactive until its pool parent, template and audio are set, so that it
        // first becomes active fully configured. Activating it earlier would let it start with
        // those fields still empty.
        manager.SetActive(false);
        cubes = &manager.AddComponent<ZQ::Scripts::Root::CubePickupScripts::CubePickupManager>();
        cubes->poolTransform = &w.Create("Pool").GetTransform();
        cubes->CubeTemplate = platform::engine::ObjectTemplate(cubeTemplate);
        cubes->Configure(audio);
        manager.SetActive(true);

        // An add as the package drives it: its death event reaches its death counter.
        add = &w.Create("Add");
        add->AddComponent<platform::npcai::NpcEvents>();
        add->AddComponent<EnemyDeathCount>();
        auto& point = w.Create("Point");
        point.GetTransform().SetPosition({5, 0, 5});
        summon = &w.Add<BossSystem::Bosses::States::SpawnEnemies>("Summon");
        summon->_quickSpawn = false;
        // The leading 3 is the number the tests later pass to AliveOf to ask how many of these
        // adds still live. The entry makes the mechanic spawn two copies of the add, placed by way
        // of the point's transform.
        summon->_addsToSpawn.push_back(BossSystem::Bosses::States::SpawnData{
            3, platform::engine::ObjectTemplate(*add), 2, 2, &point.GetTransform()});
        // One step lets the components start before a test plays the mechanic.
        w.Step();
    }
    // Finds the summoned adds by the NotifyBossOfAddDeath component they carry. The pattern object
    // held in add was built without it, so it is not listed although it stands in the same scene.
    std::vector<platform::engine::GameObject*> Adds() {
        std::vector<platform::engine::GameObject*> out;
        for (auto* n : w->FindObjectsOfType<NotifyBossOfAddDeath>())
            out.push_back(&n->GetGameObject());
        return out;
    }
    // Counts the pooled cubes whose objects are switched on. Cubes waiting in the pool are
    // inactive and add nothing.
    int ActiveCubes() const {
        int n = 0;
        for (const auto& c : cubes->pool)
            n += c->GetGameObject().ActiveSelf() ? 1 : 0;
        return n;
    }
};

TEST(SummonOfAdds, ASummonThatIsNotQuickPlaysUntilEveryAddsDeathCounterHasFired) {
    SummonWorld a;
    a.summon->PlayMechanic();
    a.w.Step(2);  // the adds start and listen to their death counters
    // The list is taken once, before any death, so index 1 still means the second add after the
    // first has died.
    const auto adds = a.Adds();
    ASSERT_EQ(adds.size(), 2u);
    EXPECT_TRUE(a.summon->IsPlayingMechanic());

    // The death is raised as an event on the add and not reported to the mechanic, so the whole
    // chain through the death counter is exercised.
    adds[0]->GetComponent<platform::npcai::NpcEvents>()->DeathEvent.Raise();
    a.w.Step();
    EXPECT_EQ(a.summon->AliveOf(3), 1);
    EXPECT_TRUE(a.summon->IsPlayingMechanic());
    // One body bursts into ten cubes. None were active before, so the total is also the number for
    // this death.
    EXPECT_EQ(a.ActiveCubes(), 10) << "the scene's cube manager burst the body";

    adds[1]->GetComponent<platform::npcai::NpcEvents>()->DeathEvent.Raise();
    a.w.Step();
    EXPECT_EQ(a.summon->AliveOf(3), 0);
    EXPECT_FALSE(a.summon->IsPlayingMechanic());
    // The first ten cubes are still active one step later, so the second body brings the total to
    // 20.
    EXPECT_EQ(a.ActiveCubes(), 20);
}

TEST(SummonOfAdds, AKillAllCallCountsTheAddDownOnceThroughItsDeathCounter) {
    SummonWorld a;
    a.summon->PlayMechanic();
    a.w.Step(2);
    auto* counter = a.Adds().at(0)->GetComponent<EnemyDeathCount>();
    // Calls the counter directly, with no death event before it, as a kill-all would.
    counter->CountDeath();
    a.w.Step();
    counter->CountDeath();  // the mechanic's listener is gone after the first
    a.w.Step();
    // Two adds were summoned. The first call lowers the count to 1 and the second leaves it there;
    // a listener that stayed on would have brought it to 0.
    EXPECT_EQ(a.summon->AliveOf(3), 1);
}

// A level hub, two mission doors and a floor button wired to a mission object, with the signals on
// the bus recorded as plain IDs. The kind of object is a constructor argument because it decides
// which signal a press sends.
struct ButtonWorld {
    level::LevelServices s;  // outlives the world
    platform::engine::testing::TestWorld w{{.dt = 0.05f, .setup = [](platform::engine::World& world) {
                                                Corvel::Root::Installers::RegisterGameTypes(world);
                                            }}};
    P::LevelManager* hub = nullptr;
    P::DoorMissionDispatcher* door = nullptr;
    P::ObjectMissionDispatcher* dispatcher = nullptr;
    platform::engine::GameObject* player = nullptr;
    std::vector<int> keys, collected, opens;
    std::vector<bool> keyIcon;

    explicit ButtonWorld(P::SpawnManagerTypes::SpawnPointType kind) {
        // The recorders subscribe before any level object exists, so no signal sent during the
        // set-up can be missed.
        Record<ms::GiveKeyToPlayer>(s.bus, keys);
        Record<ms::CollectObject>(s.bus, collected);
        Record<ms::TryOpenDoor>(s.bus, opens);
        auto& hubObject = w.Create("LevelManager");
        // The hub is configured while inactive, so its services and the enemies' root are in place
        // by the time it is switched on.
        hubObject.SetActive(false);
        hub = &hubObject.AddComponent<P::LevelManager>();
        hub->isUsingMissionManager = true;
        hub->enemiesRoot = &w.Create("Enemies").GetTransform();
        hub->Configure(s.audio, s.levelData, s.debug, s.bus, s.inventory, s.rewardScreen);
        hubObject.SetActive(true);
        hub->missionKeyEvent.Add([this](bool on) { keyIcon.push_back(on); });

        // A second door with an ID that matches nothing. If a press asked all doors to open, a 9
        // would turn up in opens.
        w.Add<P::DoorMissionDispatcher>("OtherDoor").doorID = 9;
        door = &w.Add<P::DoorMissionDispatcher>("Door");
        door->doorID = 2;

        auto& button = w.Create("Button");
        button.SetActive(false);
        button.AddComponent<platform::physics::BoxCollider>().SetIsTrigger(true);
        // The button has the Rigidbody, while the player further down gets a plain collider
        // without one.
        button.AddComponent<platform::physics::Rigidbody>().SetIsKinematic(true);
        button.AddComponent<platform::render::MeshRenderer>().sharedMaterials = {
            std::make_shared<platform::render::Material>("Stone"),
            std::make_shared<platform::render::Material>("Glow")};
        dispatcher = &button.AddComponent<P::ObjectMissionDispatcher>();
        dispatcher->spawnObjectData.spawnPointType = kind;
        dispatcher->spawnObjectData.spawnPointGroup = P::SpawnManagerTypes::SpawnPointGroup::C;  // door 2
        // This ID comes back in the key or collect signal, which is how the tests recognise the
        // object.
        dispatcher->spawnObjectData.collectibleID = 7;
        auto& b = button.AddComponent<ZQ::Scripts::Root::DungeonStuff::DungeonButton>();
        b.colors = {{0, 0, 1, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}};
        b.useDoorDispatcher = true;
        // Switched on last, so the button and its dispatcher first become active with the group,
        // the ID and the colours already set.
        button.SetActive(true);

        player = &w.Create("Player");
        player->SetTag("Player");
        // The player starts 20 units away, so the step at the end of the constructor does not
        // press the button.
        player->GetTransform().SetPosition({0, 0, -20});
        player->AddComponent<platform::physics::BoxCollider>();
        w.Step();
    }
    // Moves the player onto the button. The new position is pushed to the physics scene
    // explicitly, so the single 0.05-second step that follows already finds the two overlapping.
    void StepOn() {
        player->GetTransform().SetPosition({0, 0, 0});
        platform::physics::PhysicsScene::Of(w.GetWorld()).SyncTransforms();
        w.RunFor(0.05);
    }
};

TEST(DungeonButtonOnItsMission, ThePressHandsTheKeyOverAndASecondLaterAsksItsOwnDoorToOpen) {
    ButtonWorld a(P::SpawnManagerTypes::SpawnPointType::Key);
    EXPECT_EQ(a.dispatcher->SpawnPointGroup(), 2);
    a.StepOn();
    EXPECT_EQ(a.keys, (std::vector<int>{7}));
    EXPECT_TRUE(a.collected.empty());
    EXPECT_EQ(a.keyIcon, (std::vector<bool>{true}));
    EXPECT_TRUE(a.opens.empty());
    // The press happened within the 0.05 seconds of StepOn, so at most 0.95 seconds have passed
    // here. The next run brings the total to about 1.15, just beyond the one-second delay.
    a.w.RunFor(0.9);
    EXPECT_TRUE(a.opens.empty()) << "the door is asked a second after the press";
    a.w.RunFor(0.2);
    EXPECT_EQ(a.opens, (std::vector<int>{2})) << "only the door whose id is the button's group";
    EXPECT_TRUE(a.s.debug.Has("Trying to open door 2"));
    // The player is still standing on the button during these three seconds, so a button that
    // pressed itself again would ask the door a second time.
    a.w.RunFor(3.0);
    EXPECT_EQ(a.opens.size(), 1u) << "pressed once";
}

// Same scene with another kind of object: the ID now travels in CollectObject and no key signal is
// sent, but the mission icon is raised all the same.
TEST(DungeonButtonOnItsMission, AnyOtherKindOfObjectIsCollectedInstead) {
    ButtonWorld a(P::SpawnManagerTypes::SpawnPointType::Collectible);
    a.StepOn();
    EXPECT_EQ(a.collected, (std::vector<int>{7}));
    EXPECT_TRUE(a.keys.empty());
    EXPECT_EQ(a.keyIcon, (std::vector<bool>{true}));
}

}  // namespace
}  // namespace corvel::testing::companions
