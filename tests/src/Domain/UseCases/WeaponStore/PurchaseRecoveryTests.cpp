// A purchase or an upgrade cut off after any of its backend requests (the request not delivered, or
// delivered with its answer lost, as when the game is killed at that moment), then the game started
// again on the same folder and backend: the start finishes it, so the player owns the weapon (or
// the raised level) and has paid once. Never both the goods and the price back, never neither.
// Also: currency rewards that got no answer are kept and sent again, added exactly once.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DataAccessWorld.h"
#include "Domain/DataAccess/ICurrencyDataAccess.h"
#include "Domain/DataAccess/IEconomyJournalDataAccess.h"
#include "Domain/DataAccess/IInventoryDataAccess.h"
#include "Domain/DataAccess/IUserDataAccess.h"
#include "Domain/DataAccess/IWeaponDataAccess.h"
#include "Domain/Services/EventDispatcher/IEventDispatcherService.h"
#include "Domain/Services/Reward/EconomyJournal.h"
#include "Domain/Services/Reward/RewardService.h"
#include "Domain/UseCases/WeaponStore/WeaponStoreUseCase.h"
#include "Shared/GameDefault.h"
#include "Shared/InjectionReferences.h"
#include "platform/backend/Operations.h"
#include "src/Domain/UseCases/WeaponStore/StoreDoubles.h"

namespace corvel::testing::dataaccess {
namespace {

namespace dd = Corvel::Domain::DataAccess;
namespace rw = Corvel::Domain::Services::Reward;
namespace ops = platform::backend::ops;
using Corvel::Shared::CurrencyName;
using Fault = CountingTransport::Fault;
using Refs = Corvel::Shared::InjectionReferences;

// One run of the game's economy on the world's current application.
struct Economy {
    explicit Economy(DataAccessWorld& w)
        : world(w),
          rewards(Wallet(), Weapons(), Journal()),
          useCase(Weapons(), boxes, world.Resolve<dd::IInventoryDataAccess>(),
                  world.Resolve<Corvel::Domain::Services::EventDispatcher::IEventDispatcherService>(),
                  Wallet(), rewards, purchases, world.Debug(), Journal()) {
        boxes.weapons = &Weapons();
    }
    dd::ICurrencyDataAccess& Wallet() { return world.Resolve<dd::ICurrencyDataAccess>(Refs::Currency); }
    dd::IWeaponDataAccess& Weapons() { return world.Resolve<dd::IWeaponDataAccess>(Refs::Weapon); }
    rw::IEconomyJournal& Journal() { return world.Resolve<rw::IEconomyJournal>(); }

    DataAccessWorld& world;
    store::RecordingBoxes boxes;
    store::NoPurchases purchases;
    rw::RewardService rewards;
    Corvel::Domain::UseCases::WeaponStore::WeaponStoreUseCase useCase;
};

class Recovery : public ::testing::Test {
protected:
    Recovery() {
        Corvel::Shared::GameDefault::GameStatus = 0;
        EXPECT_TRUE(world.Login());
        world.Preload();
        run = std::make_unique<Economy>(world);
        world.Await(run->rewards.RewardWeapon({"GunGlock"}));
        world.Await(run->Wallet().AddCurrency(CurrencyName::Cube, 100000));
        world.Await(run->Wallet().AddCurrency(CurrencyName::CommonShard, 1000));
    }

    // The game is killed and started again on the same folders and backend; the start-up's user
    // set-up ends with the journal's recovery.
    void Restart(bool recover = true) {
        run.reset();
        world.Transport().SetFault({});
        world.RestartApplication();
        ASSERT_TRUE(world.Login());
        world.Preload();
        run = std::make_unique<Economy>(world);
        if (recover) world.Await(run->Journal().Recover());
    }
    int Balance(CurrencyName name) { return run->Wallet().GetCurrency(name)->Amount; }
    int Owned(const std::string& id) {
        int n = 0;
        for (const auto& w : run->Weapons().GetAllUserWeapons())
            n += w->WeaponId() == id ? 1 : 0;
        return n;
    }
    int Level(const std::string& id) { return run->Weapons().GetUserWeapon(id)->GetLevel(); }
    // Faults the nth request (from 1) of the operation.
    void FaultOn(const std::string& operation, int nth, Fault fault, const std::string& currency = {}) {
        auto seen = std::make_shared<int>(0);
        world.Transport().SetFault([=](const platform::backend::WireRequest& request) {
            if (request.Operation != operation) return Fault::None;
            if (!currency.empty() && request.Body.find("\"" + currency + "\"") == std::string::npos)
                return Fault::None;
            return ++*seen == nth ? fault : Fault::None;
        });
    }
    std::size_t Recorded() { return world.Resolve<dd::IEconomyJournalDataAccess>().Load().size(); }

