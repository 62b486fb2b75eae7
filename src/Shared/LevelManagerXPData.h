#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "Shared/RecordHash.h"
#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"
#include "platform/json/RecordText.h"

namespace Corvel::Shared {

// A finished level's score breakdown, computed by the level hub and summed by the reward screen.
// An immutable record: members set by the constructor (in declared order) and not changed
// afterwards; equal when of the same type with equal members (lists and icons by identity), with
// a matching hash code; text form "LevelManagerXPData { member = value, ... }"; a copy shares its lists.
class LevelManagerXPData {
public:
    LevelManagerXPData() = default;
    LevelManagerXPData(int normalKillCount, int killCountScore, int headshotKillCount, int headshotScore,
                       int deathcount, int noDeathScore, int collectableScore, int totalCollectable,
                       int collectedCollectable, int difficultyHP)
        : normalKillCount(normalKillCount),
          killCountScore(killCountScore),
          headshotKillCount(headshotKillCount),
          headshotScore(headshotScore),
          deathcount(deathcount),
          NoDeathScore(noDeathScore),
          collectableScore(collectableScore),
          totalCollectable(totalCollectable),
          collectedCollectable(collectedCollectable),
          difficultyHP(difficultyHP) {}

    std::string ToString() const;
    std::size_t GetHashCode() const;

    int normalKillCount = 0;       // kills that were not head shots
    int killCountScore = 0;        // the score of those kills
    int headshotKillCount = 0;     // head-shot kills
    int headshotScore = 0;         // the score of the head-shot kills
    int deathcount = 0;            // how often the player died in the level
    int NoDeathScore = 0;          // the no-death score
    int collectableScore = 0;      // the collectible score
    int totalCollectable = 0;      // collectibles placed in the level
    int collectedCollectable = 0;  // collectibles the player gathered
    int difficultyHP = 0;          // the summed starting health of the defeated enemies
};

}  // namespace Corvel::Shared

template <>
constexpr auto platform::json::Describe<Corvel::Shared::LevelManagerXPData>() {
    return platform::json::Record(
               "LevelManagerXPData",
               platform::json::ReadOnlyProperty("normalKillCount",
                                                &Corvel::Shared::LevelManagerXPData::normalKillCount),
               platform::json::ReadOnlyProperty("killCountScore",
                                                &Corvel::Shared::LevelManagerXPData::killCountScore),
               platform::json::ReadOnlyProperty("headshotKillCount",
                                                &Corvel::Shared::LevelManagerXPData::headshotKillCount),
               platform::json::ReadOnlyProperty("headshotScore",
                                                &Corvel::Shared::LevelManagerXPData::headshotScore),
               platform::json::ReadOnlyProperty("deathcount",
                                                &Corvel::Shared::LevelManagerXPData::deathcount),
               platform::json::ReadOnlyProperty("NoDeathScore",
                                                &Corvel::Shared::LevelManagerXPData::NoDeathScore),
               platform::json::ReadOnlyProperty("collectableScore",
                                                &Corvel::Shared::LevelManagerXPData::collectableScore),
               platform::json::ReadOnlyProperty("totalCollectable",
                                                &Corvel::Shared::LevelManagerXPData::totalCollectable),
               platform::json::ReadOnlyProperty("collectedCollectable",
                                                &Corvel::Shared::LevelManagerXPData::collectedCollectable),
               platform::json::ReadOnlyProperty("difficultyHP",
                                                &Corvel::Shared::LevelManagerXPData::difficultyHP))
        .BuiltByConstructor();
}

namespace Corvel::Shared {

inline bool operator==(const LevelManagerXPData& a, const LevelManagerXPData& b) {
    return platform::json::MembersEqual(a, b);
}
inline std::string LevelManagerXPData::ToString() const {
    return platform::json::ToText(*this);
}
inline std::size_t LevelManagerXPData::GetHashCode() const {
    return Shared::RecordHash(*this);
}

}  // namespace Corvel::Shared
