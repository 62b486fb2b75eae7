// The player's health: the level multiplier and the power-up reduction, the fatal hit that opens the
// revive offer instead, the revive road through the engine message, and death zones.

#include <gtest/gtest.h>

#include "Root/Player/Character/PlayerDamageHelper.h"
#include "Root/Player/Character/PlayerDeathZone.h"
#include "Root/Player/Character/PlayerHealth.h"
#include "Root/Player/Level/LevelManager.h"
#include "common/LevelDataDouble.h"
#include "common/PlayerFixtures.h"
#include "engine_testkit/TestWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"

namespace corvel::testing::player {
namespace {

// Runs a real PlayerHealth in a test world with 0.02 s frames and doubles for the level data and
// the services around it. Tests set the doubles' numbers, deliver damage by a direct call or an
// engine message, and read the outcome from the health value, the recorded events and the number
// of revive offers. A real LevelManager is set up first, because the damage multiplier reaches the
// player through its level data and a revive raises its death count. The death zone tests extend
// this fixture; the damage flash test uses a world of its own.
struct Health : ::testing::Test {
    platform::engine::testing::TestWorld w{{.dt = 0.02f}};
    Services s;
    LevelDataDouble levels;
    LevelManager* level = nullptr;
    PlayerHealth* health = nullptr;
    std::vector<int> shown;