    DataAccessWorld world;
    std::unique_ptr<Economy> run;
};

struct Cut {
    const char* what;
    const char* operation;
    const char* currency;  // which currency's request, for the two charges of an upgrade
    Fault fault;
};

TEST_F(Recovery, APurchaseCutAfterAnyStepIsFinishedAtTheNextStartAndPaidOnce) {
    const std::vector<Cut> cuts = {
        {"charge not delivered", ops::SubtractCurrency, "", Fault::Drop},
        {"charge made, answer lost", ops::SubtractCurrency, "", Fault::LoseAnswer},
        {"grant not delivered", ops::TrustedGrantItems, "", Fault::Drop},
        {"grant made, answer lost", ops::TrustedGrantItems, "", Fault::LoseAnswer},
    };
    const std::string id = "AK47";
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.what);
        const int price = run->Weapons().GetWeapon(id)->GetPrice();
        ASSERT_GT(price, 0);
        const int cubes = Balance(CurrencyName::Cube);
        const int owned = Owned(id);
        FaultOn(cut.operation, 1, cut.fault);
        EXPECT_FALSE(world.Await(run->useCase.BuyWeapon(id, CurrencyName::Cube)))
            << "the purchase did not end";
        EXPECT_EQ(Recorded(), 1u) << "kept on the device";

        Restart();
        EXPECT_EQ(Owned(id), owned + 1) << "the weapon, once";
        EXPECT_EQ(Balance(CurrencyName::Cube), cubes - price) << "the price, once";
        EXPECT_EQ(Recorded(), 0u);
        // A further start changes nothing more.
        Restart();
        EXPECT_EQ(Owned(id), owned + 1);
        EXPECT_EQ(Balance(CurrencyName::Cube), cubes - price);
    }
}

TEST_F(Recovery, AnUpgradeCutAfterAnyStepIsFinishedAtTheNextStartAndPaidOnce) {
    const std::vector<Cut> cuts = {
        {"cubes not delivered", ops::SubtractCurrency, "GD", Fault::Drop},
        {"cubes taken, answer lost", ops::SubtractCurrency, "GD", Fault::LoseAnswer},
        {"shards not delivered", ops::SubtractCurrency, "CS", Fault::Drop},
        {"shards taken, answer lost", ops::SubtractCurrency, "CS", Fault::LoseAnswer},
        {"level not delivered", ops::TrustedUpdateItemData, "", Fault::Drop},
        {"level stored, answer lost", ops::TrustedUpdateItemData, "", Fault::LoseAnswer},
    };
    const std::string id = "GunGlock";
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.what);
        const auto weapon = run->Weapons().GetUserWeapon(id);
        const int level = weapon->GetLevel();
        const int cubeCost = static_cast<int>(weapon->GetCostCube());
        const int shardCost = static_cast<int>(weapon->GetCostShard());
        const int cubes = Balance(CurrencyName::Cube);
        const int shards = Balance(CurrencyName::CommonShard);
        FaultOn(cut.operation, 1, cut.fault, cut.currency);
        EXPECT_FALSE(world.Await(run->useCase.UpgradeWeapon(id)));

        Restart();
        EXPECT_EQ(Level(id), level + 1) << "raised once";
        EXPECT_EQ(Balance(CurrencyName::Cube), cubes - cubeCost);
        EXPECT_EQ(Balance(CurrencyName::CommonShard), shards - shardCost);
        Restart();
        EXPECT_EQ(Level(id), level + 1);
        EXPECT_EQ(Balance(CurrencyName::Cube), cubes - cubeCost);
        EXPECT_EQ(Balance(CurrencyName::CommonShard), shards - shardCost);
    }
}

