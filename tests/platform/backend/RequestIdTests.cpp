// Changes that carry a request id, over both transports: a repeat answers as the first time and
// changes nothing, also after a restart; a refused one may be tried again; without an id every
// request is applied, as before.

#include "BackendTestSupport.h"
#include "platform/backend/BackendError.h"

namespace platform::backend::testing {
namespace {

using be::ErrorCode;
namespace ops = be::ops;

// Sends changes that carry a RequestId more than once and compares both the answers and the
// player's stored state. The fixture logs device-1 in when it is built, and its helpers make
// request bodies and send them with that session's ticket. Balances and item counts are read back
// through GetInventory, so a repeat that answered correctly but was applied again would still
// show. After a restart the tests replace the session with a new login before they go on.
class RequestIdTest : public ::testing::TestWithParam<Backend> {
public:
    RequestIdTest() : harness(GetParam()), session(LoginDevice(harness.Transport(), "device-1")) {}

    Answer Call(const char* operation, const Json& body) {
        return Send(harness.Transport(), operation, body, session.ticket);
    }
    Json Inventory() { return Call(ops::GetInventory, Json::object()).Data(); }
    int Cubes() { return Inventory()["VirtualCurrency"]["GD"].get<int>(); }
    std::size_t Items() { return Inventory()["Inventory"].size(); }
    Json Grant(const std::string& requestId) {
        Json body{{"CatalogVersion", "GUNS"},
                  {"ItemGrants", Json::array({{{"PlayerId", session.playerId},
                                               {"ItemId", "AK47"},
                                               {"Annotation", "Purchase cube Weapons"},
                                               {"Data", {{"level", "1"}}}}})}};
        // An empty argument leaves the field out, which means a request without an id. That
        // differs from sending an empty RequestId, which the last test expects to be refused.
        if (!requestId.empty()) body["RequestId"] = requestId;
        return body;
    }
    static Json Change(int amount, const std::string& requestId) {
        Json body{{"VirtualCurrency", "GD"}, {"Amount", amount}};
        if (!requestId.empty()) body["RequestId"] = requestId;
        return body;
    }

