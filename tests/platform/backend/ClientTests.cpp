// The asynchronous client over both transports: answers on the loop, never inline, once each, in
// call order, with the service's errors; and what it does when the transport fails.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <thread>

#include "BackendTestSupport.h"
#include "platform/async/Task.h"
#include "platform/backend/BackendClient.h"
#include "platform/loop/MainLoop.h"

namespace platform::backend::testing {
namespace {

using be::ErrorCode;
using platform::async::Task;
using platform::loop::MainLoop;

// Delivers what the client's worker has posted: waits for the worker (no sleeping), then one frame.
template <class T>
void Pump(MainLoop& loop, be::BackendClient& client, const Task<T>& task) {
    // A coroutine with several requests needs a round for each answer, since the next request is
    // sent only once the loop has resumed the body. The limit makes a task that never completes
    // fail the test instead of hanging it.
    for (int i = 0; i < 1000 && !task.IsCompleted(); ++i) {
        client.Drain();
        loop.Step(MainLoop::DefaultStep);
    }
    // A failed ASSERT returns from Pump alone; the calling test goes on.
    ASSERT_TRUE(task.IsCompleted());
}

template <class T>
T Await(MainLoop& loop, be::BackendClient& client, Task<T> task) {
    Pump(loop, client, task);
    return std::move(task).Result();
}

inline void Await(MainLoop& loop, be::BackendClient& client, Task<> task) {
    Pump(loop, client, task);
    // There is no value to return, but Result throws the error of a faulted task, so a failure is
    // not passed over in silence.
    task.Result();
}

// The error of a task that has faulted already; waits for nothing.
template <class T>
be::BackendError FaultOf(const Task<T>& task) {
    EXPECT_TRUE(task.IsFaulted());
    // Rethrowing an empty exception pointer is undefined behaviour, hence the second check after
    // the EXPECT.
    if (task.IsFaulted()) {
        try {
            std::rethrow_exception(task.Exception());
        } catch (const be::BackendError& e) {
            return e;
        } catch (...) {
        }
    }
    ADD_FAILURE() << "not a BackendError";
    // Reached when the task has not faulted or holds another type of exception. The test has been
    // marked as failed by then, and code 0 merely gives the caller something to inspect.
    return be::BackendError(0, "", "", 0);
}

// Pumps the task to its end first, so it suits calls still under way; FaultOf alone is for tasks
// known to have faulted.
template <class T>
be::BackendError ErrorOf(MainLoop& loop, be::BackendClient& client, Task<T> task) {
    Pump(loop, client, task);
    return FaultOf(task);
}

class ClientTest : public ::testing::TestWithParam<Backend> {
protected:
    // The order of these members matters: the client refers to the harness's transport and to the
    // loop, and as the last one declared it is destroyed first.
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
    // Once this returns the worker is done with the request, so whatever is still outstanding
    // waits for the loop alone.
    client.Drain();
    // The answer is there, but only the loop delivers it.
    EXPECT_FALSE(login.IsCompleted());
    loop.Step(MainLoop::DefaultStep);
    ASSERT_TRUE(login.IsCompletedSuccessfully());
    EXPECT_EQ(login.Result().PlayerId, client.PlayerId());

