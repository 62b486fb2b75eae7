/*
 * Defines plain structs and enums together with the compile-time descriptions that give the JSON
 * code their names, their member order and the way they are built. The structs come first, then
 * the enum name lists, then a Describe specialization for each struct, and last two operators that
 * compare through MembersEqual. That order matters, because a specialization must be declared
 * before code that would instantiate the template for its type. The strings in the descriptions
 * end up in the texts the tests expect, so renaming or moving an entry changes the output even
 * when the struct stays the same.
 */
#pragma once

// Small records shaped like the system's stored and exchanged records, for the JSON tests.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Describe.h"
#include "platform/json/RecordEquality.h"

namespace platform::json::testing {

namespace json = platform::json;

// No enumerator has an explicit value, so they run from Cube = 0 to IAP = 7. DescribeEnum below
// names them by position, so a new enumerator needs its string at the same place in that list.
enum class CurrencyName : std::int32_t {
    Cube,
    Gem,
    Energy,
    EpicShard,
    LegendaryShard,
    RareShard,
    CommonShard,
    IAP
};
// Values run from Any = 0 to SkullGang = 8, in step with the nine names in DescribeEnum.
enum class EnemyIDs : std::int32_t { Any, Melee, Ranged, Boss, Pistol, Shotgun, AK47, Grenade, SkullGang };
// Values run from Generic = 0 to Door = 12. An insertion in the middle would shift the later
// numbers and, unless the name list changes too, their names.
enum class ObjectIDs : std::int32_t {
    Generic,
    Player,
    Enemy,
    PowerUp,
    Health,
    Weapon,
    WeaponAmmo,
    Collectible,
    Throwable,
    Obstacle,
    Key,
    Banana,
    Door
};
// Has no DescribeEnum specialization below, which makes it the case of an enum without names: the
// text form of B is 1.
enum class Undescribed : std::int32_t { A, B };

// ---- preference records: built whole by their constructor, members read-only ----------------

struct FoVConfiguration {
    // A float, so ExtendedJson writes 70 as 70.0. The defaulted operator== lets the round-trip
    // helper compare the record it read with the one it wrote.
    float FoV = 0;
    bool operator==(const FoVConfiguration&) const = default;
};
struct AimConfiguration {
    // The same shape as AimHolder further down, but described as a read-only property instead of a
    // field.
    float Aim = 0;
    bool operator==(const AimConfiguration&) const = default;
};
// Four members of one type, filled by position in the tests: {30, 90, 15, 20} is pistol, rifle,
// sniper, special. Swapping two declarations would still compile and would quietly swap the
// values.
struct GunAmmo {
    std::int32_t PistolAmmo = 0;
    std::int32_t RifleAmmo = 0;
    std::int32_t SniperAmmo = 0;
    std::int32_t SpecialAmmo = 0;
    bool operator==(const GunAmmo&) const = default;
};
struct RemainingLives {
    std::int32_t Lives = 0;
    // Needs 64 bits: the tick counts in the tests are around 6.4e17, far past the 2147483647 of a
    // 32-bit integer.
    std::int64_t LastTime = 0;  // 100 ns ticks since 1 January of the year 1
    bool operator==(const RemainingLives&) const = default;
};
// The element type of LogRewards. It is described with writable properties and without
// BuiltByConstructor, unlike the record that holds it.
struct LogRewardStatus {
    std::string ID;
    std::int32_t Day = 0;
    bool operator==(const LogRewardStatus&) const = default;
};
struct LogRewards {
    // The member has the same name as its element type, so the type is written with its full
    // namespace. The short name would change its meaning inside the class, which C++ does not
    // allow.
    std::vector<platform::json::testing::LogRewardStatus> LogRewardStatus;
    bool operator==(const LogRewards&) const = default;
};
struct EquippedWeapon {
    // The optional separates no list, stored as null, from a list that is present but empty. A
    // plain vector could not hold that difference.
    std::optional<std::vector<std::string>> Slots;
    bool operator==(const EquippedWeapon&) const = default;
};
// A record whose C++ default differs from the zero value a constructor read gives.
struct StartingLives {
    // Default construction gives 3, while a constructor read of a text without Lives gives 0, so
    // the result tells which path was taken.
    std::int32_t Lives = 3;
};

// ---- per-player records -----------------------------------------------------------------------

struct LevelProgressData {
    std::int32_t LevelID = 0;
    std::int32_t Points = 0;
    std::int32_t PointsHard = 0;
    std::int32_t PointsInsane = 0;
    std::int32_t StarsLevelNormal = 0;
    std::int32_t StarsLevelHard = 0;
    std::int32_t StarsLevelInsane = 0;
    bool Locked = false;
    bool Current = false;
    bool operator==(const LevelProgressData&) const = default;
};
struct LevelProgressHolder {
    // The stored form wraps the list in an object under this name instead of being a bare array.
    std::vector<LevelProgressData> LevelProgressDatas;
    bool operator==(const LevelProgressHolder&) const = default;
};
// An ID and an amount, stored as an object in a list. Collectable in MissionSaveData holds similar
// pairs as a map, so the two stored shapes can be compared within one record.
struct Key {
    std::int32_t ID = 0;
    std::int32_t Amount = 0;
    bool operator==(const Key&) const = default;
};
struct MissionSaveData {
    std::int32_t MissionID = 0;
    std::int32_t LastMissionID = 0;
    std::vector<std::int32_t> MissionIndex;
    // std::map goes through integer keys in numeric order, 3 before 10, where string keys would
    // put 10 first. An unordered map would give the stored text no fixed order.
    std::map<std::int32_t, std::int32_t> Collectable;
    // A list of records keeps its insertion order and may repeat an ID, which the map above
    // cannot.
    std::vector<Key> Keys;
    std::vector<std::int32_t> ActiveMissionIndex;
    std::vector<std::int32_t> ActiveMissionStep;
    std::vector<std::int32_t> EnemiesKilled;
    bool operator==(const MissionSaveData&) const = default;
};
// Three integers and a flag: {12, 1, 3, false} in the tests is ID 12, one repetition, three
// completed, not finished.
struct AchievementProgressData {
    std::int32_t AchievementID = 0;
    std::int32_t CurrentRepetitions = 0;
    std::int32_t CurrentCompleted = 0;
    bool IsCompleted = false;
    bool operator==(const AchievementProgressData&) const = default;
};

// ---- title data: built empty, filled member by member ---------------------------------------

struct VersionData {
    // The zero is what remains when a text lacks the name or spells it in another case. This
    // record has no operator==, so the tests check its members one at a time.
    std::int32_t version = 0;
    std::int32_t minBVC = 0;
};
struct IAPWindow {
    // Null until a member named Window is read, so an absent list can be told from an empty one.
    std::shared_ptr<std::vector<std::int32_t>> Window;
};

// ---- catalogue ----------------------------------------------------------------------------

// Public lower-case fields, read-only capitalised properties over them, one constructor.
struct ItemAttributes {
    // The tests fill the record by position, so the declaration order is part of its use. The
    // float reload stands between the integers rarity and category, and in {35, 0.8f, 120, 0.1f,
    // 1, 2.5f, 1, ...} it takes the 2.5f. Swapping two integer members such as pricem1 and pricem2
    // would compile and mix up the prices.
    float damage = 0;
    float accuracy = 0;
    float range = 0;
    float firerate = 0;
    std::int32_t rarity = 0;
    float reload = 0;
    std::int32_t category = 0;
    std::int32_t pricew = 0;
    std::int32_t pricem1 = 0;
    std::int32_t pricem2 = 0;
    std::int32_t pricem3 = 0;
    std::int32_t display = 0;
    std::int32_t currency = 0;
};
// Has no operator==, and neither has ItemAttributes, so a comparison goes through single members
// or MembersEqual.
struct WeaponItem {
    std::string Id;
    std::string Name;
    ItemAttributes Attributes;
};
// Wraps the attributes in an object under one name. Its description gives that one member both a
// lower-case field and a capitalised property, as ItemAttributes does for its own members.
struct ItemCustomData {
    ItemAttributes attributes;
};
struct WeaponModifier {
    // A default record holds an empty list, which EngineJson writes as [] and not as null.
    std::vector<std::string> Modifiers;
};
struct WeaponState {
    std::int32_t level = 0;
    // Held by value, so a state has a modifier object at all times and its text contains one even
    // when the list is empty.
    WeaponModifier modifierID;
};

// ---- serializer rule cases ----------------------------------------------------------------

struct FieldAndProperty {
    std::int32_t Count = 0;  // a public field
    std::string Label;       // a public property
};
// One integer as a writable property. Its description has no BuiltByConstructor, in contrast to
// RemainingLives and StartingLives.
struct PlayerLives {
    std::int32_t Lives = 0;
};
struct CurrencyBalances {
    // The keys are enum values and are ordered by number, so Cube (0) comes before Gem (1)
    // whatever their names.
    std::map<CurrencyName, std::int32_t> Balances;
    std::map<std::string, std::string> Data;
};
struct Wallet {
    // The empty braces give the value 0, which is Cube. Without them a default Wallet would hold
    // an indeterminate value.
    CurrencyName Id{};
    std::int32_t Amount = 0;
};
struct Tree {
    std::int32_t Value = 0;
    // A vector of the type that is still being defined. std::vector allows this because the type
    // is complete before a member of the vector is used. A Tree member held directly would give
    // the struct no finite size.
    std::vector<Tree> Children;
};
// Covers the numeric widths: Small ends at 255, Big reaches past the largest signed 64-bit value,
// and Ticks can be negative. Large values of the last two can't pass through a double without
// losing digits.
struct Measures {
    double Distance = 0;
    std::uint8_t Small = 0;
    std::uint64_t Big = 0;
    std::int64_t Ticks = 0;
};
// Two ways to have no value: an empty optional and a null pointer. Copies of a Loadout share one
// Wallet, while each has its own Slots.
struct Loadout {
    std::optional<std::vector<std::string>> Slots;
    std::shared_ptr<Wallet> Purse;
};
// Has no operator==, so the NaN and signed zero cases call MembersEqual on it directly.
struct AimHolder {
    float Aim = 0;  // a field
};
struct InventoryHolder {
    std::map<std::string, std::int32_t> Counts;  // a field: EngineJson refuses it
};

// ---- value records and signals ------------------------------------------------------------

struct ActionExecution {
    // Value 0, Generic. The three members are given by position, so {ObjectIDs::Door, 3, 0} has ID
    // 3 and Val 0.
    ObjectIDs ObjectType{};
    std::int32_t ID = 0;
    std::int32_t Val = 0;
    bool operator==(const ActionExecution&) const = default;
};
// No members at all: two instances compare equal, and the text form is the name with empty braces.
struct QuestLineComplete {};
// Serves as a plain member of Sample, as an optional and as a list element in LevelCompletedData.
// Its defaulted operator== compares both members.
struct LevelRewardData {
    CurrencyName reward{};
    std::int32_t amount = 0;
    bool operator==(const LevelRewardData&) const = default;
};
struct RewardItem {
    std::string Id;
    std::string type;
    // The spelling with two m's is repeated in the description and in the expected text, so the
    // three have to change together.
    std::int32_t ammount = 0;
};
// Left without an operator== of its own. The free one at the end of the header compares through
// the description and makes EXPECT_EQ work.
struct KillEnemy {
    EnemyIDs ID{};
};
// Also without operator==, so LevelCompletedData can't default its own: the compiler would define
// that as deleted. MembersEqual gets past this by going into the nested description.
struct LevelManagerXPData {
    std::int32_t normalKillCount = 0;
    std::int32_t killCountScore = 0;
};
struct LevelCompletedData {
    std::string levelName;
    // Compared by pointer, so two lists with equal contents but separate allocations make their
    // records unequal. A copied record keeps the same pointer and stays equal.
    std::shared_ptr<const std::vector<LevelRewardData>> rewards;  // shared by copies
    std::optional<LevelRewardData> bonus;
    LevelManagerXPData levelManagerXPData;
};
// One member for each kind of value that the text form handles: float, bool, list, map, optional
// record, nested record and an enum without names.
struct Sample {
    float Speed = 0;
    bool Active = false;
    std::vector<std::int32_t> Ids;
    std::map<std::int32_t, std::int32_t> Counts;
    // Empty by default and printed as null. When set, the Wallet is printed in full, with its own
    // record name.
    std::optional<Wallet> Purse;
    LevelRewardData Reward;
    Undescribed Kind{};
};

}  // namespace platform::json::testing

