// The service's operations, over both transports: every test runs once in-process and once
// over HTTP on loopback, against a real SQLite file in a temporary folder.

#include <atomic>
#include <thread>

#include "BackendTestSupport.h"

namespace platform::backend::testing {
namespace {

using be::ErrorCode;
namespace ops = be::ops;

// Runs each test against a harness that is built when first needed, from the options as they stand
// at that moment. A typical test logs in, sends operations with the ticket from that login, checks
// the error code or data, and then reads the stored state back to see what really changed. Tests
// that need a verifier or no server secret must set _options before their first use of T() or H(),
// and logging in already counts as such a use.
class ServiceTest : public ::testing::TestWithParam<Backend> {
protected:
    Harness& H() {
        // Built once per test. A later change to _options does not build another harness, so
        // options have to be set before this line first runs.
        if (!_harness) _harness = std::make_unique<Harness>(GetParam(), _options);
        return *_harness;
    }
    be::ITransport& T() { return H().Transport(); }

    HarnessOptions _options;
    std::unique_ptr<Harness> _harness;
};

// ---- accounts and sessions

TEST_P(ServiceTest, LoginCreatesTheAccountOnceAndFindsItAfterwards) {
    const auto first =
        Send(T(), ops::LoginWithDeviceId, Json{{"AndroidDeviceId", "device-1"}, {"CreateAccount", true}});
    ASSERT_TRUE(first.Ok()) << first.body.dump();
    EXPECT_TRUE(first.Data()["NewlyCreated"].get<bool>());
    const auto again =
        Send(T(), ops::LoginWithDeviceId, Json{{"AndroidDeviceId", "device-1"}, {"CreateAccount", true}});
    ASSERT_TRUE(again.Ok());
    EXPECT_FALSE(again.Data()["NewlyCreated"].get<bool>());
    EXPECT_EQ(again.Data()["PlayerId"], first.Data()["PlayerId"]);
    // Logging in again finds the same player but opens a new session, so the tickets must differ.
    EXPECT_NE(again.Data()["SessionTicket"], first.Data()["SessionTicket"]);

    // A custom id is its own kind of login: the same text is another account.
    const auto custom =
        Send(T(), ops::LoginWithCustomId, Json{{"CustomId", "device-1"}, {"CreateAccount", true}});
    ASSERT_TRUE(custom.Ok());
    EXPECT_NE(custom.Data()["PlayerId"], first.Data()["PlayerId"]);

    // CreateAccount is left out here, so an unknown device is refused and no account is made for
    // it.
    const auto unknown = Send(T(), ops::LoginWithDeviceId, Json{{"AndroidDeviceId", "device-2"}});
    EXPECT_EQ(unknown.Code(), Code(ErrorCode::AccountNotFound));
    EXPECT_EQ(unknown.status, 404);
}

TEST_P(ServiceTest, EveryCallButLoginNeedsAValidTicket) {
    const auto session = LoginDevice(T(), "device-1");
    std::string flipped = session.ticket;
    // Swaps the character for a different one whatever it was: 'A' becomes 'B', and anything else
    // becomes 'A'. The length stays the same, so a check of the length alone would not refuse it.
    flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
    std::string lower = session.ticket;
    for (auto& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The list mixes texts of the wrong length with ones that look like real tickets, so neither a
    // check of form nor a loose comparison is enough to pass.
    const std::vector<std::pair<const char*, std::string>> forged = {
        {"no ticket", ""},
        {"one digit changed", flipped},
        {"lower case", lower},
        {"too long", session.ticket + "0"},
        {"the player id", session.playerId},
        {"SQL text", "' OR '1'='1"},
        {"random 64 digits", std::string(64, 'F')},
    };
    for (const auto& [what, ticket] : forged) {
        const auto answer = Send(T(), ops::GetPlayerData, Json::object(), ticket);
        EXPECT_EQ(answer.Code(), Code(ErrorCode::NotAuthenticated)) << what;
        EXPECT_EQ(answer.status, 401) << what;
    }
    // The real ticket still works after the refused ones, so failed attempts do not end a session.
    EXPECT_TRUE(Send(T(), ops::GetPlayerData, Json::object(), session.ticket).Ok());

    // A ticket of another service (another data folder) is unknown here.
    Harness other(GetParam());
    // Same device id, but the session was opened in the other service, so its ticket must mean
    // nothing here.
    const auto stranger = LoginDevice(other.Transport(), "device-1");
    EXPECT_EQ(Send(T(), ops::GetPlayerData, Json::object(), stranger.ticket).Code(),
              Code(ErrorCode::NotAuthenticated));
}

TEST_P(ServiceTest, OldSessionsEndBeyondTheLimitPerPlayer) {
    const auto first = LoginDevice(T(), "device-1");
    Session last;
    // With the first login this makes 17 sessions for one player. The first must have ended by
    // then and the newest must work; the test does not pin down the exact limit between them.
    for (int i = 0; i < 16; ++i)
        last = LoginDevice(T(), "device-1");
    EXPECT_EQ(Send(T(), ops::GetPlayerData, Json::object(), first.ticket).Code(),
              Code(ErrorCode::NotAuthenticated));
    EXPECT_TRUE(Send(T(), ops::GetPlayerData, Json::object(), last.ticket).Ok());
}

// ---- seeded content as a new player meets it

TEST_P(ServiceTest, ANewPlayerMeetsTheSeededTitleCatalogueAndBalances) {
    const auto s = LoginDevice(T(), "device-1");
    const auto title = Send(T(), ops::GetTitleData, Json::object(), s.ticket);
    ASSERT_TRUE(title.Ok());
    for (const char* key : {"Version", "InitialWeapons", "LevelOrder", "EnemyBalance", "IAPWindow"}) {
        ASSERT_TRUE(title.Data()["Data"].contains(key)) << key;
        // Each title value is a string that itself holds JSON text. Json::accept parses it and
        // answers false for bad text instead of throwing.
        EXPECT_TRUE(Json::accept(title.Data()["Data"][key].get<std::string>())) << key;
    }
    // Two keys are asked for and one is unknown. The unknown one is left out of the answer and
    // does not refuse the request, so one entry remains.
    const auto some = Send(T(), ops::GetTitleData, Json{{"Keys", {"Version", "NoSuchKey"}}}, s.ticket);
    ASSERT_TRUE(some.Ok());
    EXPECT_EQ(some.Data()["Data"].size(), 1u);

    const auto catalog = Send(T(), ops::GetCatalog, Json{{"CatalogVersion", "GUNS"}}, s.ticket);
    ASSERT_TRUE(catalog.Ok());
    EXPECT_EQ(catalog.Data()["Catalog"].size(), 17u);
    EXPECT_EQ(catalog.Data()["Catalog"][0]["ItemId"], "GunGlock");
    EXPECT_EQ(Send(T(), ops::GetCatalog, Json{{"CatalogVersion", "NOPE"}}, s.ticket).Code(),
              Code(ErrorCode::CatalogNotFound));

    const auto inventory = Send(T(), ops::GetInventory, Json::object(), s.ticket);
    ASSERT_TRUE(inventory.Ok());
    EXPECT_TRUE(inventory.Data()["Inventory"].empty());
    const auto& balances = inventory.Data()["VirtualCurrency"];
    EXPECT_EQ(balances.size(), 7u);
    for (const char* code : {"GD", "GM", "EN", "ES", "LS", "RS", "CS"})
        EXPECT_TRUE(balances.contains(code)) << code;
    // Other tests build on this starting balance of 500 in their sums.
    EXPECT_EQ(balances["GD"], 500);
}

// ---- per-player data

TEST_P(ServiceTest, PlayerDataIsWrittenWholeAndReadBackWithItsRecord) {
    const auto s = LoginDevice(T(), "device-1");
    // The values are JSON written as text. They must come back as the same strings, not as parsed
    // objects.
    const Json update = {
        {"Data", {{"IsAlreadyUser", R"({"IsAlready":true})"}, {"QuestListStatus", R"({"MissionSave":[]})"}}}};
    ASSERT_TRUE(Send(T(), ops::UpdatePlayerData, update, s.ticket).Ok());
    const auto all = Send(T(), ops::GetPlayerData, Json::object(), s.ticket);
    ASSERT_TRUE(all.Ok());
    const auto& data = all.Data()["Data"];
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data["IsAlreadyUser"]["Value"], R"({"IsAlready":true})");
    EXPECT_EQ(data["IsAlreadyUser"]["Permission"], "Private");
    EXPECT_FALSE(data["IsAlreadyUser"]["LastUpdated"].get<std::string>().empty());

    const auto listed = Send(T(), ops::GetPlayerData, Json{{"Keys", {"QuestListStatus"}}}, s.ticket);
    ASSERT_EQ(listed.Data()["Data"].size(), 1u);

    // An empty update is a valid no-op.
    EXPECT_TRUE(Send(T(), ops::UpdatePlayerData, Json{{"Data", Json::object()}}, s.ticket).Ok());

    // One bad entry refuses the update: the good entry beside it is not written either.
    const Json mixed = {{"Data", {{"IsAlreadyUser", R"({"IsAlready":false})"}, {"Other", 5}}}};
    EXPECT_EQ(Send(T(), ops::UpdatePlayerData, mixed, s.ticket).Code(), Code(ErrorCode::InvalidRequest));
    const auto after = Send(T(), ops::GetPlayerData, Json{{"Keys", {"IsAlreadyUser", "Other"}}}, s.ticket);
    EXPECT_EQ(after.Data()["Data"]["IsAlreadyUser"]["Value"], R"({"IsAlready":true})");
    EXPECT_FALSE(after.Data()["Data"].contains("Other"));
}

TEST_P(ServiceTest, ASecondPlayerCannotReadOrChangeTheFirstOnesDataOrItems) {
    const auto first = LoginDevice(T(), "device-1");
    const auto second = LoginDevice(T(), "device-2");
    ASSERT_TRUE(
        Send(T(), ops::UpdatePlayerData, Json{{"Data", {{"WallerAccount", "first"}}}}, first.ticket).Ok());
    // The innermost pairs form one object and the braces around it make a list, so ItemGrants
    // holds a single grant. The first player makes it for themselves, which a plain session ticket
    // allows.
    const auto grant = Send(T(), ops::TrustedGrantItems,
                            Json{{"CatalogVersion", "GUNS"},
                                 {"ItemGrants", {{{"PlayerId", first.playerId}, {"ItemId", "AK47"}}}}},
                            first.ticket);
    ASSERT_TRUE(grant.Ok()) << grant.body.dump();
    const std::string instance = grant.Data()["ItemGrantResults"][0]["ItemInstanceId"];

    // Reads act for the caller only.
    EXPECT_TRUE(Send(T(), ops::GetPlayerData, Json::object(), second.ticket).Data()["Data"].empty());
    EXPECT_TRUE(Send(T(), ops::GetInventory, Json::object(), second.ticket).Data()["Inventory"].empty());
    // A write lands in the caller's own data.
    ASSERT_TRUE(
        Send(T(), ops::UpdatePlayerData, Json{{"Data", {{"WallerAccount", "second"}}}}, second.ticket).Ok());
    // Both players wrote under the same key, so this also shows that the key is kept per player
    // and the later write did not replace the earlier one.
    EXPECT_EQ(
        Send(T(), ops::GetPlayerData, Json::object(), first.ticket).Data()["Data"]["WallerAccount"]["Value"],
        "first");

    // The trusted side refuses every request that names the other player.
    const std::vector<std::pair<const char*, Json>> foreign = {
        {ops::TrustedGetPlayerInventory, {{"PlayerId", first.playerId}}},
        {ops::TrustedGrantItems,
         {{"CatalogVersion", "GUNS"}, {"ItemGrants", {{{"PlayerId", first.playerId}, {"ItemId", "M4"}}}}}},
        {ops::TrustedRevokeItems,
         {{"Items", {{{"PlayerId", first.playerId}, {"ItemInstanceId", instance}}}}}},
        {ops::TrustedUpdateItemData,
         {{"PlayerId", first.playerId}, {"ItemInstanceId", instance}, {"Data", {{"level", "9"}}}}},
    };
    for (const auto& [operation, body] : foreign) {
        // The ticket is valid here, so the refusal is about whose data is named. That is why the
        // status is 403, where a bad ticket gives 401.
        const auto answer = Send(T(), operation, body, second.ticket);
        EXPECT_EQ(answer.Code(), Code(ErrorCode::NotAuthorized)) << operation;
        EXPECT_EQ(answer.status, 403) << operation;
    }
    // Naming oneself but the other's instance finds nothing to change.
    EXPECT_EQ(
        Send(T(), ops::TrustedRevokeItems,
             Json{{"Items", {{{"PlayerId", second.playerId}, {"ItemInstanceId", instance}}}}}, second.ticket)
            .Code(),
        Code(ErrorCode::ItemInstanceNotFound));
    EXPECT_EQ(
        Send(T(), ops::TrustedUpdateItemData,
             Json{{"PlayerId", second.playerId}, {"ItemInstanceId", instance}, {"Data", {{"level", "9"}}}},
             second.ticket)
            .Code(),
        Code(ErrorCode::ItemInstanceNotFound));

    const auto items = Send(T(), ops::GetInventory, Json::object(), first.ticket).Data()["Inventory"];
    // A single item means that neither the foreign grant of an M4 nor the revocations took effect.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["ItemInstanceId"], instance);
    // The granted item had no custom data, so an empty object shows that the level of 9 was not
    // written by either update.
    EXPECT_TRUE(items[0]["CustomData"].empty());
}

// ---- virtual currency

TEST_P(ServiceTest, CurrencyChangesAnswerTheStoredBalanceAndRefuseWhatTheyCannotDo) {
    const auto s = LoginDevice(T(), "device-1");
    // Code and amount are passed as Json, not as text and int, so that the cases below can send
    // values of the wrong kind.
    auto change = [&](const char* op, const Json& code, const Json& amount) {
        return Send(T(), op, Json{{"VirtualCurrency", code}, {"Amount", amount}}, s.ticket);
    };
    const auto added = change(ops::AddCurrency, "GD", 120);
    ASSERT_TRUE(added.Ok());
    EXPECT_EQ(added.Data()["Balance"], 620);
    EXPECT_EQ(added.Data()["VirtualCurrency"], "GD");
    // Spends exactly what is there, 500 + 120 = 620, so a balance may reach 0; the refusals below
    // then start from that 0.
    const auto spent = change(ops::SubtractCurrency, "GD", 620);
    ASSERT_TRUE(spent.Ok());
    EXPECT_EQ(spent.Data()["Balance"], 0);
    // BalanceChange carries a sign: a subtraction of 620 answers -620.
    EXPECT_EQ(spent.Data()["BalanceChange"], -620);

    struct Case {
        const char* what;
        const char* op;
        Json code;
        Json amount;
        ErrorCode expected;
    };
    // Null counts as a missing amount and gives InvalidRequest, while an amount that is present
    // but unusable gives InvalidAmount. 4294967296 is 2 to the power of 32, so cutting it down to
    // 32 bits would turn it into 0 and hide the error.
    const std::vector<Case> refused = {
        {"below zero", ops::SubtractCurrency, "GD", 1, ErrorCode::InsufficientFunds},
        {"unknown code", ops::AddCurrency, "XX", 1, ErrorCode::UnknownCurrency},
        {"lower-case code", ops::SubtractCurrency, "gd", 1, ErrorCode::UnknownCurrency},
        {"SQL in the code", ops::AddCurrency, "GD' OR '1'='1", 1, ErrorCode::InvalidRequest},
        {"negative add", ops::AddCurrency, "GD", -5, ErrorCode::InvalidAmount},
        {"negative subtract", ops::SubtractCurrency, "GD", -5, ErrorCode::InvalidAmount},
        {"fraction", ops::AddCurrency, "GD", 1.5, ErrorCode::InvalidAmount},
        {"text amount", ops::AddCurrency, "GD", "5", ErrorCode::InvalidAmount},
        {"beyond 32 bits", ops::AddCurrency, "GD", 4294967296LL, ErrorCode::InvalidAmount},
        {"missing amount", ops::AddCurrency, "GD", nullptr, ErrorCode::InvalidRequest},
    };
    for (const auto& c : refused)
        EXPECT_EQ(change(c.op, c.code, c.amount).Code(), Code(c.expected)) << c.what;
    EXPECT_EQ(change(ops::SubtractCurrency, "GD", 1).status, 409);

    // GM starts at 10, so this addition brings it to 2147483647, the largest signed 32-bit value.
    // That balance is still allowed; one more is an overflow.
    ASSERT_TRUE(change(ops::AddCurrency, "GM", 2147483647 - 10).Ok());
    EXPECT_EQ(change(ops::AddCurrency, "GM", 1).Code(), Code(ErrorCode::BalanceOverflow));
    const auto balances = Send(T(), ops::GetInventory, Json::object(), s.ticket).Data()["VirtualCurrency"];
    // Read back at the end, so a refused change that had moved a balance would show here.
    EXPECT_EQ(balances["GD"], 0);
    EXPECT_EQ(balances["GM"], 2147483647);
}

TEST_P(ServiceTest, TwoClientsSpendingAtOnceNeverOverdrawNorDoubleSpend) {
    // Two game processes logged in as the same player, each on its own connection.
    auto a = H().NewTransport();
    auto b = H().NewTransport();
    const auto sa = LoginDevice(*a, "device-1");
    const auto sb = LoginDevice(*b, "device-1");
    ASSERT_EQ(sa.playerId, sb.playerId);
    constexpr int Amount = 7;  // 500 = 71 * 7 + 3
    // Both threads count their accepted requests here, so the counter has to be atomic.
    std::atomic<int> accepted{0};
    auto spend = [&](be::ITransport& transport, const std::string& ticket) {
        // Two threads at 60 tries make 120, more than the 71 the balance allows, so the money does
        // run out. One thread alone could spend at most 60 * 7 = 420, so both have to take part.
        for (int i = 0; i < 60; ++i) {
            const auto answer = Send(transport, ops::SubtractCurrency,
                                     Json{{"VirtualCurrency", "GD"}, {"Amount", Amount}}, ticket);
            if (answer.Ok()) {
                ++accepted;
            } else {
                // Losing the race for the last cubes is the one refusal expected. Another code,
                // such as one for a busy store, would fail the test.
                EXPECT_EQ(answer.Code(), Code(ErrorCode::InsufficientFunds));
            }
        }
    };
    std::thread first([&] { spend(*a, sa.ticket); });
    std::thread second([&] { spend(*b, sb.ticket); });
    // Both threads use locals of this test by reference, and the total is final once they have
    // ended, so the joins come before the checks.
    first.join();
    second.join();
    // More than 71 would mean the same cubes were spent twice, fewer that a request was refused
    // while there was enough left.
    EXPECT_EQ(accepted.load(), 71);
    // 71 * 7 = 497 were spent, which leaves 3 of the 500.
    EXPECT_EQ(Send(T(), ops::GetInventory, Json::object(), sa.ticket).Data()["VirtualCurrency"]["GD"], 3);
}

// ---- the trusted side and the server secret

TEST_P(ServiceTest, TrustedGrantsUseOnlyTheNamedCatalogueAndTheGamesCustomData) {
    const auto s = LoginDevice(T(), "device-1");
    auto grant = [&](const Json& grants, const char* catalog = "GUNS") {
        return Send(T(), ops::TrustedGrantItems, Json{{"CatalogVersion", catalog}, {"ItemGrants", grants}},
                    s.ticket);
    };
    // Wraps a single grant in a list, with Data left to the caller, since the custom data is what
    // most of the cases vary.
    auto one = [&](const char* item, const Json& data) {
        return Json::array({{{"PlayerId", s.playerId},
                             {"ItemId", item},
                             {"Annotation", "Initial Weapons"},
                             {"Data", data}}});
    };
    // The level is digits in a string and modifierID is JSON text in a string. The refused cases
    // below break these two forms one at a time.
    const auto granted = grant(one("AK47", {{"level", "1"}, {"modifierID", R"({"Modifiers":[]})"}}));
    ASSERT_TRUE(granted.Ok()) << granted.body.dump();
    const auto& result = granted.Data()["ItemGrantResults"][0];
    EXPECT_EQ(result["ItemId"], "AK47");
    EXPECT_EQ(result["Annotation"], "Initial Weapons");
    EXPECT_EQ(result["CustomData"]["level"], "1");
    EXPECT_TRUE(result["Result"].get<bool>());

    struct Case {
        const char* what;
        Json grants;
        const char* catalog;
        ErrorCode expected;
    };
    const std::vector<Case> refused = {
        {"item outside the catalogue", one("NotAWeapon", Json::object()), "GUNS", ErrorCode::ItemNotFound},
        {"unknown catalogue", one("AK47", Json::object()), "OTHER", ErrorCode::CatalogNotFound},
        {"level with letters", one("AK47", {{"level", "1a"}}), "GUNS", ErrorCode::InvalidCustomData},
        {"empty level", one("AK47", {{"level", ""}}), "GUNS", ErrorCode::InvalidCustomData},
        {"modifier not JSON", one("AK47", {{"modifierID", "{Modifiers"}}), "GUNS",
         ErrorCode::InvalidCustomData},
        {"another key", one("AK47", {{"owner", "me"}}), "GUNS", ErrorCode::InvalidCustomData},
        {"SQL in the item id", one("AK47'); DELETE FROM inventory; --", Json::object()), "GUNS",
         ErrorCode::ItemNotFound},
        // All or nothing: a good grant beside a bad one is not made either.
        {"good and bad together",
         Json::array(
             {{{"PlayerId", s.playerId}, {"ItemId", "M4"}}, {{"PlayerId", s.playerId}, {"ItemId", "Nope"}}}),
         "GUNS", ErrorCode::ItemNotFound},
    };
    // Each refusal gets its own code, so a case that failed for another reason than the one it
    // names would be noticed.
    for (const auto& c : refused)
        EXPECT_EQ(grant(c.grants, c.catalog).Code(), Code(c.expected)) << c.what;

    const auto items = Send(T(), ops::TrustedGetPlayerInventory, Json{{"PlayerId", s.playerId}}, s.ticket);
    ASSERT_TRUE(items.Ok());
    // One item is left from the accepted grant. The M4 beside the unknown item would have made it
    // two.
    ASSERT_EQ(items.Data()["Inventory"].size(), 1u);

    // Updating merges keys; revoking removes the instance.
    const std::string instance = result["ItemInstanceId"];
    // Sends the level alone; the modifier from the grant has to survive, which the two checks
    // after it confirm.
    ASSERT_TRUE(Send(T(), ops::TrustedUpdateItemData,
                     Json{{"PlayerId", s.playerId}, {"ItemInstanceId", instance}, {"Data", {{"level", "3"}}}},
                     s.ticket)
                    .Ok());
    const auto updated =
        Send(T(), ops::GetInventory, Json::object(), s.ticket).Data()["Inventory"][0]["CustomData"];
    EXPECT_EQ(updated["level"], "3");
    EXPECT_EQ(updated["modifierID"], R"({"Modifiers":[]})");
    // The player now has no items, which shows that revoking removes the instance and does not
    // just mark it in the answer.
    ASSERT_TRUE(Send(T(), ops::TrustedRevokeItems,
                     Json{{"Items", {{{"PlayerId", s.playerId}, {"ItemInstanceId", instance}}}}}, s.ticket)
                    .Ok());
    EXPECT_TRUE(Send(T(), ops::GetInventory, Json::object(), s.ticket).Data()["Inventory"].empty());
}

TEST_P(ServiceTest, ServerOperationsNeedTheSecret) {
    const auto s = LoginDevice(T(), "device-1");
    const Json body = {{"PlayerId", s.playerId}};
    EXPECT_EQ(Send(T(), ops::ServerGetPlayerInventory, body).Code(), Code(ErrorCode::NotAuthorized));
    // A valid player ticket does not stand in for the secret, even when the player asks about
    // their own inventory.
    EXPECT_EQ(Send(T(), ops::ServerGetPlayerInventory, body, s.ticket).Code(),
              Code(ErrorCode::NotAuthorized));
    // The real secret with one character added, which a comparison of just the beginning would
    // accept.
    EXPECT_EQ(Send(T(), ops::ServerGetPlayerInventory, body, {}, std::string(TestSecret) + "x").Code(),
              Code(ErrorCode::NotAuthorized));
    const auto ok = Send(T(), ops::ServerGetPlayerInventory, body, {}, TestSecret);
    ASSERT_TRUE(ok.Ok());
    EXPECT_EQ(ok.Data()["PlayerId"], s.playerId);
    // With the right secret the request gets as far as looking for the player, so the answer
    // changes from NotAuthorized to AccountNotFound.
    EXPECT_EQ(Send(T(), ops::ServerGetPlayerInventory, Json{{"PlayerId", "0000000000000000"}}, {}, TestSecret)
                  .Code(),
              Code(ErrorCode::AccountNotFound));
}

TEST_P(ServiceTest, WithoutASecretTheServerSideIsOff) {
    // Has to come before the login, because that call builds the harness and reads the options.
    _options.withSecret = false;
    const auto s = LoginDevice(T(), "device-1");
    // The caller sends no secret and asks about themselves, yet the trusted operation is refused:
    // it needs the service to have a secret of its own.
    const auto answer = Send(T(), ops::TrustedGetPlayerInventory, Json{{"PlayerId", s.playerId}}, s.ticket);
    EXPECT_EQ(answer.Code(), Code(ErrorCode::ServerSideUnavailable));
    // Sending a secret does not help when the service has none to compare it with.
    EXPECT_EQ(Send(T(), ops::ServerGetPlayerInventory, Json{{"PlayerId", s.playerId}}, {}, TestSecret).Code(),
              Code(ErrorCode::ServerSideUnavailable));
    // Client calls still work.
    EXPECT_TRUE(Send(T(), ops::GetInventory, Json::object(), s.ticket).Ok());
}

// ---- outside input

TEST_P(ServiceTest, SqlTextInKeysAndIdsIsDataNotCommand) {
    const auto s = LoginDevice(T(), "device-1");
    // The texts are used as keys for writing and for reading, so they pass through both kinds of
    // statement as values.
    const std::vector<std::string> keys = {"x'); DROP TABLE player_data; --", "\" OR 1=1 --",
                                           "a;DELETE FROM balances", "Robert'); DROP TABLE players;--"};
    Json data = Json::object();
    for (const auto& key : keys)
        data[key] = key + " value";
    ASSERT_TRUE(Send(T(), ops::UpdatePlayerData, Json{{"Data", data}}, s.ticket).Ok());
    const auto back = Send(T(), ops::GetPlayerData, Json{{"Keys", keys}}, s.ticket);
    ASSERT_TRUE(back.Ok());
    // Each key must return its own value, which shows that the keys were stored unchanged and did
    // not run into each other.
    for (const auto& key : keys)
        EXPECT_EQ(back.Data()["Data"][key]["Value"], key + " value") << key;
    // Read as a condition, this text would match each title key. As plain data it matches none, so
    // the answer is empty.
    EXPECT_TRUE(
        Send(T(), ops::GetTitleData, Json{{"Keys", {"' OR '1'='1"}}}, s.ticket).Data()["Data"].empty());
    EXPECT_EQ(Send(T(), ops::GetCatalog, Json{{"CatalogVersion", "GUNS' OR '1'='1"}}, s.ticket).Code(),
              Code(ErrorCode::CatalogNotFound));
    // Everything is still there: tables, balances, a second login.
    EXPECT_EQ(Send(T(), ops::GetInventory, Json::object(), s.ticket).Data()["VirtualCurrency"]["GD"], 500);
    EXPECT_EQ(LoginDevice(T(), "device-1").playerId, s.playerId);
}

TEST_P(ServiceTest, MalformedRequestsGetAnErrorAnswerAndTheServiceGoesOn) {
    const auto s = LoginDevice(T(), "device-1");
    struct Case {
        const char* what;
        // Operation and body are raw text, because several cases are not JSON at all or cannot be
        // built as a Json value.
        std::string operation;
        std::string body;
        ErrorCode expected;
    };
    // The length cases go just past round sizes: a key of 129 characters, a value of 100 * 1024 +
    // 1 bytes, a list of 65 keys. The last body holds 1024 * 1024 letters plus its JSON wrapping.
    // The nested case is well-formed JSON, but its 5000 levels must not bring the reader down.
    const std::vector<Case> cases = {
        {"not JSON", ops::GetPlayerData, "{\"Keys\": [", ErrorCode::InvalidRequest},
        {"a list", ops::GetPlayerData, "[1,2,3]", ErrorCode::InvalidRequest},
        {"a string", ops::GetPlayerData, "\"hello\"", ErrorCode::InvalidRequest},
        {"nested deeply", ops::GetPlayerData, std::string(5000, '[') + std::string(5000, ']'),
         ErrorCode::InvalidRequest},
        {"wrong kind", ops::GetPlayerData, R"({"Keys": "Version"})", ErrorCode::InvalidRequest},
        {"key too long", ops::UpdatePlayerData, Json{{"Data", {{std::string(129, 'k'), "v"}}}}.dump(),
         ErrorCode::InvalidRequest},
        {"value too long", ops::UpdatePlayerData,
         Json{{"Data", {{"k", std::string(100 * 1024 + 1, 'v')}}}}.dump(), ErrorCode::InvalidRequest},
        {"too many keys", ops::GetTitleData, Json{{"Keys", std::vector<std::string>(65, "k")}}.dump(),
         ErrorCode::InvalidRequest},
        {"bad UTF-8", ops::GetPlayerData, "{\"Keys\": [\"\xff\xfe\"]}", ErrorCode::InvalidRequest},
        {"body above the limit", ops::GetPlayerData,
         "{\"Keys\": [\"" + std::string(std::size_t{1024} * 1024, 'a') + "\"]}", ErrorCode::RequestTooLarge},
        {"unknown operation", "Client/DropEverything", "{}", ErrorCode::UnknownOperation},
        {"operation with odd characters", "Client/../../etc", "{}", ErrorCode::UnknownOperation},
        {"leaderboard page too large", ops::GetLeaderboard,
         R"({"StatisticName": "5", "MaxResultsCount": 101})", ErrorCode::InvalidRequest},
    };
    for (const auto& c : cases) {
        const auto answer = Send(T(), c.operation, c.body, s.ticket);
        EXPECT_EQ(answer.Code(), Code(c.expected)) << c.what << ": " << answer.body.dump();
        // The status differs with the error, so the test asks for a client or server error in
        // general and leaves the exact meaning to the code above.
        EXPECT_GE(answer.status, 400) << c.what;
    }
    EXPECT_TRUE(Send(T(), ops::GetPlayerData, Json::object(), s.ticket).Ok());
}

// The JSON reader would take a NUL byte for the end of the text and carry out what came before.
TEST_P(ServiceTest, ANulByteInARequestBodyEndsNothing) {
    const auto s = LoginDevice(T(), "device-1");
    // Built from a count and a character, because a literal "\0" taken as a C string would end at
    // once and give an empty string.
    const std::string nul(1, '\0');
    struct Case {
        const char* what;
        std::string operation;
        std::string body;
    };
    // In the first three cases the text before the NUL is a complete request. A reader that
    // stopped there would add 5 cubes, which the balance check after the loop would show.
    const std::vector<Case> cases = {
        {"after the object", ops::AddCurrency, R"({"VirtualCurrency":"GD","Amount":5})" + nul},
        {"before garbage", ops::AddCurrency, R"({"VirtualCurrency":"GD","Amount":5})" + nul + "garbage"},
        {"before a second object", ops::AddCurrency,
         R"({"VirtualCurrency":"GD","Amount":5})" + nul + R"({"VirtualCurrency":"GD","Amount":7})"},
        {"alone", ops::GetPlayerData, nul},
        {"before the object", ops::GetPlayerData, nul + "{}"},
        {"inside a string", ops::GetPlayerData, R"({"Keys":["a)" + nul + R"(b"]})"},
        {"a login", ops::LoginWithDeviceId, R"({"AndroidDeviceId":"device-nul","CreateAccount":true})" + nul},
    };
    for (const auto& c : cases) {
        const auto answer = Send(T(), c.operation, c.body, s.ticket);
        EXPECT_EQ(answer.Code(), Code(ErrorCode::InvalidRequest)) << c.what << ": " << answer.body.dump();
        EXPECT_EQ(answer.status, 400) << c.what;
    }
    // Nothing was carried out.
    EXPECT_EQ(Send(T(), ops::GetInventory, Json::object(), s.ticket).Data()["VirtualCurrency"]["GD"], 500);
    // Asks without CreateAccount, since a login that may create the account would hide whether the
    // earlier one had done so.
    EXPECT_EQ(Send(T(), ops::LoginWithDeviceId, Json{{"AndroidDeviceId", "device-nul"}}).Code(),
              Code(ErrorCode::AccountNotFound));

    // Written as an escape, a NUL is a character of a string like any other.
    EXPECT_TRUE(Send(T(), ops::GetPlayerData, std::string(R"({"Keys":["a\u0000b"]})"), s.ticket).Ok());

    // A modifier in custom data is JSON text too: a NUL ends nothing there either.
    const auto grant = Send(T(), ops::TrustedGrantItems,
                            Json{{"CatalogVersion", "GUNS"},
                                 {"ItemGrants",
                                  {{{"PlayerId", s.playerId},
                                    {"ItemId", "AK47"},
                                    {"Data", {{"modifierID", R"({"Modifiers":[]})" + nul + "junk"}}}}}}},
                            s.ticket);
    // Written as JSON, the body carries this NUL as an escape, so the request itself is
    // well-formed. The refusal comes from checking the decoded modifier, hence InvalidCustomData
    // and not InvalidRequest.
    EXPECT_EQ(grant.Code(), Code(ErrorCode::InvalidCustomData)) << grant.body.dump();
    EXPECT_TRUE(Send(T(), ops::GetInventory, Json::object(), s.ticket).Data()["Inventory"].empty());
}

// ---- game-services login

class FakeVerifier final : public be::IAuthCodeVerifier {
public:
    // Accepts a code that begins with "valid-" for the one title it knows and takes the character
    // after the dash as the account. So "valid-1-aaaa" and "valid-1-bbbb" both give
    // "account-of-1", while other input gives no account.
    std::optional<std::string> Verify(const std::string& titleId, const std::string& code) override {
        // rfind with position 0 can match at the very start alone, so it tests for a prefix
        // without searching the rest.
        if (titleId != "C0RVE1" || code.rfind("valid-", 0) != 0) return std::nullopt;
        return "account-of-" + code.substr(6, 1);  // codes change per sign-in; the account does not
    }
};

TEST_P(ServiceTest, GameServicesLoginGoesThroughTheVerifier) {
    auto login = [&](const std::string& title, const std::string& code) {
        return Send(T(), ops::LoginWithGameServices,
                    Json{{"TitleId", title}, {"ServerAuthCode", code}, {"CreateAccount", true}});
    };
    {
        // A harness of its own with default options, so the one of the fixture is not built yet
        // and can still be given a verifier below.
        Harness unverified(GetParam());
        EXPECT_EQ(Send(unverified.Transport(), ops::LoginWithGameServices,
                       Json{{"TitleId", "C0RVE1"}, {"ServerAuthCode", "valid-1"}, {"CreateAccount", true}})
                      .Code(),
                  Code(ErrorCode::GameServicesLoginUnavailable));
    }
    // Set before the first login call, which builds the harness through T().
    _options.verifier = std::make_shared<FakeVerifier>();
    const auto first = login("C0RVE1", "valid-1-aaaa");
    ASSERT_TRUE(first.Ok()) << first.body.dump();
    // A different code for the same account has to find the player made by the first login, not
    // create a second one.
    const auto again = login("C0RVE1", "valid-1-bbbb");
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(again.Data()["PlayerId"], first.Data()["PlayerId"]);
    EXPECT_EQ(login("C0RVE1", "forged").Code(), Code(ErrorCode::InvalidAuthCode));
    // The fake gives no account for a wrong title, just as for a wrong code. The separate
    // InvalidTitleId therefore has to come from a check of the title in the service.
    EXPECT_EQ(login("OTHER", "valid-1-cccc").Code(), Code(ErrorCode::InvalidTitleId));
    const auto ticket = first.Data()["SessionTicket"].get<std::string>();
    EXPECT_TRUE(Send(T(), ops::GetInventory, Json::object(), ticket).Ok());
}

// ---- leaderboards

TEST_P(ServiceTest, LeaderboardsRankByValueThenByWhoReachedItFirst) {
    std::vector<Session> players;
    for (int i = 0; i < 5; ++i)
        players.push_back(LoginDevice(T(), "device-" + std::to_string(i)));
    const int values[] = {300, 500, 100, 500, 400};  // player 1 reaches 500 before player 3
    // The values are sent one after the other in player order; that order is what decides the tie
    // at 500.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(Send(T(), ops::UpdateStatistic, Json{{"StatisticName", "5"}, {"Value", values[i]}},
                         players[i].ticket)
                        .Ok());
    }
    // The full ranking is player 1 (500), player 3 (500), player 4 (400), player 0 (300), player 2
    // (100). Positions count from 0, so the third row has position 2.
    const auto top =
        Send(T(), ops::GetLeaderboard,
             Json{{"StatisticName", "5"}, {"StartPosition", 0}, {"MaxResultsCount", 3}}, players[0].ticket);
    ASSERT_TRUE(top.Ok());
    const auto& rows = top.Data()["Leaderboard"];
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["PlayerId"], players[1].playerId);
    EXPECT_EQ(rows[1]["PlayerId"], players[3].playerId);
    EXPECT_EQ(rows[2]["PlayerId"], players[4].playerId);
    EXPECT_EQ(rows[2]["Position"], 2);
    EXPECT_EQ(rows[2]["StatValue"], 400);

    const auto own = Send(T(), ops::GetLeaderboardAroundPlayer,
                          Json{{"StatisticName", "5"}, {"MaxResultsCount", 1}}, players[0].ticket);
    ASSERT_EQ(own.Data()["Leaderboard"].size(), 1u);
    // A window of one row holds just the player asked about, who stands fourth with 300.
    EXPECT_EQ(own.Data()["Leaderboard"][0]["Position"], 3);
    EXPECT_EQ(own.Data()["Leaderboard"][0]["PlayerId"], players[0].playerId);

    // The latest value replaces the earlier one.
    ASSERT_TRUE(
        Send(T(), ops::UpdateStatistic, Json{{"StatisticName", "5"}, {"Value", 50}}, players[0].ticket).Ok());
    // With 50 the player falls below player 2's 100 to the last place, position 4. Three rows
    // around that would be positions 3, 4 and 5, and there is no position 5, so two come back.
    const auto moved = Send(T(), ops::GetLeaderboardAroundPlayer,
                            Json{{"StatisticName", "5"}, {"MaxResultsCount", 3}}, players[0].ticket);
    const auto& around = moved.Data()["Leaderboard"];
    ASSERT_EQ(around.size(), 2u);  // the last two places
    EXPECT_EQ(around[1]["PlayerId"], players[0].playerId);
    EXPECT_EQ(around[1]["Position"], 4);

    // A player with no value for the statistic gets an empty list, not an error and not a place at
    // the end.
    const auto newcomer = LoginDevice(T(), "device-new");
    EXPECT_TRUE(Send(T(), ops::GetLeaderboardAroundPlayer,
                     Json{{"StatisticName", "5"}, {"MaxResultsCount", 1}}, newcomer.ticket)
                    .Data()["Leaderboard"]
                    .empty());
}