    void SetUp() override {
        level = &w.Add<LevelManager>("Level");
        level->Configure(s.audio, levels, s.debug, s.bus, s.inventory, s.rewardScreen);
        auto& player = w.Create("Player");
        player.SetTag("Player");
        // The player stays inactive until the component is configured and the listener attached.
        // Activation raises the first health event, so a listener attached later would miss it and
        // shown would stay empty.
        player.SetActive(false);
        health = &player.AddComponent<PlayerHealth>();
        health->Configure(s.audio, s.debug, s.powerUps, s.saveMe);
        health->PlayerHealthChangeEvent.Add([this](int h) { shown.push_back(h); });
        player.SetActive(true);
    }
};

TEST_F(Health, EnablingShowsTheStartingHealth) {
    EXPECT_EQ(shown, std::vector<int>{100});
}

TEST_F(Health, HitsScaleByTheLevelAndReduceByThePowerUps) {
    struct Case {
        int start;
        float multiplier;
        float reduction;
        int damage;
        int after;
        bool offer;
    } cases[] = {
        {100, 1.25f, 1.0f, 30, 62, false},   // 37.5 rounds up to 38
        {100, 1.0f, 0.5f, 37, 82, false},    // 18.5 rounds down to 18
        {30, 1.0f, 1.0f, 30, 30, true},      // exactly empty is fatal: the health stays
        {30, 1.0f, 0.0f, 40, 30, true},      // a shield does not stop a fatal hit
        {30, 1.0f, 0.0f, 20, 30, false},     // under a shield a survivable hit takes nothing
        {100, 1.5f, 1.0f, -20, 130, false},  // a negative hit heals, up to the maximum
    };
    // One component serves all rows, so each pass sets health, multiplier and reduction afresh.
    // The fatal check compares the scaled hit, before the reduction, with the health: 40 x 1.0
    // against 30 opens the offer even though the reduction is 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " - " << c.damage << " x " << c.multiplier);
        health->health = c.start;
        levels.damageModifier = c.multiplier;
        s.powerUps.reduction = c.reduction;
        // The double's count keeps growing from row to row, so only the difference belongs to this
        // hit.
        const int offersBefore = s.saveMe.shown;
        health->GetDamage(c.damage, false, glm::vec3(0.0f));
        EXPECT_EQ(health->health, c.after);
        EXPECT_EQ(s.saveMe.shown - offersBefore, c.offer ? 1 : 0);
    }
    EXPECT_EQ(s.audio.Count("PlayerDead"), 2);
}

TEST_F(Health, TheReviveGivesAHundredCountsADeathAndShieldsForFiveSecondsOfRealTime) {
    health->health = 10;
    health->GetDamage(50, nullptr);
    EXPECT_EQ(s.saveMe.shown, 1);
    std::vector<std::pair<bool, int>> invincible;
    // Attached after the fatal hit, so the list holds only what the revive raises: the start of
    // the shield, then its end.
    health->PlayerInvinsibleEvent.Add([&](bool on, int h) { invincible.emplace_back(on, h); });
    w.Loop().SetTimeScale(0);  // the revive offer stops game time
    health->GetGameObject().SendMessage("RestorePlayer");
    w.Loop().SetTimeScale(1);
    EXPECT_EQ(health->health, 100) << "100, not maxHealth";
    EXPECT_EQ(level->playerDeathCount, 1);
    health->GetDamage(30, nullptr);
    // This message names an attacker, so it is the shield that stops it and not the rule that
    // drops messages without one.
    health->GetDamageMessage({30, &level->GetTransform()});
    EXPECT_EQ(health->health, 100) << "hits are ignored while invincible";
    // 4.9 s and then 0.2 s more put the two checks on either side of the 5 s mark.
    w.RunFor(4.9);
    EXPECT_EQ(invincible.size(), 1u);
    w.RunFor(0.2);
    ASSERT_EQ(invincible.size(), 2u);
    EXPECT_EQ(invincible[1], (std::pair<bool, int>{false, 100}));
    health->GetDamage(30, nullptr);
    EXPECT_EQ(health->health, 70);
}

TEST_F(Health, ADamageMessageWithoutAnAttackerIsIgnored) {
    health->GetGameObject().SendMessage("GetDamageMessage", DamageInfo{30, nullptr});
    EXPECT_EQ(health->health, 100);
    health->GetGameObject().SendMessage("GetDamageMessage", DamageInfo{30, &level->GetTransform()});
    EXPECT_EQ(health->health, 70);
}

TEST_F(Health, AHealthPickupStopsAtTheMaximum) {
    health->health = 190;
    // 190 + 25 would give 215; the result is cut to the maximum of 200.
    health->AddHealth(25);
    EXPECT_EQ(health->health, 200);
}

TEST(DamageFlash, FlashesToTheHitColourAndBackAndIgnoresASecondRequest) {
    platform::engine::testing::TestWorld w({.dt = 0.01f});
    auto& go = w.Create("DamageIndicator");
    auto& image = go.AddComponent<platform::ui::Image>();
    auto& flash = go.AddComponent<PlayerDamageHelper>();
    flash.damageIndicator = &image;
    // Alpha runs from 0 at rest to 1 at the hit colour, so it alone tells how far the flash has
    // come.
    flash.colors = {glm::vec4(1, 1, 1, 0), glm::vec4(1, 0, 0, 1)};
    image.color = flash.colors[0];
    flash.SetDamageIndicator();
    w.RunFor(0.05);
    // This request lands in mid-flash and must not lengthen it: at 0.05 + 0.06 + 0.1 = 0.21 s the
    // colour is back at rest and isActive is cleared.
    flash.SetDamageIndicator();
    EXPECT_GT(image.color.a, 0.3f);
    EXPECT_LT(image.color.a, 1.0f) << "on its way to the hit colour";
    w.RunFor(0.06);
    EXPECT_GT(image.color.a, 0.0f);
    EXPECT_LT(image.color.a, 1.0f) << "on its way back";
    w.RunFor(0.1);
    EXPECT_EQ(image.color, flash.colors[0]);
    EXPECT_FALSE(flash.isActive);
    w.RunFor(0.2);
    EXPECT_EQ(image.color, flash.colors[0]) << "the second request was ignored";
}

struct DeathZones : Health {
    PlayerDeathZone* zone = nullptr;
    void Zone(bool justRespawn) {
        auto& player = health->GetGameObject();
        player.GetTransform().SetPosition({0, 1, 0});
        player.AddComponent<platform::physics::BoxCollider>();
        // Gravity does not move a kinematic body, so the player's height changes only when the
        // test or the zone sets it.
        player.AddComponent<platform::physics::Rigidbody>().SetIsKinematic(true);
        auto& z = w.Create("Pit");
        z.GetTransform().SetPosition({0, -20, 0});
        auto& box = z.AddComponent<platform::physics::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize({10, 2, 10});
        zone = &z.AddComponent<PlayerDeathZone>();
        zone->Configure(s.debug);
        zone->justRespawn = justRespawn;
        w.Step(2);
    }
    void Fall() {
        // The fall is a jump straight to the centre of the pit's trigger, which reaches from y -21
        // to y -19.
        health->GetTransform().SetPosition({0, -20, 0});
        w.Step(2);
    }
};

TEST_F(DeathZones, AFallIsMovedBackAndThenOfferedTheReviveEvenWhileInvincible) {
    Zone(false);
    health->isInvincible = true;
    Fall();
    w.RunFor(0.3);
    EXPECT_NEAR(health->GetTransform().Position().y, 1.0f, 0.01f);
    EXPECT_EQ(s.saveMe.shown, 1);
    EXPECT_EQ(health->health, 100);
}

TEST_F(DeathZones, AJustRespawnZoneMovesBackWithoutOfferAndSleepsForTwoSeconds) {
    Zone(true);
    Fall();
    w.RunFor(0.3);
    EXPECT_NEAR(health->GetTransform().Position().y, 1.0f, 0.01f);
    // The second entry comes about 0.3 s after the first, while the zone still sleeps, so the
    // player stays down at -20.
    Fall();
    w.RunFor(0.3);
    EXPECT_LT(health->GetTransform().Position().y, -10.0f) << "the zone is off for 2 s after each entry";
    EXPECT_EQ(s.saveMe.shown, 0);
    // The player is taken out by hand so that the next Fall is a new entry. By then more than 2 s
    // have passed since both earlier entries, and the zone answers again.
    health->GetTransform().SetPosition({0, 1, 0});
    w.RunFor(2.0);
    Fall();
    w.RunFor(0.3);
    EXPECT_NEAR(health->GetTransform().Position().y, 1.0f, 0.01f);
}

}  // namespace
}  // namespace corvel::testing::player
