// The dungeon's props: sentry guns, the portal, floor buttons, debris, the mini spawner, the
// camera, show-once and secret triggers, and the music.

#include <gtest/gtest.h>

#include "Root/DungeonStuff/ActivateAnimation.h"
#include "Root/DungeonStuff/BGMManager.h"
#include "Root/DungeonStuff/DebrisController.h"
#include "Root/DungeonStuff/DungeonButton.h"
#include "Root/DungeonStuff/MiniSpawner.h"
#include "Root/DungeonStuff/PortalTrigger.h"
#include "Root/DungeonStuff/SentryGunController.h"
#include "Root/DungeonStuff/TriggerAnimation.h"
#include "Root/DungeonStuff/TriggerSecretCotnroller.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/Text.h"
#include "src/Root/DungeonStuff/DungeonDoubles.h"

namespace corvel::testing::dungeon {
namespace {

namespace D = ZQ::Scripts::Root::DungeonStuff;
using platform::engine::GameObject;

// Each case gets a fresh world, so hits and timers of one player position do not leak into the
// next.
TEST(SentryGunController, ShootsFivePerFlashWhenTheDownwardBoxCastFindsThePlayerWithinRange) {
    struct Case {
        glm::vec3 player;
        int damage;  // after one detection
    };
    // Beneath it at 10: the cast reaches him; 10 to the side: in range but the cast misses; 10.5: out of
    // range.
    for (const Case& c : {Case{{0, -10, 0}, 15}, Case{{10, 0, 0}, 0}, Case{{0, -10.5f, 0}, 0}}) {
        DungeonWorld w;
        auto& player = w.AddPlayer(c.player);
        auto& sentry = w.world.Create("Sentry");
        auto& gun = sentry.AddComponent<D::SentryGunController>();
        std::vector<GameObject*> flashes;
        // Three flashes at 5 damage each explain the 15 expected for one detection.
        for (int i = 0; i < 3; ++i) {
            flashes.push_back(&w.world.Create("Flash", &sentry.GetTransform()));
            gun.MuzzleFlashes.emplace_back(flashes.back());
        }
        w.world.Step();
        w.Sync();
        // The flashes are created active, so finding one inactive after the first step shows that
        // the gun hides them when it starts.
        EXPECT_FALSE(flashes[0]->ActiveSelf());
        // Detection runs about once a second: nothing at 0.9 s, one volley by 1.2 s and a second
        // by 2.2 s, which doubles the total. For the two missed positions the total stays 2 * 0 =
        // 0.
        w.world.RunFor(0.9);
        EXPECT_TRUE(player.hits.empty());
        w.world.RunFor(0.3);
        EXPECT_EQ(player.Total(), c.damage) << c.player.x << "," << c.player.y;
        // By now the volley is over and its flashes must be hidden again.
        for (auto* f : flashes)
            EXPECT_FALSE(f->ActiveSelf());
        w.world.RunFor(1.0);
        EXPECT_EQ(player.Total(), 2 * c.damage);
    }
}

TEST(PortalTrigger, TheDelayIsCutToWholeMillisecondsOfRealTime) {
    // 0.0005 s is half a millisecond; cutting gives 0, where rounding up would give 1.
    EXPECT_EQ(D::PortalTrigger::DelayMilliseconds(0.0005f), 0);
    EXPECT_EQ(D::PortalTrigger::DelayMilliseconds(2.5f), 2500);
    EXPECT_EQ(D::PortalTrigger::DelayMilliseconds(10.0f), 10000);
}

// A portal whose active pose is at height 4 and whose disabled pose is at -4, with the root
// starting at 0. The sign of the root's height therefore tells which way it was sent.
struct PortalWorld : DungeonWorld {
    D::PortalTrigger* portal = nullptr;
    GameObject* root = nullptr;
    std::vector<GameObject*> portals;

