// The power-up rules: stacking by activation order and priority, self-stacking powers, presence
// flags, countdowns on scaled frame time, and the reset at the end of a level scene.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "App/Services/Debug/DebugService.h"
#include "App/Services/Host/LoopHost.h"
#include "Domain/UseCases/PowerUp/PowerUpUseCase.h"
#include "Domain/UseCases/PowerUp/PowerUpsLevelTicker.h"
#include "Shared/Exceptions.h"
#include "SystemUtilities/StringHash.h"
#include "platform/di/Container.h"
#include "platform/loop/MainLoop.h"

using namespace Corvel;
using namespace Corvel::Domain;
using namespace Corvel::Domain::UseCases::PowerUp;

namespace corvel::testing::progression {
namespace {

using Entities::PowerUp::PowerUpEntity;
using SystemUtilities::StringHash;

// Activation takes a name while IsActive, StackCount and SecondsLeft take an id, so the tests
// convert with the same hash as the catalogue.
int Key(const std::string& name) {
    return StringHash::Compute(name);
}

// The catalogue as the repository hands it out: entities keyed by the hash of their names.
class Catalogue final : public DataAccess::IPowerUpDataAccess {
public:
    // Entity builds with id 0, and the real id is set here. Adding a name a second time replaces
    // its entity.
    void Add(const std::string& name, PowerUpEntity entity) {
        entity.Id = Key(name);
        _entities.insert_or_assign(entity.Id, std::move(entity));
    }
    // The map is sorted by hash, so the list comes out in neither definition nor activation order.
    std::vector<PowerUpEntity> GetAllPowerUps() const override {
        std::vector<PowerUpEntity> all;
        for (const auto& [id, entity] : _entities)
            all.push_back(entity);
        return all;
    }
    const PowerUpEntity& GetPowerUpById(int id) const override {
        const auto found = _entities.find(id);
        if (found == _entities.end()) throw Shared::KeyNotFoundException(std::to_string(id));
        // Counted only after the entity is found, so a lookup that throws does not change the
        // number.
        ++lookups;
        return found->second;
    }
    // Mutable because the lookup is const. The caching test reads it to see whether a value was
    // combined anew.
    mutable int lookups = 0;

private:
    std::map<int, PowerUpEntity> _entities;
};

// Tests fill this by position, so a field added in the middle would shift the meaning of the
// values after it. {"Rage", true, true, 0, 2.0f} is stackable, self-stacking, priority 0, damage
// 2.
struct PowerUpDef {
    std::string name;
    bool isStackable = false;
    bool isStackableSelf = false;
    int priority = 0;
    float damage = 0;     // 0: no "Damage" entry
    float reduction = 0;  // 0: no "DamageReduction" entry
    bool shield = false;
    bool oneHitKO = false;
    bool isPermanent = false;
    float duration = 10;
};

PowerUpEntity Entity(const PowerUpDef& d) {
    // The constructor's order differs from PowerUpDef's: permanent and duration come first, and
    // priority stands between the two stacking flags.
    PowerUpEntity e(0, d.isPermanent, d.duration, d.isStackable, d.priority, d.isStackableSelf);
    if (d.shield) e.AddPowerUpModifier("Shield", true);
    // Zero leaves the modifier out altogether, so a definition without damage does not take part
    // as a damage of 0. Negative values do get through, which the "Weak" case needs.
    if (d.damage != 0) e.AddPowerUpModifier("Damage", d.damage);
    if (d.reduction != 0) e.AddPowerUpModifier("DamageReduction", d.reduction);
    if (d.oneHitKO) e.AddPowerUpModifier("OneHitKO", true);
    return e;
}

class PowerUps : public ::testing::Test {
protected:
    void Define(const PowerUpDef& d) { catalogue.Add(d.name, Entity(d)); }