// ---- what never reaches the log

TEST_P(ServiceTest, TheLogNeverHoldsTheSecretATicketOrAnAuthCode) {
    // As in the verifier test, this has to precede the login that builds the harness.
    _options.verifier = std::make_shared<FakeVerifier>();
    const auto s = LoginDevice(T(), "device-1");
    const std::string code = "valid-7-auth-code-not-for-logs";
    const auto gs = Send(T(), ops::LoginWithGameServices,
                         Json{{"TitleId", "C0RVE1"}, {"ServerAuthCode", code}, {"CreateAccount", true}});
    ASSERT_TRUE(gs.Ok());
    // Refused requests matter as much as accepted ones here, since an error message is an easy
    // place to repeat what was sent.
    Send(T(), ops::LoginWithGameServices,
         Json{{"TitleId", "C0RVE1"}, {"ServerAuthCode", "forged-code-not-for-logs"}});
    Send(T(), ops::TrustedGetPlayerInventory, Json{{"PlayerId", s.playerId}}, s.ticket);
    Send(T(), ops::ServerGetPlayerInventory, Json{{"PlayerId", s.playerId}}, {}, TestSecret);
    Send(T(), ops::ServerGetPlayerInventory, Json{{"PlayerId", s.playerId}}, {}, "wrong-secret-not-for-logs");
    // The altered ticket still contains the real one, so the search for s.ticket below would find
    // it in a logged refusal too.
    Send(T(), ops::GetInventory, Json::object(), s.ticket + "00");

    // Taken after the last call, so the text covers the accepted and the refused requests alike.
    const std::string log = H().Log().Text();
    EXPECT_NE(log.find("Client/LoginWithGameServices"), std::string::npos);  // the log did record the calls
    for (const std::string& secret :
         {std::string(TestSecret), s.ticket, gs.Data()["SessionTicket"].get<std::string>(), code,
          std::string("forged-code-not-for-logs"), std::string("wrong-secret-not-for-logs")}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << "found in the log: " << secret;
    }
}

