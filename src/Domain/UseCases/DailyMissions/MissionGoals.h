#pragma once

// Which goal each counted game event advances, shared by daily missions and achievements (goal 0
// is advanced by nothing). The level-finish and weapon-unlock names are matched exactly.

#include <string_view>

namespace Corvel::Domain::UseCases::DailyMissions {

struct MissionGoals {
    MissionGoals() = delete;
    static constexpr int EnemyKills = 1;
    static constexpr int StorePurchases = 2;
    static constexpr int Revive = 3;
    static constexpr int CubesFirst = 4;
    static constexpr int CubesSecond = 5;
    static constexpr int OpenGifts = 7;
    static constexpr int UpgradeWeapon = 10;
    static constexpr int UseSimpTickets = 13;
    static constexpr int Headshot = 14;
    static constexpr int CollectedStars = 16;

    // "normal", "hard", "insane"; 0 for any other text.
    static constexpr int LevelFinish(std::string_view difficulty) {
        if (difficulty == "insane") return 8;
        if (difficulty == "normal") return 12;
        if (difficulty == "hard") return 15;
        return 0;
    }
    // "normal", "rare", "epic", "legendary"; 0 for any other text.
    static constexpr int UnlockedWeapon(std::string_view type) {
        if (type == "epic") return 6;
        if (type == "legendary") return 9;
        if (type == "rare") return 11;
        if (type == "normal") return 17;
        return 0;
    }
};

}  // namespace Corvel::Domain::UseCases::DailyMissions
