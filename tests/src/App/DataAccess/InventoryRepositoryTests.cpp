// The equipped slots and the working ammunition, over the real local settings.

#include <gtest/gtest.h>

#include <limits>

#include "App/DataAccess/InventoryRepository.h"
#include "DataAccessWorld.h"
#include "Domain/DataAccess/IInventoryDataAccess.h"
#include "Domain/DataAccess/ILocalDataAccess.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Shared/InjectionReferences.h"

namespace corvel::testing::dataaccess {
namespace {

using Corvel::App::DataAccess::InventoryRepository;
using Corvel::Domain::DataAccess::ILocalDataAccess;
using Corvel::Shared::AmmoType;
using Refs = Corvel::Shared::InjectionReferences;
using Slots = std::vector<std::string>;

// The title's initial weapons as a table case gives them.
class InitialWeapons final : public Corvel::Domain::DataAccess::ITitleDataAccess {
public:
    // Make fills this before it builds the repository. The other answers are neutral zeros and
    // empty lists, so a test depends on the initial weapons alone.
    Slots weapons;
    int GetVersion() override { return 0; }
    int GetMinBVC() override { return 0; }
    std::vector<std::string> GetInitialWeapons() override { return weapons; }
    std::vector<std::string> GetLevelOrder() override { return {}; }
    std::vector<int> GetWindow() override { return {}; }
    int GetDamage(std::string_view) override { return 0; }
    int GetHealth(std::string_view) override { return 0; }
};

class Inventory : public ::testing::Test {
protected:
    // The local settings have to be preloaded before the defaults are set on them; the ammunition
    // tests start from these defaults.
    void SetUp() override {
        world.Await(world.Resolve<Corvel::Domain::Services::PreLoader::IPreLoaderService>(Refs::LocalConfig)
                        .PreLoadData());
        Local().SetDefaultConfig();
    }
    ILocalDataAccess& Local() { return world.Resolve<ILocalDataAccess>(); }
    // Builds a repository the way a start does: the title's list first, then the stored slots of a
    // new device, then ammunition and weapons. Slots that a test wants to find in storage have to
    // be saved before this call.
    std::unique_ptr<InventoryRepository> Make(Slots initial) {
        // From here on the list is read from title.weapons, since initial has been moved from.
        title.weapons = std::move(initial);
        // The user set-up stores the initial slots on a device that has none.
        if (Local().CheckIfNewDeviceEquipped()) Local().RestoreDataWeapon(title.weapons);
        auto inventory = std::make_unique<InventoryRepository>(
            Local(), world.Resolve<Corvel::Domain::Services::EventDispatcher::IEventDispatcherService>(),
            world.Debug(), title);
        inventory->InitAmmo();
        inventory->InitWeapons();
        return inventory;
    }