namespace platform::json {

// The strings stand in the order of the enumerators, so the first is for 0 and the eighth for 7. A
// value outside the list, such as 99, has no name and prints as its number.
template <>
constexpr auto DescribeEnum<platform::json::testing::CurrencyName>() {
    return Enumeration<platform::json::testing::CurrencyName>(
        "Cube", "Gem", "Energy", "EpicShard", "LegendaryShard", "RareShard", "CommonShard", "IAP");
}
// Nine names for the values 0 to 8. SkullGang, used in the text tests, is the last.
template <>
constexpr auto DescribeEnum<platform::json::testing::EnemyIDs>() {
    return Enumeration<platform::json::testing::EnemyIDs>("Any", "Melee", "Ranged", "Boss", "Pistol",
                                                          "Shotgun", "AK47", "Grenade", "SkullGang");
}
// Thirteen names for the values 0 to 12. A name left out of the middle would give the later values
// the name of their neighbour.
template <>
constexpr auto DescribeEnum<platform::json::testing::ObjectIDs>() {
    return Enumeration<platform::json::testing::ObjectIDs>("Generic", "Player", "Enemy", "PowerUp", "Health",
                                                           "Weapon", "WeaponAmmo", "Collectible", "Throwable",
                                                           "Obstacle", "Key", "Banana", "Door");
}

}  // namespace platform::json

