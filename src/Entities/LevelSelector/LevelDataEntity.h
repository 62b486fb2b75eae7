/*
 * Pairs two whole numbers as one value and describes both to the JSON layer.
 */
#pragma once

#include "platform/json/Describe.h"

namespace Corvel::Entities {

// The result of a finished level handed to ILevelDataAccess::SaveCurrentLevel.
class LevelDataEntity {
public:
    int Points = 0;
    int Stars = 0;

    LevelDataEntity() = default;
    // Both parameters are int, so a swapped call compiles: (1200, 3) gives Points 1200 and Stars
    // 3. No range is checked.
    LevelDataEntity(int points, int stars) : Points(points), Stars(stars) {}
};

}  // namespace Corvel::Entities

template <>
constexpr auto platform::json::Describe<Corvel::Entities::LevelDataEntity>() {
    return platform::json::Record(
               "LevelDataEntity",
               platform::json::ReadOnlyProperty("Points", &Corvel::Entities::LevelDataEntity::Points),
               platform::json::ReadOnlyProperty("Stars", &Corvel::Entities::LevelDataEntity::Stars))
        .BuiltByConstructor();
}