// ---- storage across restarts

TEST_P(ServiceTest, EverythingAnsweredSurvivesARestart) {
    const auto s = LoginDevice(T(), "device-1");
    ASSERT_TRUE(
        Send(T(), ops::UpdatePlayerData, Json{{"Data", {{"LevelProgressHolder", "{}"}}}}, s.ticket).Ok());
    ASSERT_TRUE(Send(T(), ops::AddCurrency, Json{{"VirtualCurrency", "GM"}, {"Amount", 5}}, s.ticket).Ok());
    // No new login follows, unlike in the request-id tests: the old ticket itself has to work
    // against the reopened store.
    H().Restart();
    // The session survives too: only its hash is stored, and the ticket still matches it.
    const auto data = Send(T(), ops::GetPlayerData, Json::object(), s.ticket);
    ASSERT_TRUE(data.Ok()) << data.body.dump();
    EXPECT_EQ(data.Data()["Data"]["LevelProgressHolder"]["Value"], "{}");
    // The starting 10 plus the 5 added before the restart.
    EXPECT_EQ(Send(T(), ops::GetInventory, Json::object(), s.ticket).Data()["VirtualCurrency"]["GM"], 15);
}

// EveryBackend supplies the values that GetParam hands to the fixture, and BackendName turns each
// into the ending of the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, ServiceTest, EveryBackend, BackendName);

}  // namespace
}  // namespace platform::backend::testing