    PortalWorld() {
        // Far outside the trigger box, which reaches only 1 from the origin, so that entering is
        // left to the test.
        AddPlayer({0, 0, -20});
        root = &world.Create("Root");
        auto& active = world.Create("Active");
        active.GetTransform().SetPosition({0, 4, 0});
        auto& disabled = world.Create("Disabled");
        disabled.GetTransform().SetPosition({0, -4, 0});
        auto& go = world.Create("Portal");
        auto& box = go.AddComponent<platform::physics::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize({2, 2, 2});
        // The player has a collider but no rigidbody, so this is the only body of the pair. Being
        // kinematic, it is not pulled away by gravity.
        go.AddComponent<platform::physics::Rigidbody>().SetIsKinematic(true);
        portal = &go.AddComponent<D::PortalTrigger>();
        portal->portalRoot = &root->GetTransform();
        portal->portalRootActive = &active.GetTransform();
        portal->portalRootDisabled = &disabled.GetTransform();
        // The two lists run in parallel: portal i goes to target i. The targets differ in x, 10
        // and 11, so a swapped pair would be noticed.
        for (int i = 0; i < 2; ++i) {
            portals.push_back(&world.Create("P" + std::to_string(i)));
            portal->portals.emplace_back(&portals.back()->GetTransform());
            auto& to = world.Create("To" + std::to_string(i));
            to.GetTransform().SetPosition({10.0f + static_cast<float>(i), 0, 0});
            portal->portalsNewPosition.emplace_back(&to.GetTransform());
        }
        world.Step();
    }
};

TEST(PortalTrigger, ActivationWaitsItsDelayThenEasesTheRootIntoItsActivePose) {
    PortalWorld w;
    // The whole test ends at about 5.55 s, before the portal's own first activation at 10 s could
    // move the root as well.
    w.portal->ActivateFirstPortal(2.5f);
    w.world.RunFor(2.45);
    EXPECT_EQ(w.root->GetTransform().Position(), glm::vec3(0));
    w.world.RunFor(1.5);  // 1.45 s into a 3 s ease-in: still low
    const float y = w.root->GetTransform().Position().y;
    EXPECT_GT(y, 0.0f);
    // A linear move would already be at 4 * 1.45 / 3, about 1.93, so the bound of 1 tells an
    // ease-in from a steady rise.
    EXPECT_LT(y, 1.0f);
    // 2.45 + 1.5 + 1.6 = 5.55 s, just past the 2.5 s delay plus the 3 s move.
    w.world.RunFor(1.6);
    EXPECT_NEAR(w.root->GetTransform().Position().y, 4.0f, 1e-4f);
}

TEST(PortalTrigger, ThePlayerEntersOnceTheRootSinksAndThePortalsMoveWhenItArrives) {
    PortalWorld w;
    w.MovePlayer({0, 0, 0});
    w.world.RunFor(0.1);
    // The collider goes off at the entry itself, not at the end of the move, so the player cannot
    // set it off again while the root sinks.
    EXPECT_FALSE(w.portal->_boxCollider->IsEnabled());
    // The root is still on its way, so the portals must not have jumped yet.
    EXPECT_EQ(w.portals[0]->GetTransform().Position(), glm::vec3(0));
    w.world.RunFor(3.0);
    EXPECT_NEAR(w.root->GetTransform().Position().y, -4.0f, 1e-4f);
    EXPECT_EQ(w.portals[0]->GetTransform().Position(), glm::vec3(10, 0, 0));
    EXPECT_EQ(w.portals[1]->GetTransform().Position(), glm::vec3(11, 0, 0));
}

// A button with two doors to choose from. The button's dispatcher has group 2, so doorId decides
// whether the second door matches, while the first one never does.
struct ButtonWorld : DungeonWorld {
    D::DungeonButton* button = nullptr;
    ObjectDispatcherStandIn* dispatcher = nullptr;
    DoorStandIn* door = nullptr;
    platform::render::MeshRenderer* renderer = nullptr;

