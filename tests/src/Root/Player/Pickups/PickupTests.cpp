// Pickups: the set-up before a walk-in pickup can be taken, the tap check's facing and distance,
// and the ad-gated power-up that stays in the level until its advertisement answers.

#include <gtest/gtest.h>

#include "Root/Player/Pickups/PickableItem.h"
#include "Root/Player/Pickups/PowerUpPickup.h"
#include "common/PlayerWorld.h"
#include "platform/render/Camera.h"

namespace corvel::testing::player {
namespace {

// Runs walk-in, tap and ad-gated pickups with real colliders in a simulated world. A kinematic
// walker parked at x=20 is moved onto an item, the contact makes the item apply its payload, and
// the tests look at what was applied and whether the item still exists. The payload counts how
// often it was taken, and the two doubles log the advertisement offers and the power-ups granted.
// Items have to finish their set-up before they react, so the tests let it pass first.
class Payload final : public platform::engine::Behaviour, public IPickup {
public:
    int taken = 0;
    int* counter = nullptr;  // outlives the pickup, which is destroyed once taken
    void SetType() override {
        ++taken;
        if (counter != nullptr) ++*counter;
    }
};

class Offer final : public Corvel::Domain::UseCases::PowerUp::IPowerUpAd {
public:
    std::vector<std::string> names;
    // Kept so that the test can answer later, like a player watching the advertisement. A new
    // offer overwrites it, so an answer goes to the latest one.
    std::function<void(Corvel::Shared::RewardedAdStatus)> callback;
    void CallPowerUpPopUp(const std::string& name,
                          std::function<void(Corvel::Shared::RewardedAdStatus)> cb) override {
        names.push_back(name);
        callback = std::move(cb);
    }
};

class Activations final : public Corvel::Domain::UseCases::PowerUp::IActivatePowerUp {
public:
    std::vector<std::string> ids;
    void ActivatePowerUp(const std::string& id) override { ids.push_back(id); }
};

struct Pickups : PlayerWorld, ::testing::Test {
    platform::engine::GameObject* walker = nullptr;
    // The tag marks the walker as the player. Its body is kinematic, so it stays where a test puts
    // it and is not pushed by what it touches.
    void SetUp() override {
        walker = &w.Create("Player");
        walker->SetTag("Player");
        walker->GetTransform().SetPosition({20, 0, 0});
        walker->AddComponent<platform::physics::BoxCollider>();
        walker->AddComponent<platform::physics::Rigidbody>().SetIsKinematic(true);
    }
    // Gravity is off, so an item's height changes through its own scripted movement and not
    // through the physics. The payload is left to the test and must sit on the same object.
    platform::engine::GameObject& Item(glm::vec3 at) {
        auto& go = w.Create("Pickup");
        go.GetTransform().SetPosition(at);
        go.AddComponent<platform::physics::BoxCollider>();
        auto& body = go.AddComponent<platform::physics::Rigidbody>();
        body.SetUseGravity(false);
        return go;
    }
    // Jumps straight to the spot and then runs three frames, which gives the physics time to
    // report the contact.
    void WalkTo(glm::vec3 at) {
        walker->GetTransform().SetPosition(at);
        w.Step(3);
    }
    // Ends the contact. A second WalkTo registers as a new entry only after this.
    void WalkAway() {
        walker->GetTransform().SetPosition({20, 0, 0});
        w.Step(3);
    }
};

// Set-up is unfinished at 1.2 s, and walking in then does nothing. That early visit must not be
// remembered either: the item is taken on the second visit, exactly once.
TEST_F(Pickups, AWalkInPickupCanBeTakenAfterItsSetUpAndTheFall) {
    auto& go = Item({0, 0, 0});
    int taken = 0;
    go.AddComponent<Payload>().counter = &taken;
    auto& item = go.AddComponent<PickableItem>();
    go.GetComponent<platform::physics::Rigidbody>()->SetIsKinematic(true);
    // A checked reference that turns false when the object is destroyed; the plain reference go
    // must not be used after the pickup was taken.
    platform::engine::ObjectRef<platform::engine::GameObject> ref(&go);
    w.RunFor(1.2);
    EXPECT_FALSE(item.initDone);
    WalkTo(go.GetTransform().Position());
    EXPECT_EQ(taken, 0) << "still falling: its collider is solid";
    WalkAway();
    w.RunFor(0.3);
    EXPECT_TRUE(item.initDone);
    // Read anew because the item has moved since the first visit.
    const glm::vec3 at = go.GetTransform().Position();
    WalkTo(at);
    EXPECT_EQ(taken, 1);
    w.Step();
    EXPECT_FALSE(ref) << "allowDestroy: gone once applied";
}

// The limits are enclosed, not hit exactly: the angle limit lies between 10 and 20 degrees, the
// distance limit between 3.4 and 4.
TEST_F(Pickups, TheTapCheckNeedsTheItemLookedAtAndClose) {
    auto& cam = w.Create("Main Camera");
    cam.SetTag(platform::render::Camera::MainCameraTag);
    cam.AddComponent<platform::render::Camera>();
    auto& go = Item({0, 0, 3});
    go.AddComponent<Payload>();
    auto& item = go.AddComponent<PickableItem>();
    item.tapToPickup = true;
    item._3dText = &w.Create("Label", &go.GetTransform()).GetTransform();
    w.RunFor(1.6);
    ASSERT_TRUE(item.initDone);
    // Stops the item's own movement, which would otherwise shift it away from the positions set in
    // the loop.
    item.CancelMovement();
    struct Case {
        float degrees;
        float distance;
        bool tappable;
    } cases[] = {{10, 3, true}, {20, 3, false}, {0, 4, false}, {0, 3.4f, true}};
    for (const auto& c : cases) {
        const float r = glm::radians(c.degrees);
        // Places the item on a circle around the camera, which looks along +z. For 10 degrees at
        // distance 3 that is x=0.52, z=2.95. The last case has to turn the flag back on after two
        // refusals, so a flag that sticks would be caught.
        go.GetTransform().SetPosition({std::sin(r) * c.distance, 0, std::cos(r) * c.distance});
        w.RunFor(0.25);
        EXPECT_EQ(item.canBeTaped, c.tappable) << c.degrees << " deg at " << c.distance;
    }
}

// The grant hangs on the answer and not on the contact. A cancelled advertisement leaves the item
// in place and active, and stepping out and in again brings a second offer.
TEST_F(Pickups, AnAdGatedPowerUpStaysUntilTheAdvertisementSucceeds) {
    Offer offer;
    Activations activations;
    auto& go = Item({0, 0, 0});
    auto& power = go.AddComponent<PowerUpPickup>();
    power.Configure(activations, s.audio, offer, s.debug);
    power._renderName = "Shield";
    power._powerUpId = "12345";
    go.AddComponent<PickableItem>();
    go.GetComponent<platform::physics::Rigidbody>()->SetIsKinematic(true);
    platform::engine::ObjectRef<platform::engine::GameObject> ref(&go);
    w.RunFor(1.6);
    WalkTo(go.GetTransform().Position());
    w.Step(2);
    ASSERT_EQ(offer.names.size(), 1u);
    // An ordinary pickup is destroyed once applied, as the walk-in test shows; this one has to
    // survive the contact because the answer arrives later.
    ASSERT_TRUE(ref) << "not destroyed before the grant";
    offer.callback(Corvel::Shared::RewardedAdStatus::Cancel);
    EXPECT_TRUE(ref->ActiveSelf());
    EXPECT_TRUE(activations.ids.empty());
    WalkAway();
    WalkTo(go.GetTransform().Position());
    ASSERT_EQ(offer.names.size(), 2u) << "offered again";
    offer.callback(Corvel::Shared::RewardedAdStatus::Ok);
    EXPECT_EQ(activations.ids, std::vector<std::string>{"12345"});
    EXPECT_EQ(s.audio.Count("pickup_ammo"), 1);
    // After the grant the item is hidden but still exists, so the reference stays valid.
    ASSERT_TRUE(ref);
    EXPECT_FALSE(ref->ActiveSelf());
}

// Calls SetType directly, with no walker and no frame, so the grant must happen inside the call.
TEST_F(Pickups, WithoutTheAdvertisementAPowerUpIsGrantedAtOnce) {
    Offer offer;
    Activations activations;
    auto& go = Item({0, 0, 0});
    auto& power = go.AddComponent<PowerUpPickup>();
    power.Configure(activations, s.audio, offer, s.debug);
    power._needAdWatch = false;
    power.SetType();
    EXPECT_TRUE(offer.names.empty());
    EXPECT_EQ(activations.ids.size(), 1u);
}

}  // namespace
}  // namespace corvel::testing::player
