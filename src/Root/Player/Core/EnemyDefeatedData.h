#pragma once

// One defeated enemy driven by the NPC package, handed to the level hub at its death and read for
// the kill and head-shot scores.

#include "platform/engine/FieldsForward.h"

namespace ZQ::Scripts::Root::Player {

struct EnemyDefeatedData {
    bool headshot = false;  // at least one hit on the enemy was a head shot (never turns back off)
    int initHealth = 0;     // the enemy's starting health, as the package reports it at the death
};

}  // namespace ZQ::Scripts::Root::Player

// Read and written as a record of its members where a component field holds one.
namespace platform::engine {

template <>
struct FieldCodec<ZQ::Scripts::Root::Player::EnemyDefeatedData> {
    static void Describe(RecordFields<ZQ::Scripts::Root::Player::EnemyDefeatedData>& f);
};

}  // namespace platform::engine
