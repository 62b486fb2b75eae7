#pragma once

// A configuration asset of level times (minutes and seconds per level number). Nothing reads it
// while a level runs; scenes may.

#include <vector>

#include "platform/json/Describe.h"

namespace ZQ::Scripts::Root::Player {

struct LevelInfo {
    int levelNumber = 0;
    int minutes = 0;
    int seconds = 0;
};

struct LevelsInfo {
    static constexpr const char* AssetTypeName = "LevelsInfo";
    std::vector<LevelInfo> levels;
};

}  // namespace ZQ::Scripts::Root::Player

template <>
constexpr auto platform::json::Describe<ZQ::Scripts::Root::Player::LevelInfo>() {
    using L = ZQ::Scripts::Root::Player::LevelInfo;
    return platform::json::Record("LevelInfo", platform::json::Field("levelNumber", &L::levelNumber),
                                  platform::json::Field("minutes", &L::minutes),
                                  platform::json::Field("seconds", &L::seconds));
}

template <>
constexpr auto platform::json::Describe<ZQ::Scripts::Root::Player::LevelsInfo>() {
    return platform::json::Record(
        "LevelsInfo", platform::json::Field("levels", &ZQ::Scripts::Root::Player::LevelsInfo::levels));
}
