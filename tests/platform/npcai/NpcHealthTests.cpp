/*
 * Checks how damage changes an NPC's health, which events it raises, how the NPC answers its
 * attacker, and how weapons are equipped by name. Each test builds its own TestWorld, lays the
 * floor first, then calls the components directly. Results come from the components and from the
 * counters that MakeNpc hooks to the NPC's events.
 */
#include <gtest/gtest.h>

#include "NpcScene.h"

namespace platform::npcai::testing {
namespace {

using engine::testing::TestWorld;

TEST(NpcHealthDamage, OnlyAdjustedAmountsOfOneOrMoreHurtAndRaiseTheDamageEvent) {
    struct Case {
        int amount;
        bool critical;
        int healthAfter;
        int events;
    };
    // A critical hit counts double here: 3 takes 6 off, 100 to 94. Doubling 0 or -3 still gives
    // less than one, so health and event count stay put.
    const Case cases[] = {
        {0, false, 100, 0}, {-5, false, 100, 0}, {0, true, 100, 0},  {1, false, 99, 1},
        {30, false, 70, 1}, {3, true, 94, 1},    {-3, true, 100, 0},
    };
    for (const Case& c : cases) {
        // A fresh world for each case, so health starts at 100 and the counters at 0.
        TestWorld w;
        AddFloor(w);
        Npc npc;
        MakeNpc(w, npc, {0, 0, 0});
        npc.health->Damage(c.amount, nullptr, 400, c.critical);
        EXPECT_EQ(npc.health->CurrentHealth(), c.healthAfter) << c.amount << (c.critical ? " critical" : "");
        EXPECT_EQ(npc.damageEvents, c.events) << c.amount << (c.critical ? " critical" : "");
        EXPECT_EQ(npc.deathEvents, 0);
        // The force is recorded even when the hit does no damage.
        EXPECT_EQ(npc.health->LastRagdollForce(), 400);
    }
}

TEST(NpcHealthDamage, DiesOnceAfterTheLethalHitsDamageEventAndIgnoresLaterHits) {
    TestWorld w;
    AddFloor(w);
    Npc npc;
    MakeNpc(w, npc, {0, 0, 0});
    npc.health->startingHealth = 50;  // read at wake-up: this one already woke with 100
    EXPECT_EQ(npc.health->StartingHealth(), 50);
    std::vector<std::string> order;
    npc.events->DamageEvent.Add([&] { order.push_back("damage"); });
    npc.events->DeathEvent.Add([&] { order.push_back("death"); });
    // 60 of 100 leaves 40, so the NPC is still alive and the next 40 is the lethal hit.
    npc.health->Damage(60, nullptr, 400, false);
    EXPECT_EQ(npc.deathEvents, 0);
    npc.health->Damage(40, nullptr, 400, false);  // exactly to 0
    EXPECT_TRUE(npc.health->IsDead());
    EXPECT_EQ(npc.health->CurrentHealth(), 0);
    EXPECT_EQ(npc.deathEvents, 1);
    // Hits on a dead NPC raise neither event, so the counts stay at two and one.
    npc.health->Damage(40, nullptr, 400, false);
    npc.health->Damage(0, nullptr, 0, false);
    EXPECT_EQ(npc.deathEvents, 1);
    EXPECT_EQ(npc.damageEvents, 2);
    EXPECT_EQ(order, (std::vector<std::string>{"damage", "damage", "death"}));
    EXPECT_FALSE(npc.system->combatState);
}

TEST(NpcHealthDamage, AZeroDamageHitTurnsAnAggressiveNpcOnItsAttackerAndACowardAway) {
    TestWorld w;
    AddFloor(w);
    Player player;
    MakePlayer(w, player, {15, 0, 0});  // beyond the detection radius
    Npc brave;
    MakeNpc(w, brave, {0, 0, -5});
    brave.system->detectionRadius = 5;
    Npc coward;
    MakeNpc(w, coward, {0, 0, 5}, NpcBehaviourType::Coward);
    // A second without combat shows that the later change comes from the hit, not from detection.
    w.RunFor(1.0);
    EXPECT_FALSE(brave.system->combatState);

    engine::Transform& attacker = player.target->GetTransform();
    // The amount is 0, so no damage event follows, yet the attacker still reaches the behaviour.
    brave.health->Damage(0, &attacker, 0, false);
    coward.health->Damage(0, &attacker, 0, false);
    EXPECT_EQ(brave.damageEvents, 0);
    EXPECT_EQ(brave.system->combatTarget.Get(), &attacker);
    EXPECT_TRUE(brave.system->combatState);
    EXPECT_TRUE(coward.system->IsFleeing());
    // The target found by being hurt is kept although it is far outside the detection radius.
    w.RunFor(2.0);
    EXPECT_EQ(brave.system->combatTarget.Get(), &attacker);
    // They start about 15.8 apart (15 on x, 5 on z), so less than 14 means the NPC has closed in.
    EXPECT_LT(glm::distance(brave.go->GetTransform().Position(), attacker.Position()), 14.0f);
}

TEST(NpcItemsEquip, EquipsByTypeNameAndRefusesUnknownNames) {
    TestWorld w;
    AddFloor(w);
    Npc npc;
    MakeNpc(w, npc, {0, 0, 0});
    npc.items->weapons = {NpcWeapon{"Weapon Type 1", 7, 12.0f, 1.0f, true, 30.0f}, NpcWeapon{"Knife", 5}};
    EXPECT_EQ(npc.items->EquippedWeapon(), nullptr);
    EXPECT_TRUE(npc.items->EquipWeapon("Weapon Type 1"));
    ASSERT_NE(npc.items->EquippedWeapon(), nullptr);
    EXPECT_EQ(npc.items->EquippedWeapon()->damage, 7);
    // Asking again for the weapon already in hand succeeds too.
    EXPECT_TRUE(npc.items->EquipWeapon("Weapon Type 1"));
    // A refused name returns false, leaves the equipped weapon alone and puts the name in the log.
    EXPECT_FALSE(npc.items->EquipWeapon("Bazooka"));
    EXPECT_EQ(npc.items->EquippedWeapon()->typeName, "Weapon Type 1");
    bool warned = false;
    for (const auto& e : w.Log().Entries())
        warned = warned || e.text.find("'Bazooka'") != std::string::npos;
    EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace platform::npcai::testing