    DataAccessWorld world;
    InitialWeapons title;
};

struct SlotCase {
    const char* name;
    Slots initial;
    // Without a value nothing is saved for the row, and it starts from what the storage already
    // holds; the rows share one storage.
    std::optional<Slots> stored;
    Slots expected;
};

TEST_F(Inventory, StoredSlotsWinPositionByPositionOverTheInitialList) {
    // The result is as long as the longer list, up to six slots, and a stored slot beats the
    // initial one at its position. In the last row X and Y cover A and B, while C and D fill
    // positions 2 and 3 from the title. With eight of each, G and H fall away.
    const std::vector<SlotCase> cases{
        {"first start", {"A", "B", "C"}, Slots{"A", "B", "C"}, {"A", "B", "C"}},
        {"eight of each",
         {"A", "B", "C", "D", "E", "F", "G", "H"},
         Slots{"A", "B", "C", "D", "E", "F", "G", "H"},
         {"A", "B", "C", "D", "E", "F"}},
        {"more stored", {"A", "B"}, Slots{"X", "Y", "Z"}, {"X", "Y", "Z"}},
        {"title grew", {"A", "B", "C", "D"}, Slots{"X", "Y"}, {"X", "Y", "C", "D"}},
    };
    for (const auto& c : cases) {
        // Saved before Make, because the repository takes its slots from storage while it is being
        // set up.
        if (c.stored) Local().SaveWeapon(*c.stored);
        EXPECT_EQ(Make(c.initial)->GetEquippedUserWeapons(), c.expected) << c.name;
    }
}

TEST_F(Inventory, SettingASlotReplacesOrAppendsAndStoresOnlyAChange) {
    Local().SaveWeapon({"A", "B"});
    auto inventory = Make({"A", "B"});
    // Index 2 equals the number of slots held, so this appends; the same index one call later
    // replaces.
    inventory->SetUserWeaponsInventorySlot({2, "W"});
    EXPECT_EQ(inventory->GetEquippedUserWeapons(), (Slots{"A", "B", "W"}));
    inventory->SetUserWeaponsInventorySlot({2, "C"});
    EXPECT_EQ(inventory->GetEquippedUserWeapons(), (Slots{"A", "B", "C"}));
    inventory->SetUserWeaponsInventorySlot({5, "X"});  // beyond the end: appended as the next slot
    EXPECT_EQ(inventory->GetEquippedUserWeapons(), (Slots{"A", "B", "C", "X"}));
    // Slots run from 0 to 5, so 6 is the first index above them.
    inventory->SetUserWeaponsInventorySlot({6, "Y"});   // above the six slots: ignored
    inventory->SetUserWeaponsInventorySlot({-1, "Y"});  // below them: ignored too, not appended
    inventory->SetUserWeaponsInventorySlot({std::numeric_limits<int>::min(), "Y"});
    // The stored text has four entries and no Y, so the ignored calls neither changed nor saved
    // anything.
    EXPECT_EQ(world.Prefs().GetString("EquippedWeapon"), R"({"Slots":["A","B","C","X"]})");

    // A marker written past the repository: a save of the slots would overwrite it, so its
    // survival proves that none took place.
    world.Prefs().SetString("EquippedWeapon", "untouched");
    inventory->SetUserWeaponsInventorySlot({1, "B"});  // the same id: nothing is stored
    EXPECT_EQ(world.Prefs().GetString("EquippedWeapon"), "untouched");

    // Takes the next free position, index 4 after A, B, C and X. The save writes the whole list
    // from memory, which is why the marker is gone below.
    inventory->SetUserWeaponNewInventorySlot("Z");
    EXPECT_EQ(inventory->GetSlotFromWeaponId("Z"), 4);
    // An id that is not equipped gives -1 instead of raising.
    EXPECT_EQ(inventory->GetSlotFromWeaponId("Q"), -1);
    EXPECT_TRUE(inventory->ContainsUserWeapon("C"));
    EXPECT_EQ(world.Prefs().GetString("EquippedWeapon"), R"({"Slots":["A","B","C","X","Z"]})");

    auto copy = inventory->GetEquippedUserWeapons();
    inventory->SetUserWeaponsInventorySlot({0, "N"});
    EXPECT_EQ(copy.front(), "A");  // a copy: later changes do not reach it
}

TEST_F(Inventory, AmmunitionIsAWorkingCopyRaisedToTheDefaultsWhenSaved) {
    auto inventory = Make({"A"});
    EXPECT_EQ(inventory->GetAmmo(AmmoType::Gun), 30);
    // Sniper starts at 15, so 15 - 4 = 11.
    EXPECT_EQ(inventory->SubtractAmmo(AmmoType::Sniper, 4), 11);
    // Special starts at 20, so adding -5 gives 20 + 5 = 25.
    EXPECT_EQ(inventory->AddAmmo(AmmoType::Special, -5), 25);   // the absolute value is added
    EXPECT_EQ(inventory->SubtractAmmo(AmmoType::Gun, 33), -3);  // no lower bound
    inventory->AddAmmo(AmmoType::Rifle, 1);
    // Saving lifts each count that lies below its default: Gun from -3 to 30 and Sniper from 11 to
    // 15. Rifle with 91 and Special with 25 are above theirs and stay.
    inventory->SaveAmmo();
    EXPECT_EQ(inventory->GetAmmo(AmmoType::Gun), 30);
    EXPECT_EQ(inventory->GetAmmo(AmmoType::Sniper), 15);
    EXPECT_EQ(Local().GetAmmo(AmmoType::Rifle), 91);
    // The settings are written out by Flush, so the stored text is read only after it has
    // finished.
    world.Await(Local().Flush());
    EXPECT_EQ(world.Prefs().GetString("GunAmmo"),
              R"({"PistolAmmo":30,"RifleAmmo":91,"SniperAmmo":15,"SpecialAmmo":25})");

    inventory->AddAmmo(AmmoType::Special, 40);
    // Drops the unsaved 25 + 40 = 65 and returns to the saved 25, not to the default of 20.
    inventory->ResetAmmo();  // a level left without saving: back to the stored counts
    EXPECT_EQ(inventory->GetAmmo(AmmoType::Special), 25);
}

TEST_F(Inventory, AmmunitionSaturatesAtTheEndsOfTheIntRange) {
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    auto inventory = Make({"A"});
    // Each step starts from the count the previous one left, so the order of the table matters.
    struct Step {
        bool add;
        int amount;
        int expected;
    };
    // Gun starts at 30.
    for (const Step& step : {Step{true, lowest, highest}, Step{true, 1, highest}, Step{false, lowest, -1},
                             Step{false, highest, lowest}, Step{false, 5, lowest}, Step{true, highest, -1},
                             Step{false, lowest, lowest}}) {
        // The absolute value of the lowest int is 2147483648, one more than an int can hold.
        // Adding it to 30 stops at the highest value; subtracting it from there gives exactly -1.
        // Taking the highest value from -1 reaches the lowest without clamping, and the next 5
        // change nothing.
        const int got = step.add ? inventory->AddAmmo(AmmoType::Gun, step.amount)
                                 : inventory->SubtractAmmo(AmmoType::Gun, step.amount);
        EXPECT_EQ(got, step.expected) << (step.add ? "add " : "subtract ") << step.amount;
        // The returned number and the count held must agree after clamping too.
        EXPECT_EQ(inventory->GetAmmo(AmmoType::Gun), step.expected);
    }
    // Clamping is not silent: it leaves a message in the log.
    EXPECT_TRUE(world.Debug().Contains("out of range"));
    inventory->SaveAmmo();  // the floor still applies to a saturated count
    EXPECT_EQ(Local().GetAmmo(AmmoType::Gun), 30);
}

TEST_F(Inventory, MeleeHasNoCountAndIsIgnored) {
    auto inventory = Make({"Axe"});
    EXPECT_EQ(inventory->GetAmmo(AmmoType::Melee), 0);
    // The inner check compares the result and the outer one catches an exception, so one line
    // covers both.
    EXPECT_NO_THROW(EXPECT_EQ(inventory->AddAmmo(AmmoType::Melee, 40), 0));
    EXPECT_NO_THROW(EXPECT_EQ(inventory->SubtractAmmo(AmmoType::Melee, 1), 0));
    EXPECT_EQ(inventory->GetAmmo(AmmoType::Melee), 0);
    // An ignored call is logged together with the ammunition type it was made for.
    EXPECT_TRUE(world.Debug().Contains("AddAmmo ignored: Melee"));
    inventory->SaveAmmo();  // Melee never reaches the stored record
    EXPECT_EQ(Local().GetAmmo(AmmoType::Gun), 30);
}

}  // namespace
}  // namespace corvel::testing::dataaccess
