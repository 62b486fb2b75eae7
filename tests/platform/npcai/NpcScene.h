/*
 * Assembles test objects component by component and wires their events to counters and hit lists
 * that a test can read. AddFloor and MakeNpc keep the object inactive while they set it up and
 * activate it last, so its components wake with their settings in place. The handlers hold
 * references to the caller's Npc or Player, which must therefore outlive the events.
 */
#pragma once

// A floor and NPCs for the NPC tests, built in code on a TestWorld.

#include <vector>

#include "engine_testkit/TestWorld.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/npcai/NpcEvents.h"
#include "platform/npcai/NpcEventsManager.h"
#include "platform/npcai/NpcHealth.h"
#include "platform/npcai/NpcItems.h"
#include "platform/npcai/NpcMovement.h"
#include "platform/npcai/NpcSystem.h"
#include "platform/npcai/NpcTarget.h"

namespace platform::npcai::testing {

inline void AddFloor(engine::testing::TestWorld& w) {
    auto& go = w.Create("Level");
    go.SetActive(false);
    auto& surface = go.AddComponent<nav::NavMeshSurface>();
    // Centred at y = -0.5 with a height of 1, the box has its top at y = 0, where the tests place
    // their NPCs.
    surface.boxes = {nav::NavBox{{0, -0.5f, 0}, {40, 1, 40}, {1, 0, 0, 0}, 0}};
    go.SetActive(true);
}

// The pointers do not own anything: they are unset until MakeNpc fills them and are good only
// while the world keeps the object.
struct Npc {
    engine::GameObject* go;
    NpcHealth* health;
    NpcEvents* events;
    NpcSystem* system;
    NpcMovement* movement;
    NpcItems* items;
    NpcEventsManager* manager;
    nav::NavMeshAgent* agent;
    int damageEvents = 0;
    int deathEvents = 0;
    int attackEvents = 0;
};

// Counts its events; keep it where it is (the event handlers point at it).
inline void MakeNpc(engine::testing::TestWorld& w, Npc& npc, const glm::vec3& at,
                    NpcBehaviourType type = NpcBehaviourType::Aggressive) {
    auto& go = w.Create("Grunt");
    go.SetActive(false);
    go.GetTransform().SetPosition(at);
    npc.go = &go;
    npc.agent = &go.AddComponent<nav::NavMeshAgent>();
    npc.health = &go.AddComponent<NpcHealth>();
    npc.events = &go.AddComponent<NpcEvents>();
    npc.system = &go.AddComponent<NpcSystem>();
    npc.system->behaviourType = type;
    npc.movement = &go.AddComponent<NpcMovement>();
    npc.items = &go.AddComponent<NpcItems>();
    npc.manager = &go.AddComponent<NpcEventsManager>();
    npc.events->DamageEvent.Add([&npc] { ++npc.damageEvents; });
    npc.events->DeathEvent.Add([&npc] { ++npc.deathEvents; });
    npc.events->AttackEvent.Add([&npc] { ++npc.attackEvents; });
    // Values read on waking must be set before this; a later change to startingHealth, for
    // instance, leaves the current health as it is.
    go.SetActive(true);
}

// The time is game time, not wall-clock time.
struct Hit {
    int damage;
    engine::Transform* attacker;
    double time;
};

struct Player {
    NpcTarget* target;
    std::vector<Hit> hits;
};

// The handler refers to both the player and the world. Each hit is appended in the order it
// arrives.
inline void MakePlayer(engine::testing::TestWorld& w, Player& player, const glm::vec3& at) {
    auto& go = w.Create("Player");
    go.GetTransform().SetPosition(at);
    player.target = &go.AddComponent<NpcTarget>();
    player.target->HitEvent.Add([&player, &w](int damage, engine::Transform* attacker) {
        player.hits.push_back(Hit{damage, attacker, w.Loop().GameTime()});
    });
}

}  // namespace platform::npcai::testing
