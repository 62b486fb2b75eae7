#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine_testkit/TestWorld.h"
#include "platform/async/Task.h"
#include "platform/engine/Application.h"
#include "platform/web/StandInWebClient.h"

namespace web = platform::web;
using platform::engine::NetworkReachability;
using platform::engine::testing::TestWorld;

namespace platform::web::testing {
namespace {

class WebClientTest : public ::testing::Test {
protected:
    // The world must stay declared before the client: members are built in this order, the
    // client's initializer uses the world's loop and application, and destruction in reverse ends
    // the client first. At 0.01 s a step, RunFor can stop just short of a deadline and just past
    // it.
    TestWorld world{TestWorld::Options{.dt = 0.01f}};
    web::StandInWebClient client{world.Loop(), &world->App()};

    // With no error given, the client derives the outcome from the status alone; a given error
    // decides the outcome whatever the status says.
    void Answer(const std::string& url, long status, std::string body = {}, int delayMs = 0,
                std::optional<web::WebResult> error = std::nullopt, std::string errorText = {}) {
        web::StandInAnswer a;
        a.status = status;
        a.body = std::move(body);
        a.delayMs = delayMs;
        a.error = error;
        a.errorText = std::move(errorText);
        client.SetAnswer(url, a);
    }
};

TEST_F(WebClientTest, OutcomesFollowTheTable) {
    Answer("https://a/200", 200, "hello");
    Answer("https://a/298", 298);
    Answer("https://a/299", 299);
    Answer("https://a/404", 404, "missing");
    // A connection error hides the rest of the answer: although 200 and "x" are set here, the
    // response must show status 0 and an empty body. The protocol error below keeps its 500 and
    // its body, and the data error keeps only its status.
    Answer("https://a/conn", 200, "x", 0, web::WebResult::ConnectionError, "refused");
    Answer("https://a/proto", 500, "oops", 0, web::WebResult::ProtocolError);
    Answer("https://a/data", 200, "body", 0, web::WebResult::DataProcessingError);
    struct Case {
        const char* url;
        web::WebResult result;
        long status;
        const char* body;
        const char* error;
    };
    const Case cases[] = {
        {"https://a/200", web::WebResult::Success, 200, "hello", ""},
        {"https://a/298", web::WebResult::Success, 298, "", ""},
        {"https://a/299", web::WebResult::Success, 299, "", ""},
        {"https://a/404", web::WebResult::ProtocolError, 404, "missing", "HTTP status 404"},
        {"https://a/conn", web::WebResult::ConnectionError, 0, "", "refused"},
        {"https://a/proto", web::WebResult::ProtocolError, 500, "oops", "the server refused the request"},
        {"https://a/data", web::WebResult::DataProcessingError, 200, "", "the answer could not be read"},
        {"https://unknown/", web::WebResult::ConnectionError, 0, "", "no host answers at https://unknown/"},
    };
    for (const Case& c : cases) {
        web::WebResponse r = client.Get(c.url, 5000);
        EXPECT_EQ(r.result, c.result) << c.url;
        EXPECT_EQ(r.status, c.status) << c.url;
        EXPECT_EQ(r.body, c.body) << c.url;
        EXPECT_EQ(r.error, c.error) << c.url;
        // Error text and success exclude each other: a success carries no text, and a failure has
        // some even when the table gave none.
        EXPECT_EQ(r.error.empty(), r.Succeeded()) << c.url;
    }
    // Each Get is recorded, including the one to a host that is not in the table.
    EXPECT_EQ(client.Requests().size(), std::size(cases));
}

TEST_F(WebClientTest, BlockingGetTimesOutWithoutWaiting) {
    Answer("https://slow/", 200, "late", 6000);
    // A delay equal to the limit still succeeds: 5000 against 5000 passes, while 6000 against 5000
    // times out.
    Answer("https://edge/", 200, "in time", 5000);
    web::WebResponse slow = client.Get("https://slow/", 5000);
    EXPECT_EQ(slow.result, web::WebResult::ConnectionError);
    EXPECT_EQ(slow.error, "timed out after 5000 ms");
    EXPECT_EQ(client.Get("https://edge/", 5000).result, web::WebResult::Success);
    EXPECT_EQ(client.Get("https://slow/", 0).result, web::WebResult::Success);  // no limit
    // The loop's clock has not moved, so the blocking call settles a time-out by comparing numbers
    // and does not wait through the delay.
    EXPECT_DOUBLE_EQ(world.Loop().RealTime(), 0.0);
}

TEST_F(WebClientTest, AnOfflineDeviceReachesNothing) {
    Answer("https://a/", 200);
    // Reachability is read at the time of each request, so the same client and the same answer
    // fail now and succeed once the device is back on a carrier network.
    world->App().SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(client.Get("https://a/", 100).result, web::WebResult::ConnectionError);
    world->App().SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(client.Get("https://a/", 100).result, web::WebResult::Success);
}

TEST_F(WebClientTest, AsyncGetCompletesOnTheLoopAfterItsDelayOnRealTime) {
    Answer("https://a/", 200, "body", 250);
    world.Loop().SetTimeScale(0.0f);  // a paused game does not hold requests back
    platform::async::Task<web::WebResponse> task = client.GetAsync("https://a/");
    EXPECT_FALSE(task.IsCompleted());
    // The 250 ms delay falls between the two runs: 0.24 s is too early, and the further 0.02 s
    // makes 0.26 s.
    world.RunFor(0.24);
    EXPECT_FALSE(task.IsCompleted());
    world.RunFor(0.02);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result().body, "body");
    EXPECT_EQ(task.Result().result, web::WebResult::Success);
}

TEST_F(WebClientTest, AsyncGetWithoutDelayIsNeverInline) {
    // Even a failure that needs no delay waits for the next step, so a caller can attach to the
    // task before it completes.
    platform::async::Task<web::WebResponse> unknown = client.GetAsync("https://nowhere/");
    EXPECT_FALSE(unknown.IsCompleted());
    world.Step();
    ASSERT_TRUE(unknown.IsCompleted());
    EXPECT_EQ(unknown.Result().result, web::WebResult::ConnectionError);
}

TEST_F(WebClientTest, AsyncTimeOutEndsAtTheTimeOut) {
    Answer("https://slow/", 200, "late", 10000);
    platform::async::Task<web::WebResponse> task = client.GetAsync("https://slow/", 1000);
    // The request ends at the smaller of delay and limit: still pending at 0.99 s, done at 1.01 s,
    // and not held until the answer's 10 s are over.
    world.RunFor(0.99);
    EXPECT_FALSE(task.IsCompleted());
    world.RunFor(0.02);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result().error, "timed out after 1000 ms");
}