    // Having no captures, the lambda leaves nothing behind in its closure: the coroutine's frame
    // holds the parameters, and the references point to objects that outlive the task.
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
    // Stops the test before the lookups below, which would throw if an entry were missing.
    ASSERT_EQ(data.Data.size(), 2u);
    EXPECT_EQ(data.Data.at("WallerAccount").Value, R"({"Account":"w"})");
    // The request set no permission, so this is the value given by default.
    EXPECT_EQ(data.Data.at("WallerAccount").Permission, "Private");
}

TEST_P(ClientTest, RefusalsCarryTheServicesCodeAndMessage) {
    // Sent before any login, so there is no session for it yet.
    const auto early = ErrorOf(loop, client, client.GetInventory());
    EXPECT_TRUE(early.Is(ErrorCode::NotAuthenticated));

    Login();
    // A new player holds 500 GD, so this is refused for lack of funds, and the last check of the
    // test finds the 500 untouched.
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

// Starts twenty requests without waiting between them. From 500 GD the balances must read 501, 502
// and so on up to 520, which would not hold if answers were swapped, lost or delivered twice.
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
    // Extra frames after the last answer: a second delivery would get its chance here and push the
    // count above twenty.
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
    // Has to come first: the player id it returns goes into most of the requests below.
    const auto login = co_await c.LoginWithDeviceId(loginRequest);
    const be::GetTitleDataRequest titleRequest{{"InitialWeapons"}};
    const auto title = co_await c.GetTitleData(titleRequest);
    // Title data values are text, so the list of weapons is JSON held in a string and needs
    // parsing of its own.
    const auto initial = nlohmann::json::parse(title.Data.at("InitialWeapons"))["weapons"];
    be::GrantItemsRequest grant;
    grant.CatalogVersion = "GUNS";
    // One grant for each weapon, all sent in a single request, each with its own starting custom
    // data.
    for (const auto& id : initial) {
        grant.ItemGrants.push_back({login.PlayerId,
                                    id.get<std::string>(),
                                    "Initial Weapons",
                                    {{"level", "1"}, {"modifierID", R"({"Modifiers":[]})"}}});
    }
    co_await c.GrantItems(grant);
    const be::GetPlayerInventoryRequest inventoryRequest{login.PlayerId};
    const auto inventory = co_await c.GetPlayerInventory(inventoryRequest);
    // Copied before the revoke at the end, so owned lists six weapons although the player finishes
    // with five.
    for (const auto& item : inventory.Inventory)
        owned.push_back(item.ItemId);
    be::UpdateItemDataRequest levelUp{login.PlayerId, inventory.Inventory.front().ItemInstanceId, {}};
    // Names just the level; the test checks afterwards that modifierID has kept its value.
    levelUp.Data["level"] = "2";
    co_await c.UpdateItemData(levelUp);
    const be::CurrencyChangeRequest spend{"GD", 250};
    const auto spent = co_await c.SubtractCurrency(spend);
    // 500 at the start less 250 spent leaves 250, taken from the service's answer.
    cubes = spent.Balance;
    const be::UpdateStatisticRequest score{"5", 1200};
    co_await c.UpdateStatistic(score);
    const be::GetLeaderboardAroundPlayerRequest around{"5", 1};
    const auto board = co_await c.GetLeaderboardAroundPlayer(around);
    // The ASSERT macros contain a plain return, which a coroutine may not have. Throwing faults
    // the task instead, and Await passes the exception on to the test.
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
    // Six weapons were granted and the last was revoked. The first keeps its place and carries the
    // new level.
    ASSERT_EQ(inventory.Inventory.size(), 5u);
    EXPECT_EQ(inventory.Inventory[0].CustomData.at("level"), "2");
    EXPECT_EQ(inventory.Inventory[0].CustomData.at("modifierID"), R"({"Modifiers":[]})");
    EXPECT_EQ(inventory.Inventory[0].Annotation, "Initial Weapons");
    EXPECT_EQ(inventory.Inventory[0].DisplayName, "Glock");
}

TEST_P(ClientTest, TheTrustedSideRefusesAnotherPlayersId) {
    const auto other = Login("device-other");
    // The second login replaces the first session on the same client, so the id kept from the
    // first now belongs to someone else.
    Login("device-1");
    EXPECT_TRUE(
        ErrorOf(loop, client, client.GetPlayerInventory({other.PlayerId})).Is(ErrorCode::NotAuthorized));
    EXPECT_TRUE(ErrorOf(loop, client, client.GrantItems({"GUNS", {{other.PlayerId, "AK47", "", {}}}}))
                    .Is(ErrorCode::NotAuthorized));
}

// Runs each ClientTest on the four pairs of transport and engine, under names such as
// InProcessSqlite.
INSTANTIATE_TEST_SUITE_P(Backends, ClientTest, EveryBackend, BackendName);

// ---- transport failures

class CannedTransport final : public be::ITransport {
public:
    // Gives the same answer to each request, whatever was asked, so a test decides exactly which
    // bytes the client has to read.
    explicit CannedTransport(be::WireResponse answer) : _answer(std::move(answer)) {}
    be::WireResponse Send(const be::WireRequest&) override { return _answer; }

private:
    be::WireResponse _answer;
};

TEST(BackendClientTransport, UnreadableAnswersAndUnreachableServicesAreErrorsNotCrashes) {
    MainLoop loop;
    // Each body fails at a different depth: no JSON at all, JSON without data, data whose fields
    // have the wrong types, and an error that is not an object. All four must end in the same
    // error code.
    const std::vector<std::pair<const char*, be::WireResponse>> garbage = {
        {"not JSON", {200, "<html>proxy error</html>"}},
        {"no data", {200, "{}"}},
        {"wrong kinds", {200, R"({"data": {"PlayerId": 5, "SessionTicket": [], "NewlyCreated": "yes"}})"}},
        {"error without fields", {500, R"({"error": 7})"}},
    };
    for (const auto& [what, answer] : garbage) {
        CannedTransport transport(answer);
        be::BackendClient client(transport, loop);
        const auto error = ErrorOf(loop, client, client.LoginWithDeviceId({"device", true}));
        EXPECT_TRUE(error.Is(ErrorCode::MalformedAnswer)) << what << ": " << error.what();
        // A login that could not be read leaves no player behind in the client.
        EXPECT_TRUE(client.PlayerId().empty()) << what;
    }

    // A port nobody listens on: bind one, then close it.
    int port = 0;
    {
        TempDir dir;
        be::ServiceOptions options;
        options.DataFolder = dir / "data";
        options.ContentFolder = CORVEL_BACKEND_CONTENT_DIR;
        // Swallows the service's log lines; this service exists only to obtain a port number.
        options.Log = [](be::LogLevel, const std::string&) {};
        be::Service service(options);
        be::HttpServer server(service);
        port = server.Start();
    }
    be::HttpTransport transport(port);
    // Declared before the client, because the log function writes here through a reference for as
    // long as the client lives.
    std::vector<std::string> lines;
    be::BackendClientOptions options;
    options.Log = [&lines](const std::string& line) { lines.push_back(line); };
    be::BackendClient client(transport, loop, options);
    const auto error = ErrorOf(loop, client, client.LoginWithDeviceId({"device", true}));
    EXPECT_TRUE(error.Is(ErrorCode::ServiceUnreachable)) << error.what();
    EXPECT_TRUE(error.NoAnswer());
    // A second failure of the same kind must add no line.
    ErrorOf(loop, client, client.LoginWithDeviceId({"device", true}));
    // Said once, naming the address and the cause.
    ASSERT_EQ(lines.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and leaves the rest of the line open.
    EXPECT_EQ(lines[0].rfind(
                  "cannot reach the backend at 127.0.0.1:" + std::to_string(port) + ": no connection", 0),
              0u)
        << lines[0];
}

// The JSON library alone would stop at a NUL byte and take what came before it for the answer.
TEST(BackendClientTransport, AnAnswerHoldingANulByteIsRefusedWholeNotHalfRead) {
    MainLoop loop;
    // Built by count, because a string made from a plain "\0" literal would be empty.
    const std::string nul(1, '\0');
    const std::string login = R"({"data": {"PlayerId": "P", "SessionTicket": "T", "NewlyCreated": true}})";
    const std::string refusal = R"({"error": {"code": 1059, "name": "InsufficientFunds", "message": "low"}})";
    struct Case {
        const char* what;
        be::WireResponse answer;
    };
    // Several of these begin with a complete, valid answer, so a reader that stops at the NUL
    // would accept a login or report InsufficientFunds instead of refusing the whole body.
    const std::vector<Case> cases = {
        {"an answer, a NUL, then garbage", {200, login + nul + "garbage"}},
        {"an answer, a NUL, then another answer", {200, login + nul + login}},
        {"a refusal, a NUL, then an answer", {409, refusal + nul + login}},
        {"a NUL inside a text",
         {200, R"({"data": {"PlayerId": "P)" + nul + R"(Q", "SessionTicket": "T", "NewlyCreated": true}})"}},
        {"a NUL before the answer", {200, nul + login}},
    };
    for (const auto& c : cases) {
        CannedTransport transport(c.answer);
        be::BackendClient client(transport, loop);
        const auto error = ErrorOf(loop, client, client.LoginWithDeviceId({"device", true}));
        EXPECT_TRUE(error.Is(ErrorCode::MalformedAnswer)) << c.what << ": " << error.what();
        // The message must name the place of the first NUL: 0 when it precedes the answer, and the
        // length of the login text when it follows one.
        const auto offset = c.answer.Body.find('\0');
        EXPECT_NE(error.Message().find("a NUL byte at offset " + std::to_string(offset)), std::string::npos)
            << c.what << ": " << error.Message();
        EXPECT_TRUE(client.PlayerId().empty()) << c.what;
    }
    // Written as an escape, a NUL is a character of a text like any other.
    CannedTransport escaped(
        {200, R"({"data": {"PlayerId": "P\u0000Q", "SessionTicket": "T", "NewlyCreated": true}})"});
    be::BackendClient client(escaped, loop);
    // The length is given because construction from a literal alone would stop at the NUL and
    // yield just "P".
    EXPECT_EQ(Await(loop, client, client.LoginWithDeviceId({"device", true})).PlayerId,
              std::string("P\0Q", 3));
}

// ---- time-outs, and a backend that does not answer

// Holds every request until the test opens it, then passes it on; counts the requests it was given.
class GateTransport final : public be::ITransport {
public:
    // Keeps a reference, so the inner transport must outlive the gate.
    explicit GateTransport(be::ITransport& inner) : _inner(inner) {}
    be::WireResponse Send(const be::WireRequest& request) override {
        {
            // The lock ends with this block, before the request is passed on, so SetOpen and Given
            // are not held up while the inner transport works.
            std::unique_lock lock(_mutex);
            // Counted on arrival and not on passing, so WaitGiven can tell that a request is being
            // held at the gate.
            ++_given;
            _changed.notify_all();
            // Bounded, so that a broken test ends instead of hanging.
            _changed.wait_for(lock, std::chrono::seconds(30), [this] { return _open; });
        }
        return _inner.Send(request);
    }
    // The client puts this text into its log lines, which the tests below compare word for word.
    std::string Describe() const override { return "the backend behind the gate"; }
    void SetOpen(bool open) {
        std::lock_guard lock(_mutex);
        _open = open;
        // One condition variable serves both the held requests and WaitGiven, so everyone is woken
        // and checks its own condition again.
        _changed.notify_all();
    }
    // Returns false if the count is not reached within ten seconds, so callers assert on the
    // result.
    bool WaitGiven(int count) {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, std::chrono::seconds(10), [&] { return _given >= count; });
    }
    int Given() {
        std::lock_guard lock(_mutex);
        return _given;
    }

private:
    be::ITransport& _inner;
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _open = false;
    int _given = 0;
};

class ClientTimeOutTest : public ::testing::Test {
protected:
    ClientTimeOutTest() {
        options.Log = [this](const std::string& line) { lines.push_back(line); };
    }
    ~ClientTimeOutTest() override { gate.SetOpen(true); }  // the worker must be free to end