    // Declared before session because members are initialised in this order, and the login needs
    // the harness's transport.
    Harness harness;
    Session session;
};

TEST_P(RequestIdTest, ARepeatedChangeAppliesOnceAndAnswersAsTheFirstTime) {
    struct Case {
        const char* what;
        const char* operation;
        std::function<Json(RequestIdTest&, const std::string&)> body;
        std::function<int(RequestIdTest&)> state;  // what the change moves
        int expectedChange;
    };
    const std::vector<Case> cases = {
        {"add", ops::AddCurrency, [](RequestIdTest&, const std::string& id) { return Change(30, id); },
         [](RequestIdTest& t) { return t.Cubes(); }, 30},
        {"subtract", ops::SubtractCurrency,
         [](RequestIdTest&, const std::string& id) { return Change(70, id); },
         [](RequestIdTest& t) { return t.Cubes(); }, -70},
        {"grant", ops::TrustedGrantItems, [](RequestIdTest& t, const std::string& id) { return t.Grant(id); },
         [](RequestIdTest& t) { return static_cast<int>(t.Items()); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string id = std::string("req-") + c.what;
        // Read anew for each case, since the cases share one player and add and subtract move the
        // same balance: add takes 500 to 590, and subtract then starts from 590.
        const int before = c.state(*this);
        const Answer first = Call(c.operation, c.body(*this, id));
        ASSERT_TRUE(first.Ok()) << first.body.dump();
        const Answer again = Call(c.operation, c.body(*this, id));
        ASSERT_TRUE(again.Ok()) << again.body.dump();
        EXPECT_EQ(again.body, first.body) << "the repeat answers the recorded answer";
        EXPECT_EQ(c.state(*this), before + c.expectedChange) << "applied once";

        harness.Restart();
        session = LoginDevice(harness.Transport(), "device-1");
        // The id now comes under a new ticket, so the record has to belong to the player and not
        // to the session that first sent it.
        EXPECT_EQ(Call(c.operation, c.body(*this, id)).body, first.body) << "the record survives a restart";
        EXPECT_EQ(c.state(*this), before + c.expectedChange);

        // Without an id, the same request is applied each time.
        Call(c.operation, c.body(*this, ""));
        Call(c.operation, c.body(*this, ""));
        // One change with the id plus two without it: for add, 500 + 3 * 30 = 590.
        EXPECT_EQ(c.state(*this), before + 3 * c.expectedChange);
    }
}

TEST_P(RequestIdTest, ARepeatedItemUpdateAppliesOnceAndIdsArePerPlayer) {
    const Answer granted = Call(ops::TrustedGrantItems, Grant(""));
    ASSERT_TRUE(granted.Ok());
    const std::string instance = granted.Data()["ItemGrantResults"][0]["ItemInstanceId"];
    auto update = [&](const std::string& level) {
        return Call(ops::TrustedUpdateItemData, Json{{"PlayerId", session.playerId},
                                                     {"ItemInstanceId", instance},
                                                     {"Data", {{"level", level}}},
                                                     {"RequestId", "upgrade-1"}});
    };
    ASSERT_TRUE(update("2").Ok());
    // The same id again is the same request: what it carries now is not applied.
    ASSERT_TRUE(update("3").Ok());
    EXPECT_EQ(Inventory()["Inventory"][0]["CustomData"]["level"], "2");

    // Another player's id space is their own.
    const Session other = LoginDevice(harness.Transport(), "device-2");
    const Answer theirs = Send(harness.Transport(), ops::AddCurrency, Change(5, "upgrade-1"), other.ticket);
    ASSERT_TRUE(theirs.Ok()) << theirs.body.dump();
    // 500 at the start plus 5. The first player used the same id for an item update, so with a
    // shared id space this addition would not have been applied.
    EXPECT_EQ(theirs.Data()["Balance"], 505);
}

TEST_P(RequestIdTest, ARefusedRequestMayBeTriedAgainAndAnIdNamesOneOperation) {
    const int cubes = Cubes();
    // With 500 cubes this asks for 501 and is refused. Adding 1 makes the balance 501, so the same
    // request under the same id can then succeed and leave 0.
    const Answer refused = Call(ops::SubtractCurrency, Change(cubes + 1, "buy-1"));
    EXPECT_EQ(refused.Code(), Code(ErrorCode::InsufficientFunds));
    ASSERT_TRUE(Call(ops::AddCurrency, Change(1, "")).Ok());
    const Answer retried = Call(ops::SubtractCurrency, Change(cubes + 1, "buy-1"));
    ASSERT_TRUE(retried.Ok()) << "nothing was recorded for the refusal";
    EXPECT_EQ(Cubes(), 0);

    EXPECT_EQ(Call(ops::AddCurrency, Change(1, "buy-1")).Code(), Code(ErrorCode::InvalidRequest))
        << "an id recorded for a subtraction is not an addition's";
    // The balance of 1 also shows that the addition refused just above left the 0 untouched.
    EXPECT_EQ(Call(ops::AddCurrency, Change(1, "")).Data()["Balance"], 1);
    EXPECT_EQ(Call(ops::AddCurrency, Change(1, std::string(129, 'x'))).Code(),
              Code(ErrorCode::InvalidRequest));
    EXPECT_EQ(
        Call(ops::AddCurrency, Json{{"VirtualCurrency", "GD"}, {"Amount", 1}, {"RequestId", ""}}).Code(),
        Code(ErrorCode::InvalidRequest));
    // Of the additions sent since the balance fell to 0, just the one without an id counted.
    EXPECT_EQ(Cubes(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, RequestIdTest, EveryBackend, BackendName);

}  // namespace
}  // namespace platform::backend::testing
