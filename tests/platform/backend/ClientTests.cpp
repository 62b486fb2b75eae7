// The asynchronous client over both transports: answers on the loop, never inline, once each, in
// call order, with the service's errors; and what it does when the transport fails.

#include <thread>

#include "BackendTestSupport.h"
#include "platform/async/Task.h"
#include "platform/backend/BackendClient.h"
#include "platform/loop/MainLoop.h"

namespace corvel::testing::backend {
namespace {

using be::ErrorCode;
using platform::async::Task;
using platform::loop::MainLoop;

// Delivers what the client's worker has posted: waits for the worker (no sleeping), then one frame.
template <class T>
void Pump(MainLoop& loop, be::BackendClient& client, const Task<T>& task) {
    for (int i = 0; i < 1000 && !task.IsCompleted(); ++i) {
        client.Drain();
        loop.Step(MainLoop::DefaultStep);
    }
    ASSERT_TRUE(task.IsCompleted());
}

template <class T>
T Await(MainLoop& loop, be::BackendClient& client, Task<T> task) {
    Pump(loop, client, task);
    return std::move(task).Result();
}

inline void Await(MainLoop& loop, be::BackendClient& client, Task<> task) {
    Pump(loop, client, task);
    task.Result();
}

template <class T>
be::BackendError ErrorOf(MainLoop& loop, be::BackendClient& client, Task<T> task) {
    Pump(loop, client, task);
    EXPECT_TRUE(task.IsFaulted());
    try {
        std::rethrow_exception(task.Exception());
    } catch (const be::BackendError& e) {
        return e;
    } catch (...) {
    }
    ADD_FAILURE() << "not a BackendError";
    return be::BackendError(0, "", "", 0);
}

class ClientTest : public ::testing::TestWithParam<TransportKind> {
protected:
    MainLoop loop;
    Harness harness{GetParam()};
    be::BackendClient client{harness.Transport(), loop};