    MainLoop loop;
    Harness harness{TransportKind::InProcess};
    // Declared after the harness, whose transport it refers to.
    GateTransport gate{harness.Transport()};
    std::vector<std::string> lines;
    be::BackendClientOptions options;
};

TEST_F(ClientTimeOutTest, ARequestWithoutAnAnswerFailsAtItsDeadlineOnRealTimeAndALateAnswerIsDropped) {
    be::BackendClient client(gate, loop, options);
    loop.SetTimeScale(0);  // a pop-up holds game time: the deadline runs on
    auto login = client.LoginWithDeviceId({"device-1", true});
    // Waits behind the login, which is stuck at the gate, so this request does not reach the
    // transport.
    auto queued = client.GetTitleData({{"Version"}});
    ASSERT_TRUE(gate.WaitGiven(1));
    // Stops just short of the default limit of 10000 ms; the next 0.2 s carry the clock to about
    // 10.1 s. Both tasks fail then, so a request's time runs from the call and not from when it is
    // sent.
    loop.RunFor(9.9);
    EXPECT_FALSE(login.IsCompleted());
    EXPECT_FALSE(queued.IsCompleted());
    loop.RunFor(0.2);
    for (const auto& error : {FaultOf(login), FaultOf(queued)}) {
        EXPECT_TRUE(error.Is(ErrorCode::TimedOut)) << error.what();
        EXPECT_TRUE(error.NoAnswer());
    }
    // Two requests timed out, but the unreachable backend is reported once.
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{"cannot reach the backend behind the gate: no answer within 10000 ms"}));