TEST_F(Recovery, ARecordedPurchaseTheBackendThenRefusesIsGivenBack) {
    // The grant's answer was lost, and by the next start the player cannot pay any more: the
    // charge, not yet made, is refused, and nothing is granted.
    const std::string id = "AK47";
    const int owned = Owned(id);
    FaultOn(ops::SubtractCurrency, 1, Fault::Drop);
    EXPECT_FALSE(world.Await(run->useCase.BuyWeapon(id, CurrencyName::Cube)));
    const int cubes = Balance(CurrencyName::Cube);
    Corvel::Entities::Currency all(CurrencyName::Cube, cubes, 0);
    world.Transport().SetFault({});
    EXPECT_TRUE(world.Await(run->Wallet().RemoveCurrency(all, cubes)));
    Restart();
    EXPECT_EQ(Owned(id), owned);
    EXPECT_EQ(Balance(CurrencyName::Cube), 0);
    EXPECT_EQ(Recorded(), 0u) << "a refusal ends the entry";

    // The shards of an upgrade refused at the next start: the cubes taken are given back.
    world.Await(run->Wallet().AddCurrency(CurrencyName::Cube, 5000));
    const int level = Level("GunGlock");
    FaultOn(ops::SubtractCurrency, 1, Fault::Drop, "CS");
    EXPECT_FALSE(world.Await(run->useCase.UpgradeWeapon("GunGlock")));
    world.Transport().SetFault({});
    const int shards = Balance(CurrencyName::CommonShard);
    Corvel::Entities::Currency allShards(CurrencyName::CommonShard, shards, 0);
    EXPECT_TRUE(world.Await(run->Wallet().RemoveCurrency(allShards, shards)));
    Restart();
    EXPECT_EQ(Level("GunGlock"), level);
    EXPECT_EQ(Balance(CurrencyName::Cube), 5000) << "the cubes back";
    EXPECT_EQ(Recorded(), 0u);
}

TEST_F(Recovery, ACurrencyRewardWithoutAnswerIsSentAgainAndAddedOnceARefusalIsNot) {
    const int cubes = Balance(CurrencyName::Cube);
    struct Case {
        const char* what;
        Fault fault;
        bool restart;  // sent again at the next start, or after the next answered request
    };
    const std::vector<Case> cases = {
        {"not delivered, next start", Fault::Drop, true},
        {"answer lost, next start", Fault::LoseAnswer, true},
        {"not delivered, next answer", Fault::Drop, false},
        {"answer lost, next answer", Fault::LoseAnswer, false},
    };
    int expected = cubes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FaultOn(ops::AddCurrency, 1, c.fault);
        world.Await(run->rewards.RewardCurrency({{CurrencyName::Cube, 100}}));
        EXPECT_EQ(Recorded(), 1u) << "kept";
        expected += 100;
        if (c.restart) {
            Restart();
        } else {
            world.Transport().SetFault({});
            world.Await(run->rewards.RewardCurrency({{CurrencyName::Cube, 1}}));
            expected += 1;
            world.Settle();
        }
        EXPECT_EQ(Recorded(), 0u);
        Restart(false);
        EXPECT_EQ(Balance(CurrencyName::Cube), expected) << "added exactly once";
    }

    // A refusal (an addition beyond the largest balance) is not kept.
    world.Await(run->rewards.RewardCurrency({{CurrencyName::Cube, 2147483647}}));
    EXPECT_EQ(Recorded(), 0u);
    EXPECT_EQ(Balance(CurrencyName::Cube), expected);
}

TEST_F(Recovery, APurchaseWithoutAnyAnswerEndsFalseAndTakesNothingTwice) {
    // The backend never answers (every request lost): the store answers false, it does not wait.
    world.Transport().SetFault([](const platform::backend::WireRequest&) { return Fault::Drop; });
    const int cubes = Balance(CurrencyName::Cube);
    EXPECT_FALSE(world.Await(run->useCase.BuyWeapon("AK47", CurrencyName::Cube)));
    EXPECT_FALSE(world.Await(run->useCase.UpgradeWeapon("GunGlock")));
    EXPECT_EQ(Balance(CurrencyName::Cube), cubes);
    EXPECT_EQ(Recorded(), 2u);
}

}  // namespace
}  // namespace corvel::testing::dataaccess
