// The typed gateways: the preferences-store gateway over the real preferences store, and the
// backend gateways over the real embedded backend service.

#include <gtest/gtest.h>

#include "App/Services/Debug/DebugService.h"
#include "App/Services/Serializer/ExtendedJsonSerializer.h"
#include "App/Services/Server/Gateway/AlreadyDirtyException.h"
#include "App/Services/Server/Gateway/GatewayInitializationException.h"
#include "App/Services/Server/Gateway/LocalConfigurationGateway.h"
#include "App/Services/Server/Gateway/MissingParameterlessForm.h"
#include "App/Services/Server/Gateway/Records/CurrencyHolder.h"
#include "App/Services/Server/Gateway/Records/FoVConfiguration.h"
#include "App/Services/Server/Gateway/Records/GunAmmo.h"
#include "App/Services/Server/Gateway/Records/IAPWindow.h"
#include "App/Services/Server/Gateway/Records/IsAlreadyUser.h"
#include "App/Services/Server/Gateway/Records/LevelProgressHolder.h"
#include "App/Services/Server/Gateway/Records/SoundConfiguration.h"
#include "App/Services/Server/Gateway/Records/VersionData.h"
#include "App/Services/Server/Gateway/Records/WalletAccount.h"
#include "App/Services/Server/Gateway/UserGateway.h"
#include "App/Services/Server/Playfab/ISetDataService.h"
#include "DataAccessWorld.h"
#include "Shared/Exceptions.h"
#include "Shared/InjectionReferences.h"
#include "common/TempDir.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/engine/Preferences.h"
#include "platform/json/JsonError.h"

using namespace Corvel;
using namespace Corvel::App::Services;
using namespace Corvel::App::Services::Server;
using namespace Corvel::App::Services::Server::Gateway;

namespace corvel::testing::server {
namespace {

using corvel::testing::dataaccess::DataAccessWorld;
using Refs = Shared::InjectionReferences;

// The preferences-store gateway on a store of its own in a temporary folder.
class LocalGatewayTest : public ::testing::Test {
protected:
    // Must run before Contains or Get, which raise for their records until the key table has been
    // filled.
    void Preload() { gateway.PreLoadData().Result(); }

