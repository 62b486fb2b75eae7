/*
 * Pins the equality, the text forms and the door convention of the signals that services send to
 * one another. Signals that carry data compare by their values, while BackButtonDown compares by
 * identity. The text forms are matched as whole strings, so renaming or reordering a field breaks
 * them. The tests share no state and need no order.
 */
#include <gtest/gtest.h>

#include "Domain/Services/Debug/LogInStatus.h"
#include "Domain/Services/Input/ActionButton.h"
#include "Domain/Services/Input/BackButtonDown.h"
#include "Domain/Services/Input/Swipe.h"
#include "Domain/Services/MissionSystem/ActionExecution.h"
#include "Domain/Services/MissionSystem/ChangeWeather.h"
#include "Domain/Services/MissionSystem/KillEnemy.h"
#include "Domain/Services/MissionSystem/MissionData.h"
#include "Domain/Services/MissionSystem/QuestLineComplete.h"
#include "Domain/Services/MissionSystem/SpawnByEnemyType.h"

using namespace Corvel;
using namespace Corvel::Domain::Services;

namespace corvel::testing::domain {
namespace {

using namespace MissionSystem;
using Shared::EnemyIDs;
using Shared::ObjectIDs;

TEST(SignalCatalogueTest, RecordsCompareByValueAndClassesByIdentity) {
    EXPECT_EQ(KillEnemy(EnemyIDs::Melee), KillEnemy(EnemyIDs::Melee));
    EXPECT_FALSE(KillEnemy(EnemyIDs::Melee) == KillEnemy(EnemyIDs::Ranged));
    EXPECT_EQ(QuestLineComplete(), QuestLineComplete());
    EXPECT_EQ(MissionData("Find", "the key"), MissionData("Find", "the key"));
    EXPECT_FALSE(MissionData("Find", "the key") == MissionData("Find", "the door"));
    EXPECT_EQ(Input::Swipe(Shared::TouchDirection::Up), Input::Swipe(Shared::TouchDirection::Up));

    const Input::BackButtonDown first;
    const Input::BackButtonDown second;
    // Neither object has been given any data, yet they are unequal: two presses of the button are
    // two events.
    EXPECT_FALSE(first == second);
    EXPECT_TRUE(first == first);
}

// Enumerators appear by name alone, booleans as True and False, and a signal with no fields keeps
// a single space between its braces.
TEST(SignalCatalogueTest, TextForms) {
    EXPECT_EQ(ActionExecution::OpenDoor(3).ToString(),
              "ActionExecution { ObjectType = Door, ID = 3, Val = 0 }");
    EXPECT_EQ(QuestLineComplete().ToString(), "QuestLineComplete { }");
    EXPECT_EQ(SpawnByEnemyType(EnemyIDs::AK47, 4).ToString(), "SpawnByEnemyType { ID = AK47, Amount = 4 }");
    EXPECT_EQ(ChangeWeather(Shared::WeatherType::Snow).ToString(), "ChangeWeather { weather = Snow }");
    EXPECT_EQ(MissionData("Find", "the key").ToString(),
              "MissionData { Name = Find, Description = the key }");
    EXPECT_EQ(Input::ActionButton(true).ToString(), "ActionButton { Down = True }");
    EXPECT_EQ(Debug::LogInStatus(false).ToString(), "LogInStatus { IsSuccess = False }");
}

// For a door, Val 0 means open and 1 means closed, so the status is true at zero.
TEST(SignalCatalogueTest, DoorFactoriesAndStatus) {
    EXPECT_TRUE(ActionExecution::OpenDoor(5).GetStatus());
    EXPECT_FALSE(ActionExecution::CloseDoor(5).GetStatus());
    EXPECT_EQ(ActionExecution::CloseDoor(5), ActionExecution(ObjectIDs::Door, 5, 1));
    // Val is 0 here, as for an open door, but the status is false because the object is a key.
    EXPECT_FALSE(ActionExecution(ObjectIDs::Key, 5, 0).GetStatus());

    const auto [type, id, val] = ActionExecution::OpenDoor(2);  // deconstruction in field order
    EXPECT_EQ(type, ObjectIDs::Door);
    EXPECT_EQ(id, 2);
    EXPECT_EQ(val, 0);
}

}  // namespace
}  // namespace corvel::testing::domain
