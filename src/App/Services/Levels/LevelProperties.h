/*
 * Defines the authored record of one level and describes it, with its nested records and its
 * enumeration, for JSON. The types hold data only: defaults apply on construction, and nothing
 * here checks ranges or ties one field to another. Each Describe specialization pairs a text key
 * with a member, so those keys, not the C++ names, are the contract with the authored data. A
 * member added to a type stays out of the JSON until its Describe lists it too.
 */
#pragma once

// One level of the level catalogue, as authored. The level repository reads the difficulty data,
// the mission object and the three mission texts (for Easy, Normal and Hard); the other fields
// (number, preview, times, reward lists) have no reader in the game.
//
// The difficulty columns are named Normal, Hard and Insane in the authored data: they stand for the
// difficulties Easy, Normal and Hard.

#include <memory>
#include <string>
#include <vector>

#include "App/Services/Levels/LevelDifficultyData.h"
#include "App/Services/MissionSystem/MissionObject.h"
#include "Shared/AmmoType.h"
#include "Shared/CurrencyName.h"
#include "Shared/IconImage.h"
#include "Shared/WeaponID.h"
#include "platform/json/Describe.h"

namespace Corvel::App::Services::Levels {

class LevelProperties {
public:
    static constexpr const char* MenuName = "Brellin/Game/Level";
    static constexpr const char* FileName = "LevelData";

    // The numbers are fixed explicitly; a value-initialized rewardType is 0, which is Currency.
    enum class rewardType : std::int32_t { Currency = 0, Weapon = 1, Ammo = 2, Other = 3 };

    // A pair of whole numbers (minutes and seconds of a time).
    struct TimePair {
        // Minutes; a pair of x = 2 and y = 30 means 150 seconds in all.
        int x = 0;
        // Seconds; nothing here carries 60 or more over into x, so 75 stays 75.
        int y = 0;
    };

    // Weapon, currency and ammo are all present in every entry, whatever type says; a reader has
    // to choose the one that goes with type.
    struct rewardDta {
        rewardType type{};
        Shared::WeaponID::ID weapon{};
        Shared::CurrencyName currency{};
        Shared::AmmoType ammo{};
        int id = 0;
        int amount = 0;
        bool OnlyFirstTime = false;
    };

    // Unlike rewardDta it holds the weapon id as text and has no currency or ammo field. No field
    // of LevelProperties uses it.
    struct ObjectInGame {
        rewardType type{};
        std::string weaponID;
        int amount = 0;
        bool OnlyFirstTime = false;
    };

    int _levelNumber = 0;
    // Null until a level is given its tuning, so a reader must test it before use. The key differs
    // from the member name in its underscore and capital letter.
    std::shared_ptr<LevelDifficultyData> levelDifficultyData;  // authored as "_LevelDifficultyData"
    // Pointer to const: the image may be shared, and it cannot be changed through this field.
    std::shared_ptr<const Shared::IconImage> _levelPreview;
    TimePair _levelTime;
    bool _reverseTime = false;
    // The column shift applies to these times as well: the Normal pair belongs to Easy, the Hard
    // pair to Normal and the Insane pair to Hard.
    TimePair _twoStartTimeNormal;
    TimePair _threeStartTimeNormal;
    TimePair _twoStartTimeHard;
    TimePair _threeStartTimeHard;
    TimePair _twoStartTimeInsane;
    TimePair _threeStartTimeInsane;
    // Starts out null, like the other shared pointers here, so a level without a mission object is
    // a possible state.
    std::shared_ptr<MissionSystem::MissionObject> _missionObject;
    std::string _missionNormal;  // the mission text shown on Easy
    std::string _missionHard;    // on Normal
    std::string _missionInsane;  // on Hard
    // The reward lists follow the same shift, so rewardsNormal belongs to Easy. An empty list is
    // the default.
    std::vector<rewardDta> rewardsNormal;
    std::vector<rewardDta> rewardsHard;
    std::vector<rewardDta> rewardsInsane;
};

}  // namespace Corvel::App::Services::Levels

template <>
constexpr auto platform::json::DescribeEnum<Corvel::App::Services::Levels::LevelProperties::rewardType>() {
    // The names carry no numbers, so their position is the only link to the values: "Ammo" is
    // third and stands for 2. Keep this order in step with the enum.
    return platform::json::Enumeration<Corvel::App::Services::Levels::LevelProperties::rewardType>(
        "Currency", "Weapon", "Ammo", "Other");
}

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Levels::LevelProperties::TimePair>() {
    using T = Corvel::App::Services::Levels::LevelProperties::TimePair;
    return platform::json::Record("TimePair", platform::json::Field("x", &T::x),
                                  platform::json::Field("y", &T::y));
}

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Levels::LevelProperties::rewardDta>() {
    using R = Corvel::App::Services::Levels::LevelProperties::rewardDta;
    // Each enum member is written through its own description, so the types of weapon, currency
    // and ammo need one as well.
    return platform::json::Record(
        "rewardDta", platform::json::Field("type", &R::type), platform::json::Field("weapon", &R::weapon),
        platform::json::Field("currency", &R::currency), platform::json::Field("ammo", &R::ammo),
        platform::json::Field("id", &R::id), platform::json::Field("amount", &R::amount),
        platform::json::Field("OnlyFirstTime", &R::OnlyFirstTime));
}

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Levels::LevelProperties::ObjectInGame>() {
    using O = Corvel::App::Services::Levels::LevelProperties::ObjectInGame;
    return platform::json::Record("ObjectInGame", platform::json::Field("type", &O::type),
                                  platform::json::Field("weaponID", &O::weaponID),
                                  platform::json::Field("amount", &O::amount),
                                  platform::json::Field("OnlyFirstTime", &O::OnlyFirstTime));
}

template <>
constexpr auto platform::json::Describe<Corvel::App::Services::Levels::LevelProperties>() {
    using L = Corvel::App::Services::Levels::LevelProperties;
    // Here the key "_LevelDifficultyData" is mapped to levelDifficultyData; making the key match
    // the member would lose the link to existing data.
    return platform::json::Record("LevelProperties", platform::json::Field("_levelNumber", &L::_levelNumber),
                                  platform::json::Field("_LevelDifficultyData", &L::levelDifficultyData),
                                  platform::json::Field("_levelPreview", &L::_levelPreview),
                                  platform::json::Field("_levelTime", &L::_levelTime),
                                  platform::json::Field("_reverseTime", &L::_reverseTime),
                                  platform::json::Field("_twoStartTimeNormal", &L::_twoStartTimeNormal),
                                  platform::json::Field("_threeStartTimeNormal", &L::_threeStartTimeNormal),
                                  platform::json::Field("_twoStartTimeHard", &L::_twoStartTimeHard),
                                  platform::json::Field("_threeStartTimeHard", &L::_threeStartTimeHard),
                                  platform::json::Field("_twoStartTimeInsane", &L::_twoStartTimeInsane),
                                  platform::json::Field("_threeStartTimeInsane", &L::_threeStartTimeInsane),
                                  platform::json::Field("_missionObject", &L::_missionObject),
                                  platform::json::Field("_missionNormal", &L::_missionNormal),
                                  platform::json::Field("_missionHard", &L::_missionHard),
                                  platform::json::Field("_missionInsane", &L::_missionInsane),
                                  platform::json::Field("rewardsNormal", &L::rewardsNormal),
                                  platform::json::Field("rewardsHard", &L::rewardsHard),
                                  platform::json::Field("rewardsInsane", &L::rewardsInsane));
}