// The qualified form, from the global namespace, as record headers write it.
template <>
constexpr auto platform::json::Describe<platform::json::testing::FoVConfiguration>() {
    using platform::json::testing::FoVConfiguration;
    // BuiltByConstructor marks a record that is made whole from the values read instead of being
    // created first and then filled. That suits read-only properties, and it is why a member
    // missing from the text becomes 0.
    return Record("FoVConfiguration", ReadOnlyProperty("FoV", &FoVConfiguration::FoV)).BuiltByConstructor();
}

namespace platform::json {

template <>
constexpr auto Describe<platform::json::testing::AimConfiguration>() {
    using platform::json::testing::AimConfiguration;
    // The string is the name in the JSON text and the pointer says which member it stands for.
    // Nothing ties the two together, so a wrong pair of the same type would still compile.
    return Record("AimConfiguration", ReadOnlyProperty("Aim", &AimConfiguration::Aim)).BuiltByConstructor();
}
template <>
constexpr auto Describe<platform::json::testing::GunAmmo>() {
    using platform::json::testing::GunAmmo;
    // The written order of the four counts comes from this list. Names are given as they are
    // written; ExtendedJson also accepts them in another case when reading.
    return Record("GunAmmo", ReadOnlyProperty("PistolAmmo", &GunAmmo::PistolAmmo),
                  ReadOnlyProperty("RifleAmmo", &GunAmmo::RifleAmmo),
                  ReadOnlyProperty("SniperAmmo", &GunAmmo::SniperAmmo),
                  ReadOnlyProperty("SpecialAmmo", &GunAmmo::SpecialAmmo))
        .BuiltByConstructor();
}
template <>
constexpr auto Describe<platform::json::testing::RemainingLives>() {
    using platform::json::testing::RemainingLives;
    // Lives and LastTime differ in width. The member pointers carry the types, so no type has to
    // be repeated here.
    return Record("RemainingLives", ReadOnlyProperty("Lives", &RemainingLives::Lives),
                  ReadOnlyProperty("LastTime", &RemainingLives::LastTime))
        .BuiltByConstructor();
}
template <>
constexpr auto Describe<platform::json::testing::LogRewardStatus>() {
    using platform::json::testing::LogRewardStatus;
    // Writable properties without BuiltByConstructor: an entry is created empty and its members
    // are then set from the text.
    return Record("LogRewardStatus", Property("ID", &LogRewardStatus::ID),
                  Property("Day", &LogRewardStatus::Day));
}
template <>
constexpr auto Describe<platform::json::testing::LogRewards>() {
    using platform::json::testing::LogRewards;
    // The string names the member, not the element type that shares its name. The elements use the
    // description above.
    return Record("LogRewards", ReadOnlyProperty("LogRewardStatus", &LogRewards::LogRewardStatus))
        .BuiltByConstructor();
}
template <>
constexpr auto Describe<platform::json::testing::EquippedWeapon>() {
    using platform::json::testing::EquippedWeapon;
    // Slots is an optional, and its null has to be written as a member with the value null rather
    // than left out.
    return Record("EquippedWeapon", ReadOnlyProperty("Slots", &EquippedWeapon::Slots)).BuiltByConstructor();
}
template <>
constexpr auto Describe<platform::json::testing::StartingLives>() {
    using platform::json::testing::StartingLives;
    // A field, yet still BuiltByConstructor. The way a record is built is chosen apart from the
    // kind of its members.
    return Record("StartingLives", Field("Lives", &StartingLives::Lives)).BuiltByConstructor();
}
template <>
constexpr auto Describe<platform::json::testing::LevelProgressData>() {
    using platform::json::testing::LevelProgressData;
    // The list must keep the stored order, with the three Points members before the three Stars
    // members and the two flags last.
    return Record("LevelProgressData", ReadOnlyProperty("LevelID", &LevelProgressData::LevelID),
                  ReadOnlyProperty("Points", &LevelProgressData::Points),
                  ReadOnlyProperty("PointsHard", &LevelProgressData::PointsHard),
                  ReadOnlyProperty("PointsInsane", &LevelProgressData::PointsInsane),
                  ReadOnlyProperty("StarsLevelNormal", &LevelProgressData::StarsLevelNormal),
                  ReadOnlyProperty("StarsLevelHard", &LevelProgressData::StarsLevelHard),
                  ReadOnlyProperty("StarsLevelInsane", &LevelProgressData::StarsLevelInsane),
                  ReadOnlyProperty("Locked", &LevelProgressData::Locked),
                  ReadOnlyProperty("Current", &LevelProgressData::Current))
        .BuiltByConstructor();
}
template <>
constexpr auto Describe<platform::json::testing::LevelProgressHolder>() {
    using platform::json::testing::LevelProgressHolder;
    // A single entry. The elements are written through the description of LevelProgressData.
    return Record("LevelProgressHolder",
                  ReadOnlyProperty("LevelProgressDatas", &LevelProgressHolder::LevelProgressDatas))
        .BuiltByConstructor();
}
template <>
constexpr auto Describe<platform::json::testing::Key>() {
    using platform::json::testing::Key;
    // The using declaration picks the struct Key. The enumerator ObjectIDs::Key is scoped, so the
    // two names don't collide.
    return Record("Key", Property("ID", &Key::ID), Property("Amount", &Key::Amount));
}
template <>
constexpr auto Describe<platform::json::testing::MissionSaveData>() {
    using platform::json::testing::MissionSaveData;
    // The properties are writable and the record is still BuiltByConstructor, so the two settings
    // are independent. Text members missing from a partial save, such as LastMissionID, don't stop
    // the read.
    return Record("MissionSaveData", Property("MissionID", &MissionSaveData::MissionID),
                  Property("LastMissionID", &MissionSaveData::LastMissionID),
                  Property("MissionIndex", &MissionSaveData::MissionIndex),
                  Property("Collectable", &MissionSaveData::Collectable),
                  Property("Keys", &MissionSaveData::Keys),
                  Property("ActiveMissionIndex", &MissionSaveData::ActiveMissionIndex),
                  Property("ActiveMissionStep", &MissionSaveData::ActiveMissionStep),
                  Property("EnemiesKilled", &MissionSaveData::EnemiesKilled))
        .BuiltByConstructor();
}
template <>
constexpr auto Describe<platform::json::testing::AchievementProgressData>() {
    using platform::json::testing::AchievementProgressData;
    // Starts with the ID and ends with the flag, as the stored text does.
    return Record("AchievementProgressData",
                  ReadOnlyProperty("AchievementID", &AchievementProgressData::AchievementID),
                  ReadOnlyProperty("CurrentRepetitions", &AchievementProgressData::CurrentRepetitions),
                  ReadOnlyProperty("CurrentCompleted", &AchievementProgressData::CurrentCompleted),
                  ReadOnlyProperty("IsCompleted", &AchievementProgressData::IsCompleted))
        .BuiltByConstructor();
}
template <>
constexpr auto Describe<platform::json::testing::VersionData>() {
    using platform::json::testing::VersionData;
    // The names are in lower case and mixed case as the texts have them. RuntimeJson compares them
    // exactly, so Version does not fill version.
    return Record("VersionData", Property("version", &VersionData::version),
                  Property("minBVC", &VersionData::minBVC));
}
template <>
constexpr auto Describe<platform::json::testing::IAPWindow>() {
    using platform::json::testing::IAPWindow;
    // Built empty and then filled, so Window keeps its null pointer unless the text has a member
    // with exactly this name.
    return Record("IAPWindow", Property("Window", &IAPWindow::Window));
}
template <>
constexpr auto Describe<platform::json::testing::ItemAttributes>() {
    using platform::json::testing::ItemAttributes;
    // Thirteen fields followed by thirteen read-only properties over the same members. EngineJson
    // writes the first group and RuntimeJson the second, so one struct serves both forms: damage
    // 35 becomes "damage":35.0 in one and "Damage":35 in the other. A new member needs an entry in
    // both groups, at the place where its text should appear.
    return Record("ItemAttributes", Field("damage", &ItemAttributes::damage),
                  Field("accuracy", &ItemAttributes::accuracy), Field("range", &ItemAttributes::range),
                  Field("firerate", &ItemAttributes::firerate), Field("rarity", &ItemAttributes::rarity),
                  Field("reload", &ItemAttributes::reload), Field("category", &ItemAttributes::category),
                  Field("pricew", &ItemAttributes::pricew), Field("pricem1", &ItemAttributes::pricem1),
                  Field("pricem2", &ItemAttributes::pricem2), Field("pricem3", &ItemAttributes::pricem3),
                  Field("display", &ItemAttributes::display), Field("currency", &ItemAttributes::currency),
                  ReadOnlyProperty("Damage", &ItemAttributes::damage),
                  ReadOnlyProperty("Accuracy", &ItemAttributes::accuracy),
                  ReadOnlyProperty("Range", &ItemAttributes::range),
                  ReadOnlyProperty("Firerate", &ItemAttributes::firerate),
                  ReadOnlyProperty("Rarity", &ItemAttributes::rarity),
                  ReadOnlyProperty("Reload", &ItemAttributes::reload),
                  ReadOnlyProperty("Category", &ItemAttributes::category),
                  ReadOnlyProperty("Pricew", &ItemAttributes::pricew),
                  ReadOnlyProperty("Pricem1", &ItemAttributes::pricem1),
                  ReadOnlyProperty("Pricem2", &ItemAttributes::pricem2),
                  ReadOnlyProperty("Pricem3", &ItemAttributes::pricem3),
                  ReadOnlyProperty("Display", &ItemAttributes::display),
                  ReadOnlyProperty("Currency", &ItemAttributes::currency))
        .BuiltByConstructor();
}
template <>
constexpr auto Describe<platform::json::testing::WeaponItem>() {
    using platform::json::testing::WeaponItem;
    // Attributes is written as a nested object, whose capitalised names come from the property
    // half of the description above.
    return Record("WeaponItem", ReadOnlyProperty("Id", &WeaponItem::Id),
                  ReadOnlyProperty("Name", &WeaponItem::Name),
                  ReadOnlyProperty("Attributes", &WeaponItem::Attributes))
        .BuiltByConstructor();
}
template <>
constexpr auto Describe<platform::json::testing::ItemCustomData>() {
    using platform::json::testing::ItemCustomData;
    // One member under two names. EngineJson writes the lower-case field, so the value appears
    // once in its text and not twice.
    return Record("ItemCustomData", Field("attributes", &ItemCustomData::attributes),
                  ReadOnlyProperty("Attributes", &ItemCustomData::attributes));
}
template <>
constexpr auto Describe<platform::json::testing::WeaponModifier>() {
    using platform::json::testing::WeaponModifier;
    // A field and not a property, because EngineJson, which writes this record in the tests,
    // leaves properties out.
    return Record("WeaponModifier", Field("Modifiers", &WeaponModifier::Modifiers));
}
template <>
constexpr auto Describe<platform::json::testing::WeaponState>() {
    using platform::json::testing::WeaponState;
    // Both entries are fields for EngineJson. The nested record brings its own description, which
    // gives {"level":1,"modifierID":{"Modifiers":[]}}.
    return Record("WeaponState", Field("level", &WeaponState::level),
                  Field("modifierID", &WeaponState::modifierID));
}
template <>
constexpr auto Describe<platform::json::testing::FieldAndProperty>() {
    using platform::json::testing::FieldAndProperty;
    // One field and one property in the same record, so a serializer that treats the two kinds
    // differently shows it here.
    return Record("FieldAndProperty", Field("Count", &FieldAndProperty::Count),
                  Property("Label", &FieldAndProperty::Label));
}
template <>
constexpr auto Describe<platform::json::testing::PlayerLives>() {
    // The full name stands in for a using declaration, as there is one pointer to write.
    return Record("PlayerLives", Property("Lives", &platform::json::testing::PlayerLives::Lives));
}
template <>
constexpr auto Describe<platform::json::testing::CurrencyBalances>() {
    using platform::json::testing::CurrencyBalances;
    // Two maps, one with enum keys and one with string keys. The enum keys have names, from the
    // CurrencyName list.
    return Record("CurrencyBalances", Property("Balances", &CurrencyBalances::Balances),
                  Property("Data", &CurrencyBalances::Data));
}
template <>
constexpr auto Describe<platform::json::testing::Wallet>() {
    using platform::json::testing::Wallet;
    // Fields in the order that the text form shows them, as in Wallet { Id = 99, Amount = 4 }.
    return Record("Wallet", Field("Id", &Wallet::Id), Field("Amount", &Wallet::Amount));
}
template <>
constexpr auto Describe<platform::json::testing::Tree>() {
    using platform::json::testing::Tree;
    // Children leads back to this same description, so code that walks a Tree recurses as deep as
    // the data does and ends at an empty list.
    return Record("Tree", Field("Value", &Tree::Value), Field("Children", &Tree::Children));
}
template <>
constexpr auto Describe<platform::json::testing::Measures>() {
    using platform::json::testing::Measures;
    // Each field keeps the type of its own member, so the range of Small differs from that of Big
    // although both are described alike.
    return Record("Measures", Field("Distance", &Measures::Distance), Field("Small", &Measures::Small),
                  Field("Big", &Measures::Big), Field("Ticks", &Measures::Ticks));
}
template <>
constexpr auto Describe<platform::json::testing::Loadout>() {
    // The entries look alike, but Slots is an optional list and Purse a shared pointer to a record
    // with a description of its own.
    return Record("Loadout", Field("Slots", &platform::json::testing::Loadout::Slots),
                  Field("Purse", &platform::json::testing::Loadout::Purse));
}
template <>
constexpr auto Describe<platform::json::testing::AimHolder>() {
    // The field counterpart of AimConfiguration: same name and type, but not read-only and not
    // BuiltByConstructor.
    return Record("AimHolder", Field("Aim", &platform::json::testing::AimHolder::Aim));
}
template <>
constexpr auto Describe<platform::json::testing::InventoryHolder>() {
    // Describing a map as a field is allowed here. Whether it can be stored is decided by the
    // serializer that gets the record.
    return Record("InventoryHolder", Field("Counts", &platform::json::testing::InventoryHolder::Counts));
}
template <>
constexpr auto Describe<platform::json::testing::ActionExecution>() {
    using platform::json::testing::ActionExecution;
    // The described name ObjectType is what the text form prints, followed by the name of the enum
    // value and not its number.
    return Record("ActionExecution", ReadOnlyProperty("ObjectType", &ActionExecution::ObjectType),
                  ReadOnlyProperty("ID", &ActionExecution::ID),
                  ReadOnlyProperty("Val", &ActionExecution::Val))
        .BuiltByConstructor();
}
template <>
constexpr auto Describe<platform::json::testing::QuestLineComplete>() {
    // With no member pointers there is nothing to deduce the record type from, so it is given as
    // an explicit template argument.
    return Record<platform::json::testing::QuestLineComplete>("QuestLineComplete");
}
template <>
constexpr auto Describe<platform::json::testing::LevelRewardData>() {
    using platform::json::testing::LevelRewardData;
    // Lower-case names, printed as they stand here: LevelRewardData { reward = Cube, amount = 120
    // }.
    return Record("LevelRewardData", ReadOnlyProperty("reward", &LevelRewardData::reward),
                  ReadOnlyProperty("amount", &LevelRewardData::amount))
        .BuiltByConstructor();
}
template <>
constexpr auto Describe<platform::json::testing::RewardItem>() {
    using platform::json::testing::RewardItem;
    // Capitals and spelling differ from member to member and are printed unchanged: Id, type,
    // ammount.
    return Record("RewardItem", Property("Id", &RewardItem::Id), Property("type", &RewardItem::type),
                  Property("ammount", &RewardItem::ammount));
}
template <>
constexpr auto Describe<platform::json::testing::KillEnemy>() {
    // This single entry also decides equality, since the operator== for KillEnemy compares what is
    // described here. An undescribed member would be ignored by it.
    return Record("KillEnemy", ReadOnlyProperty("ID", &platform::json::testing::KillEnemy::ID))
        .BuiltByConstructor();
}
template <>
constexpr auto Describe<platform::json::testing::LevelManagerXPData>() {
    using platform::json::testing::LevelManagerXPData;
    // Also used by the comparison of LevelCompletedData: killCountScore 400 against 401 makes the
    // outer records unequal.
    return Record("LevelManagerXPData",
                  ReadOnlyProperty("normalKillCount", &LevelManagerXPData::normalKillCount),
                  ReadOnlyProperty("killCountScore", &LevelManagerXPData::killCountScore))
        .BuiltByConstructor();
}
template <>
constexpr auto Describe<platform::json::testing::LevelCompletedData>() {
    using platform::json::testing::LevelCompletedData;
    // Four kinds of member with their own rules of equality: a string by value, a shared list by
    // identity, an optional by presence and value, and a nested record through its description.
    return Record("LevelCompletedData", ReadOnlyProperty("levelName", &LevelCompletedData::levelName),
                  ReadOnlyProperty("rewards", &LevelCompletedData::rewards),
                  ReadOnlyProperty("bonus", &LevelCompletedData::bonus),
                  ReadOnlyProperty("levelManagerXPData", &LevelCompletedData::levelManagerXPData))
        .BuiltByConstructor();
}
template <>
constexpr auto Describe<platform::json::testing::Sample>() {
    using platform::json::testing::Sample;
    // The order here is the order of the printed text, from Speed to Kind. Undescribed needs no
    // entry of its own for Kind to be usable.
    return Record("Sample", Property("Speed", &Sample::Speed), Property("Active", &Sample::Active),
                  Property("Ids", &Sample::Ids), Property("Counts", &Sample::Counts),
                  Property("Purse", &Sample::Purse), Property("Reward", &Sample::Reward),
                  Property("Kind", &Sample::Kind));
}

}  // namespace platform::json

namespace platform::json::testing {

// Value records without a defaulted operator==: equality from the description.
inline bool operator==(const KillEnemy& a, const KillEnemy& b) {
    // Stands in the namespace of the record, where argument-dependent lookup finds it from
    // GoogleTest's templates. In C++20 the compiler derives != from it, which EXPECT_NE uses.
    return json::MembersEqual(a, b);
}
inline bool operator==(const LevelCompletedData& a, const LevelCompletedData& b) {
    // Placed after the descriptions, because the call instantiates the comparison for this record
    // and the nested ones. A member added to the struct takes part only once it is described.
    return json::MembersEqual(a, b);
}

}  // namespace platform::json::testing