    // The answer comes after all: dropped, and said once; the one still queued is never sent, and
    // the late login's session is not taken.
    gate.SetOpen(true);
    client.Drain();
    loop.RunFrames(3);
    EXPECT_TRUE(FaultOf(login).Is(ErrorCode::TimedOut));
    // Only the login ever arrived: the queued request had expired before its turn and was skipped.
    EXPECT_EQ(gate.Given(), 1);
    EXPECT_TRUE(client.PlayerId().empty());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(
        lines[1],
        "the answer of the backend behind the gate to Client/LoginWithDeviceId came after its time-out of "
        "10000 ms and was dropped");

    // The backend answers again; once it stops answering, that is said again.
    const auto session = Await(loop, client, client.LoginWithDeviceId({"device-1", true}));
    EXPECT_EQ(client.PlayerId(), session.PlayerId);
    gate.SetOpen(false);
    auto stuck = client.GetInventory();
    // The third arrival: the late login, the login that succeeded, and now this one. Waiting for
    // it makes sure that the request is held by the closed gate.
    ASSERT_TRUE(gate.WaitGiven(3));
    loop.RunFor(10.0);
    EXPECT_TRUE(FaultOf(stuck).Is(ErrorCode::TimedOut));
    EXPECT_EQ(lines.size(), 3u);
    // A successful answer in between makes the next failure news again, with the same wording as
    // the first.
    EXPECT_EQ(lines.back(), lines.front());
}

