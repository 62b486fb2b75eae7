#pragma once

// Stand-in for the phone's game services: sign-in with a server auth code, and leaderboards
// (report a score, load a page of scores from the top or around the player, load user profiles).

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/loop/MainLoop.h"
#include "platform/sdk/CallLog.h"
#include "platform/sdk/CallbackQueue.h"
#include "platform/sdk/DeliveryTiming.h"
#include "platform/sdk/LeaderboardTypes.h"
#include "platform/sdk/OutcomeScript.h"

namespace platform::sdk {

struct GameServicesConfiguration {
    bool RequestServerAuthCode = false;
    bool ForceRefresh = false;
    std::vector<std::string> Scopes;  // OAuth scopes, "profile"
};

struct GameServicesSettings {
    DeliveryTiming Delivery;
    OutcomeScript Outcomes;
    UserProfile Player{"player-local", "Player"};
    std::string ServerAuthCode = "local-server-auth-code";
    // The other players' rows per leaderboard id; a board must be listed here to exist.
    std::map<std::string, std::vector<LeaderboardScore>> Leaderboards;
    // User names of the listed rows, by user id.
    std::map<std::string, std::string> UserNames;

    // The file's members: "delivery", "outcomes" (see OutcomeScript.h), "player" ({"id", "name"}),
    // "serverAuthCode", "leaderboards" ({"<leaderboard id>": [{"userId", "userName", "score"}]}).
    // Throws SdkSettingsError for an unreadable file or a bad value.
    static GameServicesSettings Load(const std::string& path);
    static GameServicesSettings Parse(const std::string& text, const std::string& source = "<text>");
};

// Callbacks come through the loop after the delivery timing, once each; each call takes its outcome from the
// script under its call name, given at the call below. Never, for any of them: the callback is not called.
// Without a sign-in, or for a board the settings do not list, reports answer false and loads an
// invalid page.
// Loop thread only; once the loop is gone nothing more is delivered. Calls are recorded in order
// ("GameServices.<Call>(<arguments>)"); the server auth code is never written to the call log.
class GameServices {
public:
    GameServices(loop::MainLoop& loop, GameServicesSettings settings = {});
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    // ---- client set-up and sign-in
    void Initialize(const GameServicesConfiguration& configuration);
    void SetDebugLogging(bool on);
    void Activate();  // makes the services the game's social platform
    // Script "sign-in". Success: signed in as the settings' player; otherwise the callback gets false.
    void Authenticate(std::function<void(bool)> done);
    bool IsAuthenticated() const { return _signedIn; }
    // The code of the last sign-in when the configuration asked for one; empty otherwise.
    std::string GetServerAuthCode();
    const UserProfile& LocalUser() const { return _settings.Player; }

    // ---- leaderboards
    //
    // Script "report-score". Success: the score is kept (the player's best counts) and the callback gets
    // true; otherwise false.
    void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> done);
    // PlayerCentered: `rowCount` rows around the player's own (from the top when the player has
    // none); TopScores: the first `rowCount`. A row count below 1 gives an invalid page.
    //
    // Script "load-scores". Success: a page of rows; otherwise an invalid page.
    void LoadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                    LeaderboardCollection collection, LeaderboardTimeSpan timeSpan,
                    std::function<void(const LeaderboardScoreData&)> done);
    // Profiles in the order of `userIds`; ids nobody knows are left out.
    //
    // Script "load-users". Success: the profiles of the known ids; otherwise an empty list.
    void LoadUsers(const std::vector<std::string>& userIds,
                   std::function<void(const std::vector<UserProfile>&)> done);

    // The player's best reported score on a board, 0 when none.
    std::int64_t PlayerBest(const std::string& leaderboardId) const;
    OutcomeScript& Script() { return _settings.Outcomes; }
    void SetDelivery(DeliveryTiming timing) { _settings.Delivery = timing; }
    const CallLog& Calls() const { return _calls; }

private:
    LeaderboardScoreData Page(const std::string& leaderboardId, LeaderboardStart start, int rowCount) const;

    GameServicesSettings _settings;
    CallbackQueue _queue;
    CallLog _calls;
    GameServicesConfiguration _configuration;
    bool _signedIn = false;
    std::map<std::string, std::int64_t> _playerBest;
};

}  // namespace platform::sdk