// Built without the fixture because the client has to be destroyed while the world lives on. The
// task is declared outside the inner scope, so only the client and its table go away before the
// loop delivers the answer.
TEST(WebClientLifetime, PendingRequestsOutliveTheClient) {
    TestWorld world;
    platform::async::Task<web::WebResponse> task;
    {
        web::StandInWebClient client(world.Loop());
        web::StandInAnswer a;
        a.body = "kept";
        a.delayMs = 100;
        client.SetAnswer("https://a/", a);
        task = client.GetAsync("https://a/");
    }
    world.RunFor(0.2);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result().body, "kept");
}

TEST_F(WebClientTest, TheDefaultTableAnswersTheHeadlessRun) {
    client.LoadTable(CORVEL_CONTENT_DIR "/sdk/web.json");
    for (const char* probe : {"https://probe1.corvel.example/ping", "https://probe2.corvel.example/ping",
                              "https://probe3.corvel.example/ping", "https://probe4.corvel.example/ping"}) {
        web::WebResponse r = client.Get(probe, 5000);
        EXPECT_TRUE(r.Succeeded()) << probe;
        EXPECT_GE(r.status, 200);
        EXPECT_LE(r.status, 298);
    }
    web::WebResponse echo = client.Get("https://ip-echo.corvel.example/", 5000);
    ASSERT_TRUE(echo.Succeeded());
    // The echoed body becomes part of the next URL, so the two table entries depend on each other:
    // changing the echo's body without changing the geo entry's URL makes this request miss the
    // table.
    web::WebResponse geo = client.Get("https://geoip.corvel.example/" + echo.body + "/json/", 0);
    ASSERT_TRUE(geo.Succeeded());
    EXPECT_NE(geo.body.find("\"country_code_iso3\""), std::string::npos);
}

TEST_F(WebClientTest, BadTablesAreRefusedAndTheOldOneStays) {
    Answer("https://kept/", 200, "still here");
    // Each text breaks one rule, among them: unknown keys are refused at both levels, a URL must
    // be a non-empty string and appear once, numbers must be whole and in range, and null does not
    // stand for an absent text.
    const char* bad[] = {
        "",
        "{",
        "[]",
        "{\"answers\": 5}",
        "{\"answers\": [], \"extra\": 1}",
        "{\"answers\": [5]}",
        "{\"answers\": [{}]}",
        "{\"answers\": [{\"url\": \"\"}]}",
        "{\"answers\": [{\"url\": 3}]}",
        "{\"answers\": [{\"url\": \"u\", \"status\": 1000}]}",
        "{\"answers\": [{\"url\": \"u\", \"status\": -1}]}",
        "{\"answers\": [{\"url\": \"u\", \"status\": 200.5}]}",
        "{\"answers\": [{\"url\": \"u\", \"delayMs\": -5}]}",
        "{\"answers\": [{\"url\": \"u\", \"delayMs\": 99999999999}]}",
        "{\"answers\": [{\"url\": \"u\", \"error\": \"success\"}]}",
        "{\"answers\": [{\"url\": \"u\", \"body\": 1}]}",
        "{\"answers\": [{\"url\": \"u\", \"colour\": 1}]}",
        "{\"answers\": [{\"url\": \"u\"}, {\"url\": \"u\"}]}",
        "{\"answers\": [{\"url\": \"u\", \"errorText\": null}]}",
    };
    for (const char* text : bad) {
        EXPECT_THROW(client.LoadTableText(text, "test"), web::WebTableError) << text;
        // Asked again after every refusal, so a load that cleared or half replaced the table
        // before throwing would show at the text that caused it.
        EXPECT_EQ(client.Get("https://kept/", 0).body, "still here") << text;
    }
    EXPECT_THROW(client.LoadTable("/nonexistent/web.json"), web::WebTableError);
    web::StandInAnswer wrong;
    wrong.status = 1200;
    EXPECT_THROW(client.SetAnswer("u", wrong), std::invalid_argument);
    EXPECT_THROW(client.SetAnswer("", web::StandInAnswer{}), std::invalid_argument);
    // Resets the status to its default; otherwise the 1200 from above would cause the throw and
    // the check of the Success error would prove nothing.
    wrong = {};
    wrong.error = web::WebResult::Success;
    EXPECT_THROW(client.SetAnswer("u", wrong), std::invalid_argument);
}

}  // namespace
}  // namespace platform::web::testing