    ButtonWorld(bool useDoor, int doorId) {
        AddPlayer({0, 0, -20});
        auto& doorObject = world.Create("Door");
        auto& decoy = doorObject.AddComponent<DoorStandIn>();
        // The decoy is created first and has another id, so a button that simply took the first
        // door it found would fail the test.
        decoy.id = 9;
        door = &world.Create("Door2").AddComponent<DoorStandIn>();
        door->id = doorId;
        auto& go = world.Create("Button");
        // Kept inactive until materials, dispatcher and colours are in place, so the button's
        // start-up finds them all.
        go.SetActive(false);
        auto& box = go.AddComponent<platform::physics::BoxCollider>();
        box.SetIsTrigger(true);
        go.AddComponent<platform::physics::Rigidbody>().SetIsKinematic(true);
        renderer = &go.AddComponent<platform::render::MeshRenderer>();
        // Two materials, because the button colours the second one; Glow reads that same slot.
        renderer->sharedMaterials = {std::make_shared<platform::render::Material>("Stone"),
                                     std::make_shared<platform::render::Material>("Glow")};
        dispatcher = &go.AddComponent<ObjectDispatcherStandIn>();
        dispatcher->group = 2;
        button = &go.AddComponent<D::DungeonButton>();
        // In the order the test sees them: the resting colour, the colour it flickers towards and
        // the colour once pressed.
        button->colors = {{0, 0, 1, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}};
        button->useDoorDispatcher = useDoor;
        go.SetActive(true);
        world.Step();
    }
    platform::render::Color Glow() { return renderer->GetMaterial(1)->GetColor(); }
    // Leaves the player standing on the button. The short run gives physics a few frames to report
    // the entry.
    void Press() {
        MovePlayer({0, 0, 0});
        world.RunFor(0.05);
    }
};

TEST(DungeonButton, FlickersUntilPressedThenSendsItsSignalAndWorksItsDoorASecondLaterOnce) {
    ButtonWorld w(true, 2);
    EXPECT_EQ(w.Glow(), platform::render::Color(0, 0, 1, 1));
    w.world.RunFor(0.5);
    // The first colour has no green at all, so any green shows that the blend towards the second
    // colour is under way.
    EXPECT_GT(w.Glow().g, 0.2f);
    w.Press();
    EXPECT_TRUE(w.button->isPressed);
    EXPECT_EQ(w.Glow(), platform::render::Color(1, 0, 0, 1));
    EXPECT_EQ(w.dispatcher->signals, 1);
    // 0.05 + 0.9 = 0.95 s after the press the door is still untouched; 0.15 s later, at 1.1 s, it
    // has been worked.
    w.world.RunFor(0.9);
    EXPECT_TRUE(w.door->actions.empty());
    w.world.RunFor(0.15);
    EXPECT_EQ(w.door->actions.size(), 1u);
    // Stepping off and on again does nothing more.
    w.MovePlayer({0, 0, -20});
    // The player has to be seen leaving before the second press, or stepping back would not count
    // as a new entry.
    w.world.RunFor(0.1);
    w.Press();
    w.world.RunFor(1.5);
    EXPECT_EQ(w.dispatcher->signals, 1);
    EXPECT_EQ(w.door->actions.size(), 1u);
    EXPECT_EQ(w.Glow(), platform::render::Color(1, 0, 0, 1));
}

TEST(DungeonButton, WithoutTheDoorDispatcherOnlyTheColourChangesAndAMissingDoorStillSendsTheSignal) {
    {
        // The door has the matching id, so only the switched-off dispatcher can explain why it
        // stays untouched.
        ButtonWorld w(false, 2);
        w.Press();
        w.world.RunFor(1.5);
        EXPECT_TRUE(w.button->isPressed);
        EXPECT_EQ(w.dispatcher->signals, 0);
        EXPECT_TRUE(w.door->actions.empty());
    }
    {
        // Neither door matches group 2, as their ids are 9 and 5. The signal must still go out and
        // the missing door must do no harm.
        ButtonWorld w(true, 5);
        w.Press();
        w.world.RunFor(1.5);
        EXPECT_EQ(w.dispatcher->signals, 1);
        EXPECT_TRUE(w.door->actions.empty());
    }
}

TEST(DebrisController, TheFirstExplosionStartsTheTimerAndASecondDoesNotRestartIt) {
    DungeonWorld w;
    auto& debris = w.world.Add<D::DebrisController>("Rubble");
    w.world.Step();
    debris.SetLife();
    w.world.RunFor(2.0);
    // The first call was 2 s ago. Were the timer restarted here, the debris would last until 7 s;
    // instead it is still there at 4.9 s and gone at 5.1 s.
    debris.SetLife();
    EXPECT_FALSE(debris.isFirstTime);
    w.world.RunFor(2.9);
    EXPECT_TRUE(debris.GetGameObject().ActiveSelf());
    w.world.RunFor(0.2);
    EXPECT_FALSE(debris.GetGameObject().ActiveSelf());
}

TEST(MiniSpawner, PlacesOneCopyPerPointAndRefillsOnlyOnceEveryCopyIsGone) {
    DungeonWorld w;
    auto& bat = w.world.Create("Bat");
    // The original stays inactive and serves only as the thing to copy.
    bat.SetActive(false);
    auto& go = w.world.Create("Spawner");
    go.SetActive(false);
    // The points sit at x = 0 and x = 3, so the position of a copy tells which point it belongs
    // to.
    for (int i = 0; i < 2; ++i)
        w.world.Create("Point", &go.GetTransform())
            .GetTransform()
            .SetLocalPosition({static_cast<float>(i) * 3, 0, 0});
    auto& spawner = go.AddComponent<D::MiniSpawner>();
    spawner.objectToSpawm = bat;
    go.SetActive(true);
    w.world.Step();
    ASSERT_EQ(spawner.spawnPoints.size(), 2u);
    // Two points and two copies: the copies are placed under the spawner next to its points.
    ASSERT_EQ(go.GetTransform().ChildCount(), 4u);
    // Tells copies from points by name and is evaluated anew at each call, since destroying and
    // refilling change the children.
    auto copies = [&] {
        std::vector<GameObject*> out;
        for (auto* c : go.GetTransform().Children())
            if (c->GetGameObject().Name() != "Point") out.push_back(&c->GetGameObject());
        return out;
    };
    EXPECT_EQ(copies()[1]->GetTransform().Position(), glm::vec3(3, 0, 0));
    w.world->Destroy(*copies()[0]);
    // With one of two copies left, 1.5 s pass without a refill, longer than the 1.05 s in which
    // the refill below takes place.
    w.world.RunFor(1.5);
    EXPECT_EQ(copies().size(), 1u);
    w.world->Destroy(*copies()[0]);
    // Now that none is left, both points are filled again within about a second.
    w.world.RunFor(1.05);
    EXPECT_EQ(copies().size(), 2u);
}

TEST(TriggerAnimation, ThePlayerBringsTheCameraUpForThreeSecondsWithASlowBlend) {
    DungeonWorld w;
    w.AddPlayer({0, 0, -20});
    // The brain holds the blend time and the virtual camera its priority. The trigger changes both
    // for the look and has to set both again afterwards.
    auto& brain = w.world.Add<platform::render::CameraBrain>("Brain");
    auto& vcam = w.world.Add<platform::render::VirtualCamera>("Look");
    auto& shown = w.world.Create("Statue");
    shown.SetActive(false);
    auto& go = w.world.Create("Trigger");
    auto& box = go.AddComponent<platform::physics::BoxCollider>();
    box.SetIsTrigger(true);
    go.AddComponent<platform::physics::Rigidbody>().SetIsKinematic(true);
    auto& trigger = go.AddComponent<D::TriggerAnimation>();
    trigger.objectToShow = &shown;
    trigger.vCam = &vcam;
    trigger.triggerCollider = &box;
    w.world.Step();
    w.MovePlayer({0, 0, 0});
    w.world.RunFor(0.1);
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_EQ(vcam.Priority, 20);
    EXPECT_EQ(brain.defaultBlend.time, 2.0f);
    // Switched off on entry, so walking in again cannot start a second look.
    EXPECT_FALSE(box.IsEnabled());
    // 3.1 s after the entry the priority is down to 1 and the blend is short again.
    w.world.RunFor(3.0);
    EXPECT_EQ(vcam.Priority, 1);
    EXPECT_EQ(brain.defaultBlend.time, 0.1f);
}

TEST(ActivateAndSecretTriggers, ShowTheirObjectsOnTheFirstEntry) {
    DungeonWorld w;
    w.AddPlayer({0, 0, -20});
    // Both triggers are built at the origin, so a single move of the player enters them together.
    auto trigger = [&](const std::string& name) -> GameObject& {
        auto& go = w.world.Create(name);
        auto& box = go.AddComponent<platform::physics::BoxCollider>();
        box.SetIsTrigger(true);
        go.AddComponent<platform::physics::Rigidbody>().SetIsKinematic(true);
        return go;
    };
    auto& shown = w.world.Create("Chest");
    shown.SetActive(false);
    auto& show = trigger("Show").AddComponent<D::ActivateAnimation>();
    show.objectToAnimate = &shown;
    auto& boss = w.world.Create("SecretBoss");
    boss.SetActive(false);
    auto& key = w.world.Create("Key");
    auto& wall = w.world.Create("Wall");
    wall.SetActive(false);
    auto& panel = w.world.Create("Panel");
    panel.SetActive(false);
    auto& label = w.world.Create("Label", &panel.GetTransform());
    // The label is inactive like its parent panel, so showing the text takes both.
    // ActiveInHierarchy below fails if just one of them is switched on.
    label.SetActive(false);
    auto& text = label.AddComponent<platform::ui::Text>();
    auto& secretObject = trigger("Secret");
    auto& secret = secretObject.AddComponent<D::TriggerSecretCotnroller>();
    secret._secretBoss = &boss;
    secret._secretKey = &key;
    secret._solidCollider = &wall;
    secret._text = &text;
    w.world.Step();
    w.MovePlayer({0, 0, 0});
    w.world.RunFor(0.1);
    EXPECT_TRUE(show.isPressed);
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_TRUE(boss.ActiveSelf());
    // The key is the one object here that starts active: the secret hides it while it shows the
    // others.
    EXPECT_FALSE(key.ActiveSelf());
    EXPECT_TRUE(wall.ActiveSelf());
    EXPECT_TRUE(label.ActiveInHierarchy());
    EXPECT_EQ(text.GetText(), "I got YOU!!!");
    EXPECT_FALSE(secretObject.GetComponent<platform::physics::BoxCollider>()->IsEnabled());
    // Hidden by hand, then the player leaves and enters again. If it stays hidden, the second
    // entry did nothing.
    shown.SetActive(false);
    w.MovePlayer({0, 0, -20});
    w.world.RunFor(0.1);
    w.MovePlayer({0, 0, 0});
    w.world.RunFor(0.1);
    EXPECT_FALSE(shown.ActiveSelf());
}

TEST(BGMManager, PlaysTheFirstClipAtStartAndSwapsByIndex) {
    DungeonWorld w;
    auto& go = w.world.Create("Music");
    go.SetActive(false);
    auto& source = go.AddComponent<platform::audio::AudioSource>();
    // The source must not start by itself, or the check that it is playing would say nothing about
    // the manager.
    source.playOnAwake = false;
    auto& music = go.AddComponent<D::BGMManager>();
    // The clips last 60 s, so the first is still playing when it is swapped at 2 s.
    for (const char* name : {"calm.ogg", "boss.ogg"})
        music.bgmClips.push_back(std::make_shared<platform::engine::AudioClipAsset>(name, 60.0f));
    go.SetActive(true);
    w.world.Step();
    EXPECT_EQ(source.clip, music.bgmClips[0]);
    EXPECT_TRUE(source.IsPlaying());
    w.world.RunFor(2.0);
    music.PlayBGM(1);
    EXPECT_EQ(source.clip, music.bgmClips[1]);
    // The first clip had run for 2 s, so a time near 0 shows that the new clip starts from its
    // beginning.
    EXPECT_LT(source.Time(), 0.1f);
    // There are only indices 0 and 1; an index past the end leaves the current clip in place.
    music.PlayBGM(5);
    EXPECT_EQ(source.clip, music.bgmClips[1]);
}

}  // namespace
}  // namespace corvel::testing::dungeon