    Catalogue catalogue;
    App::Services::Debug::DebugService debug;
    // Built on the catalogue and the log, which must be declared above it.
    PowerUpUseCase useCase{catalogue, debug};
};

struct StackCase {
    const char* title;
    std::vector<PowerUpDef> defs;
    std::vector<std::string> activations;  // in order
    float bulletDamage;
    // The share of a hit that gets through: 1 is full damage and 0 is none. A reduction of 0.3
    // stacked twice gives 0.3 * 0.3 = 0.09, so 0.91 is expected.
    float damageTaken;
};

class StackingTable : public PowerUps, public ::testing::WithParamInterface<StackCase> {};

TEST_P(StackingTable, CombinesInActivationOrder) {
    const StackCase& c = GetParam();
    // Definitions go in before any activation, so an id such as "Nope" is unknown because it was
    // never defined, not because of timing.
    for (const auto& d : c.defs)
        Define(d);
    for (const auto& id : c.activations)
        useCase.ActivatePowerUp(id);
    // The limits apply to the combined total. A damage of -2 reads as 1, and reductions of 0.7 +
    // 0.6 = 1.3 are held so that 0.01 of the hit remains.
    EXPECT_FLOAT_EQ(useCase.GetBulletDamageModifier(), c.bulletDamage) << c.title;
    EXPECT_FLOAT_EQ(useCase.GetDamageReductionModifier(), c.damageTaken) << c.title;
}

// A self-stacking power first raises its value to its count, then the powers are combined in
// activation order. "High" twice is 2 * 2 = 4, and the stackable "Low" adds 1.5 for 5.5. With Base
// 3, Top 2 and After 7, the non-stacking Top replaces the 3 by its higher priority; After is lower
// and adds nothing, so 2 remains.
INSTANTIATE_TEST_SUITE_P(
    Combinations, StackingTable,
    ::testing::Values(
        StackCase{"nothing active", {}, {}, 1.0f, 1.0f},
        StackCase{"self-stacking damage twice powers the value",
                  {{"Rage", true, true, 0, 2.0f}},
                  {"Rage", "Rage"},
                  4.0f,
                  1.0f},
        StackCase{"self-stacking reduction twice powers the fraction",
                  {{"Skin", true, true, 0, 0, 0.3f}},
                  {"Skin", "Skin"},
                  1.0f,
                  1.0f - 0.09f},
        StackCase{"lower priority stackable adds linearly",
                  {{"High", true, true, 1, 2.0f}, {"Low", true, false, 0, 1.5f}},
                  {"High", "High", "Low"},
                  5.5f,
                  1.0f},
        StackCase{
            "a higher priority that does not stack replaces, and a lower one after it adds nothing",
            {{"Base", true, false, 0, 3.0f}, {"Top", false, false, 5, 2.0f}, {"After", true, false, 1, 7.0f}},
            {"Base", "Top", "After"},
            2.0f,
            1.0f},
        StackCase{"equal priorities, not both stackable: the later one replaces",
                  {{"First", true, false, 2, 3.0f}, {"Second", false, false, 2, 1.5f}},
                  {"First", "Second"},
                  1.5f,
                  1.0f},
        StackCase{"equal priorities, both stackable: values add",
                  {{"First", true, false, 2, 3.0f}, {"Second", true, false, 2, 1.5f}},
                  {"First", "Second"},
                  4.5f,
                  1.0f},
        StackCase{"activation order, not key order, decides: the low one first is replaced",
                  {{"Low", true, false, 0, 1.5f}, {"High", false, false, 1, 2.0f}},
                  {"Low", "High"},
                  2.0f,
                  1.0f},
        StackCase{"activation order reversed: the low one after a non-stacking best adds nothing",
                  {{"Low", true, false, 0, 1.5f}, {"High", false, false, 1, 2.0f}},
                  {"High", "Low"},
                  2.0f,
                  1.0f},
        StackCase{"re-activating a power-up that does not stack keeps count 1",
                  {{"Rage", true, false, 0, 2.0f}},
                  {"Rage", "Rage", "Rage"},
                  2.0f,
                  1.0f},
        StackCase{"one-hit KO beats any damage",
                  {{"Rage", true, true, 3, 2.0f}, {"KO", false, false, 0, 0, 0, false, true}},
                  {"Rage", "KO"},
                  999999.0f,
                  1.0f},
        StackCase{"a low-priority shield still zeroes damage taken",
                  {{"Skin", false, false, 9, 0, 0.5f}, {"Wall", false, false, 0, 0, 0, true}},
                  {"Skin", "Wall"},
                  1.0f,
                  0.0f},
        StackCase{"a reduction of 0.99 or more holds at 0.01",
                  {{"Skin", true, false, 0, 0, 0.7f}, {"More", true, false, 0, 0, 0.6f}},
                  {"Skin", "More"},
                  1.0f,
                  0.01f},
        StackCase{"a damage total at or below 0 reads as 1",
                  {{"Weak", false, false, 0, -2.0f}},
                  {"Weak"},
                  1.0f,
                  1.0f},
        StackCase{"an unknown id leaves the set unchanged",
                  {{"Rage", true, false, 0, 2.0f}},
                  {"Rage", "Nope"},
                  2.0f,
                  1.0f}));

TEST_F(PowerUps, SelfStackingCountdownRestartsAtFullDurationAndBothStacksExpireTogether) {
    Define({"Rage", true, true, 0, 2.0f, 0, false, false, false, 10.0f});
    useCase.ActivatePowerUp("Rage");
    // Leaves 4 of the 10 seconds. Adding a full duration on the second activation would give 14,
    // while restarting gives 10.
    useCase.TickTimers(6.0f);
    useCase.ActivatePowerUp("Rage");
    EXPECT_EQ(useCase.StackCount(Key("Rage")), 2);
    // Null means that no countdown exists, so the test has to stop here before the pointer is
    // read.
    ASSERT_NE(useCase.SecondsLeft(Key("Rage")), nullptr);
    EXPECT_FLOAT_EQ(*useCase.SecondsLeft(Key("Rage")), 10.0f);  // restarted, not 14
    // Half a second remains and both stacks still count: 2 * 2 = 4.
    useCase.TickTimers(9.5f);
    EXPECT_FLOAT_EQ(useCase.GetBulletDamageModifier(), 4.0f);
    useCase.TickTimers(0.5f);  // exactly 0 left: expires in this pass
    EXPECT_FALSE(useCase.IsActive(Key("Rage")));
    EXPECT_FLOAT_EQ(useCase.GetBulletDamageModifier(), 1.0f);
}

TEST_F(PowerUps, OneTickReachesEveryCountdownWhateverExpiresInIt) {
    Define({"Short", true, false, 0, 2.0f, 0, false, false, false, 1.0f});
    Define({"Long", true, false, 0, 3.0f, 0, false, false, false, 5.0f});
    // The duration keeps its default of 10, but a permanent power gets no countdown, so that
    // number has no effect.
    Define({"Forever", true, false, 0, 0, 0.5f, false, false, true});
    useCase.ActivatePowerUp("Short");
    useCase.ActivatePowerUp("Long");
    useCase.ActivatePowerUp("Forever");
    EXPECT_FLOAT_EQ(useCase.GetBulletDamageModifier(), 5.0f);
    // Short runs out in this tick while Long must still lose its full 2 seconds, 5 - 2 = 3.
    // Removing an entry during the pass must not skip the ones after it.
    useCase.TickTimers(2.0f);
    EXPECT_FALSE(useCase.IsActive(Key("Short")));
    EXPECT_FLOAT_EQ(*useCase.SecondsLeft(Key("Long")), 3.0f);
    EXPECT_EQ(useCase.SecondsLeft(Key("Forever")), nullptr);
    EXPECT_FLOAT_EQ(useCase.GetBulletDamageModifier(), 3.0f);  // the cache followed the expiry
    useCase.TickTimers(1000.0f);
    EXPECT_TRUE(useCase.IsActive(Key("Forever")));  // permanent: ends only at the reset
    EXPECT_FLOAT_EQ(useCase.GetDamageReductionModifier(), 0.5f);
}

TEST_F(PowerUps, CombinedValuesAreCachedUntilTheSetChanges) {
    Define({"Rage", true, true, 0, 2.0f});
    useCase.ActivatePowerUp("Rage");
    // Called only to fill the cache; the lookups made so far are the baseline for the next call.
    useCase.GetBulletDamageModifier();
    const int afterFirst = catalogue.lookups;
    useCase.GetBulletDamageModifier();
    EXPECT_EQ(catalogue.lookups, afterFirst + 1);  // only the one-hit-KO presence test asks again
    // A second stack changes the set without adding a new id, and the cached 2 must still be
    // dropped to give 4.
    useCase.ActivatePowerUp("Rage");
    EXPECT_FLOAT_EQ(useCase.GetBulletDamageModifier(), 4.0f);
}

TEST_F(PowerUps, NothingCachedBeforeTheResetSurvivesIntoTheNextLevel) {
    // Permanent, so no countdown can end it and only the reset can.
    Define({"Rage", true, false, 0, 2.0f, 0, false, false, true});
    useCase.ActivatePowerUp("Rage");
    // This read fills the cache. Without it, a reset that forgot to clear the cached 2 would go
    // unnoticed.
    EXPECT_FLOAT_EQ(useCase.GetBulletDamageModifier(), 2.0f);
    useCase.ResetPowerUps();
    EXPECT_FALSE(useCase.IsActive(Key("Rage")));
    EXPECT_FLOAT_EQ(useCase.GetBulletDamageModifier(), 1.0f);
}

// The level scene's ticker: late update on the scaled frame time, reset when the scene's context goes.
class LevelTicker : public PowerUps {
protected:
    void SetUp() override {
        Define({"Rage", true, false, 0, 2.0f, 0, false, false, false, 1.0f});
        // The container gets the fixture's own use case, not a new one, so the power-ups the
        // ticker counts down are the ones the tests look at. All three bindings come before Build.
        scene.Bind<IPowerUpSystem>().FromInstance(static_cast<IPowerUpSystem&>(useCase));
        scene.Bind<Domain::Services::Host::IFrameTime>().FromInstance(host);
        scene.BindSelf<PowerUpsLevelTicker>().AsCached();
        scene.Build();
        useCase.ActivatePowerUp("Rage");
    }
    platform::loop::MainLoop loop;
    App::Services::Host::LoopHost host{loop};
    // Declared last, so it is destroyed first, while the host, the loop and the use case its
    // ticker works on still exist.
    platform::di::Container scene{loop};
};

TEST_F(LevelTicker, CountdownsStandStillWhileTheTimeScaleIsZero) {
    // Two frame lengths, to show that the expiry depends on the time passed and not on the number
    // of frames.
    for (const float dt : {0.02f, 1.0f / 60.0f}) {
        // Needed for the second pass, since the first one ends with Rage expired. In the first
        // pass it is still active from SetUp, and the count stays 1.
        useCase.ActivatePowerUp("Rage");
        loop.SetTimeScale(0.0f);
        // Five times the power-up's one-second duration in real time, none of which may count.
        loop.RunFor(5.0);
        EXPECT_TRUE(useCase.IsActive(Key("Rage"))) << dt;
        loop.SetTimeScale(1.0f);
        // The two runs bracket the expiry at 1.0 s, with 0.9 before it and 1.1 after. The 0.1 s
        // margins are wider than either frame, so rounding to whole frames cannot change the
        // result.
        loop.RunFor(0.9, dt);
        EXPECT_TRUE(useCase.IsActive(Key("Rage"))) << dt;
        loop.RunFor(0.2, dt);
        EXPECT_FALSE(useCase.IsActive(Key("Rage"))) << dt;
    }
}

TEST_F(LevelTicker, DisposingTheSceneEndsEveryPowerUp) {
    // No frame has run since the activation in SetUp, so the countdown is untouched and only the
    // disposal can have ended the power-up.
    scene.Dispose();
    EXPECT_FALSE(useCase.IsActive(Key("Rage")));
}

}  // namespace
}  // namespace corvel::testing::progression
