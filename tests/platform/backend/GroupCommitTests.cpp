// Writes that wait together share one transaction. The writer is held inside the log line of one
// write while the writes under test are handed to the service, so that they are carried out as
// one group once it lets go: each must be answered as if it had come alone, a refused or failed one
// must be undone alone, and each must see the ones before it. On PostgreSQL, a group that met
// another writer's change is carried out again one write at a time.

#include <libpq-fe.h>
#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "BackendTestSupport.h"

namespace platform::backend::testing {
namespace {

using be::ErrorCode;
namespace ops = be::ops;

// A safety net only: every wait below ends as soon as what it waits for has happened.
constexpr std::chrono::seconds Patience{60};

// The service's log sink. Armed, it holds the thread that logs the next line of `HoldOn` until
// Release; every line is kept.
class WriterHold {
public:
    static constexpr const char* HoldOn = "backend: Client/UpdateStatistic";

    be::LogSink Sink() {
        return [this](be::LogLevel, const std::string& line) {
            std::unique_lock lock(_mutex);
            _text += line + "\n";
            if (!_armed || line.rfind(HoldOn, 0) != 0) return;
            _armed = false;
            _held = true;
            _changed.notify_all();
            _changed.wait(lock, [this] { return _released; });
        };
    }
    void Arm() {
        std::lock_guard lock(_mutex);
        _armed = true;
        _held = false;
        _released = false;
    }
    bool AwaitHeld() {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, Patience, [this] { return _held; });
    }
    void Release() {
        std::lock_guard lock(_mutex);
        _released = true;
        _changed.notify_all();
    }
    std::string Text() const {
        std::lock_guard lock(_mutex);
        return _text;
    }

private:
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    bool _armed = false;
    bool _held = false;
    bool _released = false;
    std::string _text;
};

// Answers that come back on the writer's thread, each in its numbered slot.
class Answers {
public:
    explicit Answers(std::size_t count) : _answers(count), _in(count, false) {}
    std::function<void(be::WireResponse)> Slot(std::size_t index) {
        return [this, index](const be::WireResponse& response) {
            std::lock_guard lock(_mutex);
            _answers[index].status = response.Status;
            _answers[index].body = Json::parse(response.Body, nullptr, false);
            _in[index] = true;
            ++_count;
            _changed.notify_all();
        };
    }
    bool Has(std::size_t index) {
        std::lock_guard lock(_mutex);
        return _in[index];
    }
    bool AwaitAll() {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, Patience, [this] { return _count == _answers.size(); });
    }
    std::vector<Answer> All() {
        std::lock_guard lock(_mutex);
        return _answers;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<Answer> _answers;
    std::vector<bool> _in;
    std::size_t _count = 0;
};

// Runs SQL on the service's file from outside, as an operator's tool would.
void Execute(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

be::WireRequest Request(const char* operation, const Json& body, const std::string& ticket = {},
                        const std::string& secret = {}) {
    return be::WireRequest{operation, ticket, secret, body.dump()};
}

Json Change(int amount, const std::string& requestId = {}) {
    Json body{{"VirtualCurrency", "GD"}, {"Amount", amount}};
    if (!requestId.empty()) body["RequestId"] = requestId;
    return body;
}

Json Grant(const std::string& playerId, const std::string& requestId = {}) {
    Json body{{"CatalogVersion", "GUNS"},
              {"ItemGrants",
               Json::array({{{"PlayerId", playerId}, {"ItemId", "M4"}, {"Data", {{"level", "1"}}}}})}};
    if (!requestId.empty()) body["RequestId"] = requestId;
    return body;
}

// A database of its own on the tests' PostgreSQL server, dropped at the end; none on SQLite.
class Database {
public:
    explicit Database(Engine engine) {
        if (engine == Engine::Postgres) _name = corvel::testing::PostgresServer::Shared().NewDatabase();
    }
    ~Database() {
        if (!_name.empty()) corvel::testing::PostgresServer::Shared().DropDatabase(_name);
    }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    std::string Url() const {
        return _name.empty() ? std::string() : corvel::testing::PostgresServer::Shared().Url(_name);
    }

private:
    std::string _name;
};

// One service in its own folder (or on its own PostgreSQL database), reached in this process.
class Backend {
public:
    explicit Backend(std::size_t maxQueuedWrites = be::ServiceOptions{}.MaxQueuedWrites,
                     Engine engine = Engine::Sqlite)
        : _database(engine), _maxQueuedWrites(maxQueuedWrites) {
        Start();
        holder = LoginDevice(Transport(), "holder");
    }
    explicit Backend(Engine engine) : Backend(be::ServiceOptions{}.MaxQueuedWrites, engine) {}

    void Start() {
        be::ServiceOptions o;
        o.DataFolder = _dir / "data";
        o.DatabaseUrl = _database.Url();
        o.ContentFolder = CORVEL_BACKEND_CONTENT_DIR;
        o.Secret = be::ServerSecret::FromValue(TestSecret);
        o.Log = hold.Sink();
        o.MaxQueuedWrites = _maxQueuedWrites;
        _service = std::make_unique<be::Service>(std::move(o));
        _transport = std::make_unique<be::InProcessTransport>(*_service);
    }
    void Stop() {
        _transport.reset();
        _service.reset();
    }

    // Holds the writer inside a write of its own, which it has carried out: the writes handed over
    // from now on wait together.
    bool HoldTheWriter() {
        hold.Arm();
        _service->Submit(
            Request(ops::UpdateStatistic, Json{{"StatisticName", "1"}, {"Value", 1}}, holder.ticket),
            [](const be::WireResponse&) {});
        return hold.AwaitHeld();
    }

    // The requests carried out as one group, in this order; `whileWaiting` runs once they all wait.
    std::vector<Answer> InOneGroup(
        const std::vector<be::WireRequest>& requests, const std::function<void()>& whileWaiting = [] {}) {
        EXPECT_TRUE(HoldTheWriter());
        Answers answers(requests.size());
        for (std::size_t i = 0; i < requests.size(); ++i)
            _service->Submit(requests[i], answers.Slot(i));
        whileWaiting();
        hold.Release();
        EXPECT_TRUE(answers.AwaitAll());
        return answers.All();
    }

    // The requests one after another, each answered before the next is sent.
    std::vector<Answer> OneByOne(const std::vector<be::WireRequest>& requests) {
        std::vector<Answer> answers;
        for (const auto& r : requests)
            answers.push_back(Send(Transport(), r.Operation, r.Body, r.SessionTicket, r.Secret));
        return answers;
    }

    Json Inventory(const Session& s) {
        return Send(Transport(), ops::GetInventory, Json::object(), s.ticket).Data();
    }
    int Cubes(const Session& s) { return Inventory(s)["VirtualCurrency"]["GD"].get<int>(); }

    be::ITransport& Transport() { return *_transport; }
    be::Service& Service() { return *_service; }
    std::filesystem::path File() const { return _dir / "data" / be::Service::DatabaseFileName; }
    std::string DatabaseUrl() const { return _database.Url(); }

    WriterHold hold;
    Session holder;

private:
    TempDir _dir{"corvel-group"};
    Database _database;
    std::size_t _maxQueuedWrites;
    std::unique_ptr<be::Service> _service;
    std::unique_ptr<be::InProcessTransport> _transport;
};

bool Committed(const WriterHold& hold, std::size_t writes, const char* how = "committed in one transaction") {
    return hold.Text().find("backend: " + std::to_string(writes) + " writes " + how) != std::string::npos;
}

class GroupCommitOn : public ::testing::TestWithParam<Engine> {};

TEST_P(GroupCommitOn, EachWriteOfAGroupIsAnsweredAsIfAloneAndARefusedOneIsUndoneAlone) {
    // The same script on two services: in one group on the first, one request at a time on the other.
    struct World {
        Session player;
        std::string instance;
    };
    auto setUp = [](Backend& backend) {
        World w;
        w.player = LoginDevice(backend.Transport(), "device-1");
        const auto grant =
            Send(backend.Transport(), ops::TrustedGrantItems, Grant(w.player.playerId), w.player.ticket);
        EXPECT_TRUE(grant.Ok()) << grant.body.dump();
        w.instance = grant.Data()["ItemGrantResults"][0]["ItemInstanceId"];
        return w;
    };
    auto script = [](const World& w) {
        const std::string& t = w.player.ticket;
        return std::vector<be::WireRequest>{
            Request(ops::SubtractCurrency, Change(300), t),  // 200 left
            Request(ops::SubtractCurrency, Change(300), t),  // refused: only 200
            Request(ops::AddCurrency, Change(-5), t),        // refused: a bad amount
            Request(ops::UpdatePlayerData, Json{{"Data", {{"QuestListStatus", "{}"}}}}, t),
            Request(ops::AddCurrency, Change(5), std::string(64, 'A')),  // refused: no such session
            // Refused after its first deletion was made: the deletion is undone with it.
            Request(ops::TrustedRevokeItems,
                    Json{{"Items",
                          {{{"PlayerId", w.player.playerId}, {"ItemInstanceId", w.instance}},
                           {{"PlayerId", w.player.playerId}, {"ItemInstanceId", "0000000000000000"}}}}},
                    t),
            Request(ops::SubtractCurrency, Change(200), t),  // sees the first, and not the refused
        };
    };

    Backend grouped(GetParam());
    const World g = setUp(grouped);
    // While the group waits, reads are answered, and see none of it.
    const auto together = grouped.InOneGroup(script(g), [&] { EXPECT_EQ(grouped.Cubes(g.player), 500); });
    EXPECT_TRUE(Committed(grouped.hold, 7)) << grouped.hold.Text();

    Backend alone(GetParam());
    const auto apart = alone.OneByOne(script(setUp(alone)));

    ASSERT_EQ(together.size(), apart.size());
    for (std::size_t i = 0; i < together.size(); ++i) {
        EXPECT_EQ(together[i].status, apart[i].status) << "request " << i;
        EXPECT_EQ(together[i].body, apart[i].body) << "request " << i;
    }
    EXPECT_EQ(together[0].Data()["Balance"], 200);
    EXPECT_EQ(together[1].Code(), Code(ErrorCode::InsufficientFunds));
    EXPECT_EQ(together[2].Code(), Code(ErrorCode::InvalidAmount));
    EXPECT_TRUE(together[3].Ok());
    EXPECT_EQ(together[4].Code(), Code(ErrorCode::NotAuthenticated));
    EXPECT_EQ(together[5].Code(), Code(ErrorCode::ItemInstanceNotFound));
    EXPECT_EQ(together[6].Data()["Balance"], 0);

    // What the group left, read back after a restart.
    grouped.Stop();
    grouped.Start();
    const auto inventory = grouped.Inventory(g.player);
    EXPECT_EQ(inventory["VirtualCurrency"]["GD"], 0);
    ASSERT_EQ(inventory["Inventory"].size(), 1u);
    EXPECT_EQ(inventory["Inventory"][0]["ItemInstanceId"], g.instance);
    const auto data = Send(grouped.Transport(), ops::GetPlayerData, Json::object(), g.player.ticket);
    EXPECT_EQ(data.Data()["Data"]["QuestListStatus"]["Value"], "{}");
}

TEST_P(GroupCommitOn, CopiesOfOneRequestIdInOneGroupApplyOnce) {
    Backend backend(GetParam());
    const auto s = LoginDevice(backend.Transport(), "device-1");
    const auto answers = backend.InOneGroup({
        Request(ops::AddCurrency, Change(10, "add-1"), s.ticket),
        Request(ops::AddCurrency, Change(10, "add-1"), s.ticket),      // a copy: answered as the first
        Request(ops::SubtractCurrency, Change(5, "add-1"), s.ticket),  // the id names another operation
        Request(ops::TrustedGrantItems, Grant(s.playerId, "grant-1"), s.ticket),
        Request(ops::TrustedGrantItems, Grant(s.playerId, "grant-1"), s.ticket),
        Request(ops::SubtractCurrency, Change(1000, "spend-1"), s.ticket),  // refused: leaves no record
        Request(ops::AddCurrency, Change(600), s.ticket),
        Request(ops::SubtractCurrency, Change(1000, "spend-1"), s.ticket),  // so this one applies
    });
    EXPECT_TRUE(Committed(backend.hold, 8)) << backend.hold.Text();
    ASSERT_TRUE(answers[0].Ok());
    EXPECT_EQ(answers[0].Data()["Balance"], 510);
    EXPECT_EQ(answers[1].body, answers[0].body);
    EXPECT_EQ(answers[2].Code(), Code(ErrorCode::InvalidRequest));
    ASSERT_TRUE(answers[3].Ok()) << answers[3].body.dump();
    EXPECT_EQ(answers[4].body, answers[3].body);
    EXPECT_EQ(answers[5].Code(), Code(ErrorCode::InsufficientFunds));
    EXPECT_EQ(answers[6].Data()["Balance"], 1110);
    EXPECT_EQ(answers[7].Data()["Balance"], 110);

    const auto inventory = backend.Inventory(s);
    EXPECT_EQ(inventory["VirtualCurrency"]["GD"], 110);
    EXPECT_EQ(inventory["Inventory"].size(), 1u);
    // A later copy, alone, still changes nothing.
    EXPECT_EQ(Send(backend.Transport(), ops::AddCurrency, Change(10, "add-1"), s.ticket).body,
              answers[0].body);
    EXPECT_EQ(backend.Cubes(s), 110);
}

INSTANTIATE_TEST_SUITE_P(Engines, GroupCommitOn, ::testing::Values(Engine::Sqlite, Engine::Postgres),
                         [](const ::testing::TestParamInfo<Engine>& info) {
                             return info.param == Engine::Sqlite ? "Sqlite" : "Postgres";
                         });

// A connection of the test's own to the service's PostgreSQL database, as another process's.
class OtherWriter {
public:
    explicit OtherWriter(const std::string& url) : _conn(PQconnectdb(url.c_str())) {
        EXPECT_EQ(PQstatus(_conn), CONNECTION_OK) << PQerrorMessage(_conn);
    }
    ~OtherWriter() { PQfinish(_conn); }
    OtherWriter(const OtherWriter&) = delete;
    OtherWriter& operator=(const OtherWriter&) = delete;

    // Runs one statement with its parameters; the first column of the first row, if any.
    std::string Run(const char* sql, const std::vector<std::string>& parameters = {}) {
        std::vector<const char*> values;
        for (const auto& p : parameters)
            values.push_back(p.c_str());
        PGresult* result = PQexecParams(_conn, sql, static_cast<int>(values.size()), nullptr, values.data(),
                                        nullptr, nullptr, 0);
        const auto status = PQresultStatus(result);
        EXPECT_TRUE(status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
            << sql << ": " << PQerrorMessage(_conn);
        std::string value = PQntuples(result) > 0 ? PQgetvalue(result, 0, 0) : "";
        PQclear(result);
        return value;
    }

private:
    PGconn* _conn;
};

TEST(GroupCommit, AGroupThatMeetsAnotherWritersChangeIsCarriedOutAgainOneByOne) {
    Backend backend(Engine::Postgres);
    const auto s = LoginDevice(backend.Transport(), "device-1");
    // Another process changes the player's balance and holds its transaction open: the group's
    // first write waits for that row, and finds it changed once the other commits.
    OtherWriter other(backend.DatabaseUrl());
    OtherWriter watcher(backend.DatabaseUrl());
    other.Run("BEGIN");
    other.Run("UPDATE balances SET balance = balance + 1000 WHERE player_id = $1 AND code = 'GD'",
              {s.playerId});
    std::thread committer([&] {
        // Commits once a writer of the service waits for the row (a bounded watch, no sleep). Only
        // waits of this test's database count: other tests share the server.
        const auto until = std::chrono::steady_clock::now() + Patience;
        while (std::chrono::steady_clock::now() < until &&
               watcher.Run("SELECT COUNT(*) FROM pg_locks l JOIN pg_stat_activity a ON a.pid = l.pid "
                           "WHERE NOT l.granted AND a.datname = current_database()") == "0") {
        }
        other.Run("COMMIT");
    });
    const auto answers = backend.InOneGroup({
        Request(ops::AddCurrency, Change(10), s.ticket),
        Request(ops::SubtractCurrency, Change(20), s.ticket),
        Request(ops::AddCurrency, Change(5, "add-1"), s.ticket),
        Request(ops::AddCurrency, Change(5, "add-1"), s.ticket),
    });
    committer.join();
    EXPECT_TRUE(Committed(backend.hold, 4, "carried out one by one")) << backend.hold.Text();
    // Each write saw the other's change, and each of the group's before it.
    ASSERT_TRUE(answers[0].Ok()) << answers[0].body.dump();
    EXPECT_EQ(answers[0].Data()["Balance"], 1510);
    ASSERT_TRUE(answers[1].Ok()) << answers[1].body.dump();
    EXPECT_EQ(answers[1].Data()["Balance"], 1490);
    ASSERT_TRUE(answers[2].Ok()) << answers[2].body.dump();
    EXPECT_EQ(answers[2].Data()["Balance"], 1495);
    EXPECT_EQ(answers[3].body, answers[2].body);
    EXPECT_EQ(backend.Cubes(s), 1495);
}

TEST(GroupCommit, AStorageFailureInAGroupFailsThatWriteAloneEvenWhenItEndsTheTransaction) {
    struct Case {
        const char* what;
        const char* raise;    // what the storage does on the poisoned write
        const char* carried;  // how the group was carried out
    };
    const Case cases[] = {
        {"a failed statement", "ABORT", "committed in one transaction"},
        {"a failure that rolls the whole transaction back", "ROLLBACK", "carried out one by one"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Backend backend;
        const auto s = LoginDevice(backend.Transport(), "device-1");
        backend.Stop();
        Execute(backend.File(),
                std::string("CREATE TRIGGER poison BEFORE INSERT ON player_data WHEN NEW.key = "
                            "'poison' BEGIN SELECT RAISE(") +
                    c.raise + ", 'poisoned'); END;");
        backend.Start();
        const auto answers = backend.InOneGroup({
            Request(ops::AddCurrency, Change(10), s.ticket),
            Request(ops::UpdatePlayerData, Json{{"Data", {{"poison", "1"}}}}, s.ticket),
            Request(ops::AddCurrency, Change(20), s.ticket),
        });
        EXPECT_TRUE(Committed(backend.hold, 3, c.carried)) << backend.hold.Text();
        EXPECT_EQ(answers[0].Data()["Balance"], 510);
        EXPECT_EQ(answers[1].status, 500);
        EXPECT_EQ(answers[1].Code(), Code(ErrorCode::InternalError));
        EXPECT_EQ(answers[1].body["error"]["message"],
                  "the service could not complete the request; nothing was changed");
        EXPECT_EQ(answers[2].Data()["Balance"], 530);

        backend.Stop();
        backend.Start();
        EXPECT_EQ(backend.Cubes(s), 530);
        const auto data = Send(backend.Transport(), ops::GetPlayerData, Json::object(), s.ticket);
        EXPECT_TRUE(data.Data()["Data"].empty()) << data.body.dump();
    }
}

TEST(GroupCommit, AWriteBeyondTheQueueIsRefusedBusyAtOnceAndTheWaitingOnesApply) {
    Backend backend(/*maxQueuedWrites=*/2);
    const auto s = LoginDevice(backend.Transport(), "device-1");
    ASSERT_TRUE(backend.HoldTheWriter());
    Answers answers(3);
    for (std::size_t i = 0; i < 3; ++i)
        backend.Service().Submit(Request(ops::AddCurrency, Change(10 << i), s.ticket), answers.Slot(i));
    // Answered before the writer moves on.
    EXPECT_FALSE(answers.Has(0));
    EXPECT_FALSE(answers.Has(1));
    EXPECT_TRUE(answers.Has(2));
    backend.hold.Release();
    ASSERT_TRUE(answers.AwaitAll());
    const auto all = answers.All();
    EXPECT_EQ(all[0].Data()["Balance"], 510);
    EXPECT_EQ(all[1].Data()["Balance"], 530);
    EXPECT_EQ(all[2].status, 503);
    EXPECT_EQ(all[2].Code(), Code(ErrorCode::ServerBusy));
    EXPECT_EQ(backend.Cubes(s), 530);
}

TEST(GroupCommit, StoppingTheServiceAnswersTheWritesStillWaitingAndKeepsThem) {
    Backend backend;
    const auto s = LoginDevice(backend.Transport(), "device-1");
    ASSERT_TRUE(backend.HoldTheWriter());
    Answers answers(2);
    backend.Service().Submit(Request(ops::AddCurrency, Change(10), s.ticket), answers.Slot(0));
    backend.Service().Submit(Request(ops::AddCurrency, Change(20), s.ticket), answers.Slot(1));
    backend.hold.Release();
    backend.Stop();
    ASSERT_TRUE(answers.Has(0) && answers.Has(1));
    const auto all = answers.All();
    EXPECT_EQ(all[0].Data()["Balance"], 510);
    EXPECT_EQ(all[1].Data()["Balance"], 530);
    backend.Start();
    EXPECT_EQ(backend.Cubes(s), 530);
}

}  // namespace
}  // namespace platform::backend::testing
