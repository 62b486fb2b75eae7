/*
 * Runs the game services against a small leaderboard given as JSON, with answers delivered one
 * frame after the call. A fixture helper signs the player in, and another loads a page and checks
 * that it is answered once and not inside the call. On top of these the tests follow the auth
 * code, score reports, ranks, page limits and user profiles, including what comes back without a
 * sign-in or for unknown boards and ids.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/MainLoop.h"
#include "platform/sdk/GameServices.h"

namespace platform::sdk::testing {
namespace {

constexpr float Frame = 1.0f / 60.0f;

// Four rows spaced 600 apart give a reported score a known rank: 1500 falls between 1800 and 1200
// and becomes third. The player "me" has no row of its own until a score is reported.
GameServicesSettings Board() {
    return GameServicesSettings::Parse(R"({
      "delivery": {"frames": 1},
      "player": {"id": "me", "name": "Me"},
      "serverAuthCode": "secret-code",
      "leaderboards": {"board": [
        {"userId": "ash", "userName": "Ash", "score": 2400},
        {"userId": "birch", "userName": "Birch", "score": 1800},
        {"userId": "cedar", "userName": "Cedar", "score": 1200},
        {"userId": "dune", "userName": "Dune", "score": 600}]}})");
}

class GameServicesTest : public ::testing::Test {
protected:
    // One step is enough because the delivery is set to one frame. The ASSERT only leaves this
    // helper, so a failed sign-in is recorded but the calling test goes on.
    void SignIn() {
        services.Initialize(GameServicesConfiguration{true, false, {"profile"}});
        bool result = false;
        services.Authenticate([&](bool ok) { result = ok; });
        loop.Step(Frame);
        ASSERT_TRUE(result);
    }
    // The callback refers to local variables, so the answer has to arrive within the three frames
    // run here. An unanswered call returns a default page as well as failing the count.
    LeaderboardScoreData Load(const std::string& board, LeaderboardStart start, int rows) {
        LeaderboardScoreData data;
        int answers = 0;
        services.LoadScores(board, start, rows, LeaderboardCollection::Public, LeaderboardTimeSpan::AllTime,
                            [&](const LeaderboardScoreData& d) {
                                data = d;
                                ++answers;
                            });
        EXPECT_EQ(answers, 0) << "answered inside the call";
        loop.RunFrames(3, Frame);
        EXPECT_EQ(answers, 1);
        return data;
    }

    loop::MainLoop loop;
    GameServices services{loop, Board()};
};

TEST_F(GameServicesTest, SignInGivesTheServerAuthCodeWithoutLoggingIt) {
    EXPECT_EQ(services.GetServerAuthCode(), "") << "a code before any sign-in";
    SignIn();
    EXPECT_EQ(services.GetServerAuthCode(), "secret-code");
    // The code may be handed to the caller but must not show up anywhere in the call log's text.
    EXPECT_EQ(services.Calls().Text().find("secret-code"), std::string::npos);
}

TEST_F(GameServicesTest, ACancelledSignInAnswersFalseAndGivesNoCode) {
    services.Initialize(GameServicesConfiguration{true, false, {"profile"}});
    // Only the sign-in is scripted to be cancelled; the callback must still be answered, with
    // false, instead of being left waiting.
    services.Script().Queue("sign-in", Outcome::Cancel());
    std::vector<bool> answers;
    services.Authenticate([&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(answers.empty());
    loop.RunFrames(3, Frame);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(services.IsAuthenticated());
    EXPECT_EQ(services.GetServerAuthCode(), "");
}

TEST_F(GameServicesTest, AReportedScoreTakesItsRankAndAPlayerCentredPageSurroundsIt) {
    SignIn();
    std::vector<bool> reports;
    // Both reports succeed, although the second one is lower and leaves the best score at 1500.
    services.ReportScore(1500, "board", [&](bool ok) { reports.push_back(ok); });
    services.ReportScore(100, "board", [&](bool ok) { reports.push_back(ok); });
    loop.Step(Frame);
    EXPECT_EQ(reports, (std::vector<bool>{true, true}));
    EXPECT_EQ(services.PlayerBest("board"), 1500) << "a lower report replaced the best";

    // Three rows around rank 3 are ranks 2, 3 and 4. TotalRows is 5: the four given rows plus the
    // player's own.
    auto page = Load("board", LeaderboardStart::PlayerCentered, 3);
    ASSERT_TRUE(page.Valid);
    ASSERT_EQ(page.Scores.size(), 3u);
    EXPECT_EQ(page.Scores[0], (LeaderboardScore{"board", "birch", 1800, 2}));
    EXPECT_EQ(page.Scores[1], (LeaderboardScore{"board", "me", 1500, 3}));
    EXPECT_EQ(page.Scores[2], (LeaderboardScore{"board", "cedar", 1200, 4}));
    EXPECT_TRUE(page.HasPlayerScore);
    EXPECT_EQ(page.TotalRows, 5);

    auto top = Load("board", LeaderboardStart::TopScores, 2);
    ASSERT_EQ(top.Scores.size(), 2u);
    EXPECT_EQ(top.Scores[0].UserId, "ash");

    // Near the bottom the page keeps its size by starting higher.
    services.ReportScore(1, "board", nullptr);
    // Ten rows are asked of a board that has five, so the page holds them all. The report just
    // above passes a null callback, which must be accepted, and its score of 1 adds no second row
    // for the player.
    auto wide = Load("board", LeaderboardStart::PlayerCentered, 10);
    EXPECT_EQ(wide.Scores.size(), 5u);
}

TEST_F(GameServicesTest, UnknownBoardsBadRowCountsAndNoSignInGiveInvalidPagesAndFailedReports) {
    std::vector<bool> reports;
    // Reported before any sign-in, which gives the first of the two false answers; the unknown
    // board gives the second.
    services.ReportScore(10, "board", [&](bool ok) { reports.push_back(ok); });
    loop.Step(Frame);
    EXPECT_FALSE(Load("board", LeaderboardStart::TopScores, 5).Valid);
    SignIn();
    services.ReportScore(10, "nowhere", [&](bool ok) { reports.push_back(ok); });
    loop.Step(Frame);
    EXPECT_EQ(reports, (std::vector<bool>{false, false}));
    EXPECT_FALSE(Load("nowhere", LeaderboardStart::TopScores, 5).Valid);
    // The board is known and the player signed in, so the zero row count alone makes this page
    // invalid.
    EXPECT_FALSE(Load("board", LeaderboardStart::TopScores, 0).Valid);
}

TEST_F(GameServicesTest, LoadUsersAnswersProfilesInTheAskedOrderAndSkipsUnknownIds) {
    std::vector<UserProfile> profiles;
    // No sign-in is needed here. "ghost" is left out without a gap, so four ids give three
    // profiles and a caller must match them by id, not by position.
    services.LoadUsers({"cedar", "ghost", "me", "ash"},
                       [&](const std::vector<UserProfile>& p) { profiles = p; });
    loop.Step(Frame);
    EXPECT_EQ(profiles, (std::vector<UserProfile>{{"cedar", "Cedar"}, {"me", "Me"}, {"ash", "Ash"}}));
}

}  // namespace
}  // namespace platform::sdk::testing