TEST_F(ClientTimeOutTest, TheTimeOutIsTheClientsOption) {
    // Set before the client is built, which is when the options are handed over.
    options.Timeout = std::chrono::milliseconds(500);
    be::BackendClient client(gate, loop, options);
    auto login = client.LoginWithDeviceId({"device-1", true});
    // 0.45 s is inside the limit of 0.5 s, and another 0.1 s goes past it.
    loop.RunFor(0.45);
    EXPECT_FALSE(login.IsCompleted());
    loop.RunFor(0.1);
    EXPECT_TRUE(FaultOf(login).Is(ErrorCode::TimedOut));
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{"cannot reach the backend behind the gate: no answer within 500 ms"}));
}

// Answers as a transport does when nothing can be reached, until it is told to pass requests on.
class FailingTransport final : public be::ITransport {
public:
    explicit FailingTransport(be::ITransport& inner) : _inner(inner) {}
    be::WireResponse Send(const be::WireRequest& request) override {
        // Requests are sent from the client's worker while the test flips the flag from its own
        // thread, so the flag is atomic.
        if (!failing) return _inner.Send(request);
        // Has the same shape as a refusal by the service, so the error code has to tell the two
        // apart.
        return {502, R"({"error":{"code":1600,"name":"ServiceUnreachable","message":"the line is down"}})"};
    }
    std::string Describe() const override { return "the backend down the line"; }
    std::atomic<bool> failing{true};

private:
    be::ITransport& _inner;
};