    // The folder is declared first and so destroyed last, after the store that lives in it and the
    // gateway that refers to the store.
    corvel::testing::TempDir dir{"corvel-prefs"};
    platform::engine::Preferences prefs{dir.Path(), "default"};
    Serializer::ExtendedJsonSerializer json;
    Debug::DebugService debug;
    LocalConfigurationGateway gateway{prefs, json, debug};
};

TEST_F(LocalGatewayTest, ALaterSetReplacesAPendingOneAndSaveWritesOnlyChangedKeys) {
    Preload();
    gateway.Set(FoVConfiguration(80));
    // Two sets before a save are fine here and the later one wins. The backend gateway further
    // down refuses the second set instead.
    gateway.Set(FoVConfiguration(90));
    EXPECT_FALSE(prefs.HasKey("FoVConfiguration"));  // nothing is written before Save
    EXPECT_TRUE(gateway.Save().IsCompletedSuccessfully());
    EXPECT_EQ(prefs.GetString("FoVConfiguration"), R"({"FoV":90.0})");
    EXPECT_EQ(prefs.Count(), 1u);

    // Changing the stored text behind the gateway's back makes a needless write visible: a second
    // Save that wrote its cached record would bring 90.0 back.
    prefs.SetString("FoVConfiguration", "written by someone else");
    EXPECT_TRUE(gateway.Save().IsCompletedSuccessfully());  // nothing changed: nothing written
    EXPECT_EQ(prefs.GetString("FoVConfiguration"), "written by someone else");
}

TEST_F(LocalGatewayTest, ReadsTheKeysTheStoreHoldsAndCountsACachedRecordAsHeld) {
    // The store is filled before the preload, as it would be by an earlier session.
    prefs.SetString("SoundConfiguration", R"({"SoundActive":false})");
    prefs.SetString("VersionDataBase", R"({"DataVersion":4})");
    Preload();
    EXPECT_TRUE(gateway.Contains<SoundConfiguration>());
    EXPECT_FALSE(gateway.Get<SoundConfiguration>().SoundActive);
    EXPECT_FALSE(gateway.Contains<FoVConfiguration>());
    gateway.Set(FoVConfiguration(70));
    EXPECT_TRUE(gateway.Contains<FoVConfiguration>());  // cached, though not yet stored
    EXPECT_FALSE(prefs.HasKey("FoVConfiguration"));
}

TEST_F(LocalGatewayTest, WrongUseAndBadTextRaise) {
    EXPECT_THROW(gateway.Contains<FoVConfiguration>(), Shared::KeyNotFoundException);  // before the preload
    prefs.SetString("GunAmmo", "{not json");
    Preload();
    // The preload lets malformed text pass; parsing waits until the record is asked for. Even
    // Contains parses, so it can throw, and the failed attempt caches nothing that would spare the
    // following Get.
    EXPECT_THROW(gateway.Contains<GunAmmo>(), platform::json::JsonError);
    EXPECT_THROW(gateway.Get<GunAmmo>(), platform::json::JsonError);
    EXPECT_THROW(gateway.Get<FoVConfiguration>(), MissingParameterlessForm);    // no stored text, no default
    EXPECT_THROW(gateway.Get<CurrencyHolder>(), Shared::KeyNotFoundException);  // not in this table
}

// A write service that counts what it is asked to send, forwarding to the real one.
class CountingSetDataService final : public Playfab::ISetDataService {
public:
    // Keeps a reference only, so the wrapped service must outlive this one.
    explicit CountingSetDataService(Playfab::ISetDataService& inner) : _inner(inner) {}
    platform::async::Task<bool> Set(std::map<std::string, std::string> data) override {
        // The copy has to be taken before the move on the next line, which may leave data empty.
        batches.push_back(data);
        return _inner.Set(std::move(data));
    }
    std::vector<std::map<std::string, std::string>> batches;

private:
    Playfab::ISetDataService& _inner;
};

TEST(BackendGateway, RefusesASecondSetOfOneRecordBeforeSaveAndStartsANewBatchAfterIt) {
    DataAccessWorld world;
    ASSERT_TRUE(world.Login());
    auto& user = world.Resolve<IGateway>(Refs::UserService);
    // The preload is reached through another interface under the same key, and it is what makes
    // the gateway resolved above usable.
    world.Await(
        world.Resolve<Domain::Services::PreLoader::IPreLoaderService>(Refs::UserService).PreLoadData());
    EXPECT_FALSE(user.Contains<IsAlreadyUser>());  // a new player: every Contains is false
    EXPECT_FALSE(user.Contains<LevelProgressHolder>());

    user.Set(WalletAccount("first"));
    EXPECT_TRUE(user.Contains<WalletAccount>());  // the raw text was updated
    try {
        user.Set(WalletAccount("second"));
        FAIL() << "a second Set before Save must raise";
    } catch (const AlreadyDirtyException& error) {
        // The message carries the record's storage key, not its type name. It is the same key that
        // the stored data is looked up by at the end of this test.
        EXPECT_STREQ(error.what(), "This key WallerAccount is already dirty");
    }
    // The refused set must leave the earlier value untouched, in the cache as well as in the
    // batch.
    EXPECT_EQ(user.Get<WalletAccount>().Account, "first");  // nothing changed

    // Save is started but not awaited. The next Set is accepted because starting the save already
    // closes the batch and clears its pending marks; were they cleared on completion, that Set
    // would raise.
    auto save = user.Save();
    user.Set(WalletAccount("after save"));  // a new batch: accepted at once
    world.Await(std::move(save));
    // The first save carried "first"; this one sends the new batch, so the backend ends up with
    // "after save".
    world.Await(user.Save());

    auto stored = world.Await(world.Client().GetPlayerData({}));
    EXPECT_EQ(stored.Data.at("WallerAccount").Value, R"({"Account":"after save"})");
}

TEST(BackendGateway, SaveSendsAnUpdateEvenWithNothingChanged) {
    DataAccessWorld world;
    ASSERT_TRUE(world.Login());
    auto& real = world.Resolve<Playfab::ISetDataService>(Refs::UserService);
    CountingSetDataService counting(real);
    Debug::DebugService debug;
    Serializer::ExtendedJsonSerializer json;
    // Built by hand so that the counting service stands in front of the real writer; reads still
    // go through the container's service.
    UserGateway gateway(json, world.Resolve<Playfab::IGetDataService>(Refs::UserService), counting, debug);
    world.Await(gateway.PreLoadData());
    world.Await(gateway.Save());
    // One call with an empty map: an idle Save still costs a request, unlike the preferences
    // gateway, which writes nothing when nothing changed.
    ASSERT_EQ(counting.batches.size(), 1u);
    EXPECT_TRUE(counting.batches[0].empty());
}

TEST(BackendGateway, AFailedReadFailsThePreloadWithItsMessage) {
    DataAccessWorld world;  // no login: the backend refuses every data read
    auto preload =
        world.Resolve<Domain::Services::PreLoader::IPreLoaderService>(Refs::TitleData).PreLoadData();
    // The task is pumped to its end and kept, so that its fault can be examined here.
    ASSERT_TRUE(world.Pump(preload));
    ASSERT_TRUE(preload.IsFaulted());
    try {
        std::rethrow_exception(preload.Exception());
    } catch (const GatewayInitializationException& error) {
        EXPECT_STREQ(error.what(), "Error initializing gateway data");
    }
}

TEST(BackendGateway, ARefusedSaveReachesTheCallerAsCancellationAndForgetsTheEntries) {
    DataAccessWorld world;
    ASSERT_TRUE(world.Login());
    auto& user = world.Resolve<IGateway>(Refs::UserService);
    world.Await(
        world.Resolve<Domain::Services::PreLoader::IPreLoaderService>(Refs::UserService).PreLoadData());
    // That is 204,800 characters. Set accepts the value, and the refusal comes only when the save
    // reaches the backend.
    user.Set(WalletAccount(std::string(std::size_t{200} * 1024, 'w')));  // beyond the service's value limit
    auto save = user.Save();
    ASSERT_TRUE(world.Pump(save));
    // A refused write ends the task as cancelled, not faulted, so a caller that checks only for
    // faults would miss it.
    EXPECT_TRUE(save.IsCanceled());
    // If the refused entry were still pending, this Set would raise AlreadyDirtyException. The
    // refused value is not kept for a retry by a later Save.
    EXPECT_NO_THROW(user.Set(WalletAccount("small")));  // the refused entry is no longer pending
}

TEST(TitleGateway, AKeyTheTitleDataLacksGivesTheEmptyRecord) {
    corvel::testing::dataaccess::WorldOptions options;
    // The edit has to be in the options before the world is built, because the world takes its
    // content from them.
    options.content.editTitleData = [](nlohmann::json& title) { title.erase("Version"); };
    DataAccessWorld world(options);
    ASSERT_TRUE(world.Login());
    auto& title = world.Resolve<IGateway>(Refs::TitleData);
    world.Await(world.Resolve<Domain::Services::PreLoader::IPreLoaderService>(Refs::TitleData).PreLoadData());
    EXPECT_FALSE(title.Contains<VersionData>());
    // Get on a missing key yields a record with zeros and does not throw, so a caller that must
    // tell absent from zero has to ask Contains first.
    EXPECT_EQ(title.Get<VersionData>().version, 0);
    EXPECT_EQ(title.Get<VersionData>().minBVC, 0);
    EXPECT_EQ(title.Get<IAPWindow>().Window, (std::vector<int>{50, 30, 20}));
}

}  // namespace
}  // namespace corvel::testing::server