    be::LoginResult Login(const std::string& device = "device-1") {
        return Await(loop, client, client.LoginWithDeviceId({device, true}));
    }
};

TEST_P(ClientTest, AnswersArriveOnTheLoopLaterNeverInsideTheCall) {
    auto login = client.LoginWithDeviceId({"device-1", true});
    EXPECT_FALSE(login.IsCompleted());
    client.Drain();
    // The answer is there, but only the loop delivers it.
    EXPECT_FALSE(login.IsCompleted());
    loop.Step(MainLoop::DefaultStep);
    ASSERT_TRUE(login.IsCompletedSuccessfully());
    EXPECT_EQ(login.Result().PlayerId, client.PlayerId());

    auto awaited = [](be::BackendClient& c, std::thread::id& where) -> Task<> {
        co_await c.GetInventory();
        where = std::this_thread::get_id();
    };
    std::thread::id where;
    auto task = awaited(client, where);
    Await(loop, client, std::move(task));
    EXPECT_EQ(where, std::this_thread::get_id());
}

TEST_P(ClientTest, TheRequestIsTakenWhenTheCallIsMade) {
    Login();
    be::UpdatePlayerDataRequest request;
    request.Data = {{"IsAlreadyUser", R"({"IsAlready":true})"}, {"WallerAccount", R"({"Account":"w"})"}};
    auto update = client.UpdatePlayerData(request);
    request.Data.clear();  // as the gateway empties its changed entries right after saving
    Await(loop, client, std::move(update));
    const auto data = Await(loop, client, client.GetPlayerData({}));
    ASSERT_EQ(data.Data.size(), 2u);
    EXPECT_EQ(data.Data.at("WallerAccount").Value, R"({"Account":"w"})");
    EXPECT_EQ(data.Data.at("WallerAccount").Permission, "Private");
}

TEST_P(ClientTest, RefusalsCarryTheServicesCodeAndMessage) {
    const auto early = ErrorOf(loop, client, client.GetInventory());
    EXPECT_TRUE(early.Is(ErrorCode::NotAuthenticated));

    Login();
    const auto refused = ErrorOf(loop, client, client.SubtractCurrency({"GD", 100000}));
    EXPECT_EQ(refused.Code(), 1059);
    EXPECT_EQ(refused.Name(), "InsufficientFunds");
    EXPECT_FALSE(refused.Message().empty());
    EXPECT_NE(std::string(refused.what()).find("InsufficientFunds (1059)"), std::string::npos);

    EXPECT_TRUE(ErrorOf(loop, client, client.GetCatalog({"NOPE"})).Is(ErrorCode::CatalogNotFound));
    EXPECT_TRUE(ErrorOf(loop, client, client.AddCurrency({"XX", 1})).Is(ErrorCode::UnknownCurrency));
    // The balance stays what it was.
    EXPECT_EQ(Await(loop, client, client.GetInventory()).VirtualCurrency.at("GD"), 500);
}

TEST_P(ClientTest, EveryAnswerComesOnceAndInCallOrder) {
    Login();
    std::vector<int> order;
    std::vector<std::int32_t> balances;
    auto add = [](be::BackendClient& c, int index, std::vector<int>& seen,
                  std::vector<std::int32_t>& b) -> Task<> {
        const be::CurrencyChangeRequest one{"GD", 1};
        const auto result = co_await c.AddCurrency(one);
        seen.push_back(index);
        b.push_back(result.Balance);
    };
    std::vector<Task<>> tasks;
    for (int i = 0; i < 20; ++i)
        tasks.push_back(add(client, i, order, balances));
    for (auto& task : tasks)
        Pump(loop, client, task);
    for (int frames = 0; frames < 5; ++frames)
        loop.Step(MainLoop::DefaultStep);
    ASSERT_EQ(order.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(order[i], i);
        EXPECT_EQ(balances[i], 501 + i);  // the balance the service answered, not a local sum
    }
}

// What the game does on its first start, through the client.
Task<> NewPlayerRoad(be::BackendClient& c, std::vector<std::string>& owned, std::int32_t& cubes) {
    // Requests are built before each co_await: the compiler mishandles string literals inside
    // braced temporaries of a co_await expression.
    const be::LoginWithDeviceIdRequest loginRequest{"device-new", true};
    const auto login = co_await c.LoginWithDeviceId(loginRequest);
    const be::GetTitleDataRequest titleRequest{{"InitialWeapons"}};
    const auto title = co_await c.GetTitleData(titleRequest);
    const auto initial = nlohmann::json::parse(title.Data.at("InitialWeapons"))["weapons"];
    be::GrantItemsRequest grant;
    grant.CatalogVersion = "GUNS";
    for (const auto& id : initial) {
        grant.ItemGrants.push_back({login.PlayerId,
                                    id.get<std::string>(),
                                    "Initial Weapons",
                                    {{"level", "1"}, {"modifierID", R"({"Modifiers":[]})"}}});
    }
    co_await c.GrantItems(grant);
    const be::GetPlayerInventoryRequest inventoryRequest{login.PlayerId};
    const auto inventory = co_await c.GetPlayerInventory(inventoryRequest);
    for (const auto& item : inventory.Inventory)
        owned.push_back(item.ItemId);
    be::UpdateItemDataRequest levelUp{login.PlayerId, inventory.Inventory.front().ItemInstanceId, {}};
    levelUp.Data["level"] = "2";
    co_await c.UpdateItemData(levelUp);
    const be::CurrencyChangeRequest spend{"GD", 250};
    const auto spent = co_await c.SubtractCurrency(spend);
    cubes = spent.Balance;
    const be::UpdateStatisticRequest score{"5", 1200};
    co_await c.UpdateStatistic(score);
    const be::GetLeaderboardAroundPlayerRequest around{"5", 1};
    const auto board = co_await c.GetLeaderboardAroundPlayer(around);
    if (board.Leaderboard.size() != 1 || board.Leaderboard[0].StatValue != 1200)
        throw std::runtime_error("leaderboard");
    be::RevokeItemsRequest revoke;
    revoke.Items.push_back({login.PlayerId, inventory.Inventory.back().ItemInstanceId});
    co_await c.RevokeItems(revoke);
}

TEST_P(ClientTest, ANewPlayersFirstStartRunsThroughTheClient) {
    std::vector<std::string> owned;
    std::int32_t cubes = 0;
    Await(loop, client, NewPlayerRoad(client, owned, cubes));
    EXPECT_EQ(owned, (std::vector<std::string>{"GunGlock", "AK47", "Winchester70", "GrenadeLauncher", "Axe",
                                               "BrowningHiPower"}));
    EXPECT_EQ(cubes, 250);
    const auto inventory = Await(loop, client, client.GetInventory());
    ASSERT_EQ(inventory.Inventory.size(), 5u);
    EXPECT_EQ(inventory.Inventory[0].CustomData.at("level"), "2");
    EXPECT_EQ(inventory.Inventory[0].CustomData.at("modifierID"), R"({"Modifiers":[]})");
    EXPECT_EQ(inventory.Inventory[0].Annotation, "Initial Weapons");
    EXPECT_EQ(inventory.Inventory[0].DisplayName, "Glock");
}

TEST_P(ClientTest, TheTrustedSideRefusesAnotherPlayersId) {
    const auto other = Login("device-other");
    Login("device-1");
    EXPECT_TRUE(
        ErrorOf(loop, client, client.GetPlayerInventory({other.PlayerId})).Is(ErrorCode::NotAuthorized));
    EXPECT_TRUE(ErrorOf(loop, client, client.GrantItems({"GUNS", {{other.PlayerId, "AK47", "", {}}}}))
                    .Is(ErrorCode::NotAuthorized));
}

INSTANTIATE_TEST_SUITE_P(Transports, ClientTest,
                         ::testing::Values(TransportKind::InProcess, TransportKind::Http), KindName);

// ---- transport failures

class CannedTransport final : public be::ITransport {
public:
    explicit CannedTransport(be::WireResponse answer) : _answer(std::move(answer)) {}
    be::WireResponse Send(const be::WireRequest&) override { return _answer; }

private:
    be::WireResponse _answer;
};

TEST(BackendClientTransport, UnreadableAnswersAndUnreachableServicesAreErrorsNotCrashes) {
    MainLoop loop;
    const std::vector<std::pair<const char*, be::WireResponse>> garbage = {
        {"not JSON", {200, "<html>proxy error</html>"}},
        {"no data", {200, "{}"}},
        {"wrong kinds", {200, R"({"data": {"PlayerId": 5, "SessionTicket": [], "NewlyCreated": "yes"}})"}},
        {"error without fields", {500, R"({"error": 7})"}},
        // The JSON reader would stop at the NUL and take the answer before it.
        {"an answer, a NUL, then garbage",
         {200, std::string(R"({"data": {"PlayerId": "P", "SessionTicket": "T", "NewlyCreated": true}})") +
                   std::string(1, '\0') + "garbage"}},
    };
    for (const auto& [what, answer] : garbage) {
        CannedTransport transport(answer);
        be::BackendClient client(transport, loop);
        const auto error = ErrorOf(loop, client, client.LoginWithDeviceId({"device", true}));
        EXPECT_TRUE(error.Is(ErrorCode::MalformedAnswer)) << what << ": " << error.what();
        EXPECT_TRUE(client.PlayerId().empty()) << what;
    }

    // A port nobody listens on: bind one, then close it.
    int port = 0;
    {
        TempDir dir;
        be::ServiceOptions options;
        options.DataFolder = dir / "data";
        options.ContentFolder = CORVEL_BACKEND_CONTENT_DIR;
        options.Log = [](be::LogLevel, const std::string&) {};
        be::Service service(options);
        be::HttpServer server(service);
        port = server.Start();
    }
    be::HttpTransport transport(port);
    be::BackendClient client(transport, loop);
    const auto error = ErrorOf(loop, client, client.LoginWithDeviceId({"device", true}));
    EXPECT_TRUE(error.Is(ErrorCode::ServiceUnreachable)) << error.what();
}

}  // namespace
}  // namespace corvel::testing::backend