// What the game's callers branch on: a refusal is the service's verdict, anything else is none.
TEST_F(ClientTimeOutTest, NoAnswerTellsTransportFailuresFromTheServicesRefusalsAndIsSaidOnce) {
    FailingTransport line(harness.Transport());
    be::BackendClient client(line, loop, options);
    // Three failures in a row, one line in the log.
    for (int i = 0; i < 3; ++i) {
        const auto error = ErrorOf(loop, client, client.LoginWithDeviceId({"device-1", true}));
        EXPECT_TRUE(error.Is(ErrorCode::ServiceUnreachable)) << error.what();
        EXPECT_TRUE(error.NoAnswer());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"cannot reach the backend down the line: the line is down"}));

    line.failing = false;
    // This success ends the run of failures, which is why the next one is logged again and brings
    // the count to two.
    Await(loop, client, client.LoginWithDeviceId({"device-1", true}));
    const auto refused = ErrorOf(loop, client, client.SubtractCurrency({"GD", 100000}));
    EXPECT_TRUE(refused.Is(ErrorCode::InsufficientFunds));
    // The service did answer, even though it said no; the same goes for the unknown catalog below.
    EXPECT_FALSE(refused.NoAnswer());
    EXPECT_FALSE(ErrorOf(loop, client, client.GetCatalog({"NOPE"})).NoAnswer());

    line.failing = true;
    EXPECT_TRUE(ErrorOf(loop, client, client.GetInventory()).NoAnswer());
    EXPECT_EQ(lines.size(), 2u);  // said again once the backend had answered in between

    // What is not the service's answer is no verdict either.
    CannedTransport garbage({200, "<html>proxy error</html>"});
    be::BackendClient confused(garbage, loop, options);
    EXPECT_TRUE(ErrorOf(loop, confused, confused.GetInventory()).NoAnswer());
}

// A backend that takes the connection and never answers (frozen): the HTTP transport's own
// time-out frees the worker, so Drain ends and the task fails.
TEST(BackendClientTransport, AFrozenBackendFreesTheWorkerAtTheTransportsTimeOut) {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port is left at zero, which lets the kernel pick a free one; getsockname reads the
    // choice back below.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Passed to getsockname both ways: the room available goes in, the size written comes out.
    socklen_t size = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 8), 0);  // the kernel takes the connection; nobody reads it
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
    const int port = ntohs(address.sin_port);

    MainLoop loop;
    std::vector<std::string> lines;
    be::BackendClientOptions options;
    options.Timeout = std::chrono::milliseconds(300);
    options.Log = [&lines](const std::string& line) { lines.push_back(line); };
    // The transport gets the same limit as the client. The client's own deadline fails the task
    // but cannot interrupt a blocked read; that takes a limit in the transport.
    be::HttpTransport transport(port, be::HttpTransportOptions::Within(options.Timeout));
    {
        // The block ends the client, and with it its use of the connection, before the listening
        // socket is closed.
        be::BackendClient client(transport, loop, options);
        auto login = client.LoginWithDeviceId({"device", true});
        client.Drain();  // ends: the transport gave up
        loop.Step(MainLoop::DefaultStep);
        EXPECT_TRUE(FaultOf(login).NoAnswer());
        ASSERT_EQ(lines.size(), 1u);
        // Only the start of the line is fixed; the cause after the colon is left open.
        EXPECT_EQ(lines[0].rfind("cannot reach the backend at 127.0.0.1:" + std::to_string(port) + ": ", 0),
                  0u)
            << lines[0];
    }
    ::close(listener);
}

}  // namespace
}  // namespace platform::backend::testing
