#include "platform/sdk/GameServices.h"

#include <algorithm>

#include "SettingsReader.h"

namespace platform::sdk {

namespace {

GameServicesSettings Read(const detail::SettingsReader& reader) {
    const auto& root = reader.Root();
    GameServicesSettings settings;
    settings.Delivery = reader.Delivery();
    settings.Outcomes = reader.Outcomes({"sign-in", "report-score", "load-scores", "load-users"});
    if (const auto* player = reader.Object(root, "player")) {
        settings.Player.Id = reader.String(*player, "id", settings.Player.Id);
        settings.Player.UserName = reader.String(*player, "name", settings.Player.UserName);
        if (settings.Player.Id.empty()) reader.Fail("'player.id' must not be empty");
    }
    settings.ServerAuthCode = reader.String(root, "serverAuthCode", settings.ServerAuthCode);
    if (const auto* boards = reader.Object(root, "leaderboards")) {
        for (auto it = boards->begin(); it != boards->end(); ++it) {
            if (!it->is_array()) reader.Fail("'leaderboards." + it.key() + "' must be a list");
            auto& rows = settings.Leaderboards[it.key()];
            for (std::size_t i = 0; i < it->size(); ++i) {
                const auto& row = (*it)[i];
                const std::string where = "leaderboards." + it.key() + "[" + std::to_string(i) + "]";
                if (!row.is_object()) reader.Fail("'" + where + "' must be an object");
                LeaderboardScore score;
                score.LeaderboardId = it.key();
                score.UserId = reader.String(row, "userId", "");
                if (score.UserId.empty()) reader.Fail("'" + where + ".userId' must not be empty");
                const double value = reader.Number(row, "score", 0);
                if (!(value >= -9.0e18 && value <= 9.0e18))
                    reader.Fail("'" + where + ".score' is out of range");
                score.Value = static_cast<std::int64_t>(value);
                settings.UserNames[score.UserId] = reader.String(row, "userName", score.UserId);
                rows.push_back(score);
            }
        }
    }
    return settings;
}

}  // namespace

GameServicesSettings GameServicesSettings::Load(const std::string& path) {
    return Read(detail::SettingsReader::FromFile(path));
}

GameServicesSettings GameServicesSettings::Parse(const std::string& text, const std::string& source) {
    return Read(detail::SettingsReader::FromText(text, source));
}

GameServices::GameServices(loop::MainLoop& loop, GameServicesSettings settings)
    : _settings(std::move(settings)), _queue(loop) {}

void GameServices::Initialize(const GameServicesConfiguration& configuration) {
    std::string scopes;
    for (const auto& scope : configuration.Scopes)
        scopes += (scopes.empty() ? "" : " ") + scope;
    _calls.Record("GameServices.Initialize",
                  std::string("serverAuthCode=") + (configuration.RequestServerAuthCode ? "true" : "false") +
                      ", forceRefresh=" + (configuration.ForceRefresh ? "true" : "false") +
                      ", scopes=" + Quote(scopes));
    _configuration = configuration;
}

void GameServices::SetDebugLogging(bool on) {
    _calls.Record("GameServices.SetDebugLogging", on ? "true" : "false");
}

void GameServices::Activate() {
    _calls.Record("GameServices.Activate");
}

void GameServices::Authenticate(std::function<void(bool)> done) {
    _calls.Record("GameServices.Authenticate");
    const Outcome outcome = _settings.Outcomes.Next("sign-in");
    if (outcome.Kind == OutcomeKind::Never) return;
    _queue.Schedule(_settings.Delivery, [this, outcome, done = std::move(done)] {
        _signedIn = Succeeds(outcome);
        if (done) done(_signedIn);
    });
}

std::string GameServices::GetServerAuthCode() {
    _calls.Record("GameServices.GetServerAuthCode");
    if (!_signedIn || !_configuration.RequestServerAuthCode) return {};
    return _settings.ServerAuthCode;
}

void GameServices::ReportScore(std::int64_t score, const std::string& leaderboardId,
                               std::function<void(bool)> done) {
    _calls.Record("GameServices.ReportScore", std::to_string(score) + ", " + Quote(leaderboardId));
    const bool known = _settings.Leaderboards.count(leaderboardId) > 0;
    const Outcome outcome = _signedIn && known ? _settings.Outcomes.Next("report-score")
                                               : Outcome::Failure(0, "not signed in or unknown leaderboard");
    if (outcome.Kind == OutcomeKind::Never) return;
    _queue.Schedule(_settings.Delivery, [this, outcome, score, leaderboardId, done = std::move(done)] {
        const bool ok = Succeeds(outcome);
        if (ok) {
            auto [it, inserted] = _playerBest.emplace(leaderboardId, score);
            if (!inserted) it->second = std::max(it->second, score);
        }
        if (done) done(ok);
    });
}

std::int64_t GameServices::PlayerBest(const std::string& leaderboardId) const {
    auto it = _playerBest.find(leaderboardId);
    return it == _playerBest.end() ? 0 : it->second;
}

LeaderboardScoreData GameServices::Page(const std::string& leaderboardId, LeaderboardStart start,
                                        int rowCount) const {
    LeaderboardScoreData data;
    data.LeaderboardId = leaderboardId;
    auto board = _settings.Leaderboards.find(leaderboardId);
    if (!_signedIn || board == _settings.Leaderboards.end() || rowCount < 1) return data;
    data.Valid = true;
    std::vector<LeaderboardScore> rows;
    for (const auto& row : board->second) {
        if (row.UserId != _settings.Player.Id) rows.push_back(row);
    }
    auto best = _playerBest.find(leaderboardId);
    if (best != _playerBest.end()) {
        rows.push_back(LeaderboardScore{leaderboardId, _settings.Player.Id, best->second, 0});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.Value > b.Value; });
    std::size_t playerIndex = rows.size();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].Rank = static_cast<int>(i) + 1;
        if (rows[i].UserId == _settings.Player.Id) playerIndex = i;
    }
    data.TotalRows = static_cast<int>(rows.size());
    if (playerIndex < rows.size()) {
        data.HasPlayerScore = true;
        data.PlayerScore = rows[playerIndex];
    }
    const std::size_t count = static_cast<std::size_t>(rowCount);
    std::size_t first = 0;
    if (start == LeaderboardStart::PlayerCentered && playerIndex < rows.size()) {
        first = playerIndex > count / 2 ? playerIndex - count / 2 : 0;
        if (rows.size() >= count) first = std::min(first, rows.size() - count);
    }
    for (std::size_t i = first; i < rows.size() && i < first + count; ++i)
        data.Scores.push_back(rows[i]);
    return data;
}

void GameServices::LoadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                              LeaderboardCollection collection, LeaderboardTimeSpan timeSpan,
                              std::function<void(const LeaderboardScoreData&)> done) {
    _calls.Record("GameServices.LoadScores",
                  Quote(leaderboardId) + ", " +
                      (start == LeaderboardStart::PlayerCentered ? "player-centered" : "top") +
                      ", rows=" + std::to_string(rowCount) + ", " +
                      (collection == LeaderboardCollection::Public ? "public" : "social") + ", " +
                      (timeSpan == LeaderboardTimeSpan::AllTime  ? "all-time"
                       : timeSpan == LeaderboardTimeSpan::Weekly ? "weekly"
                                                                 : "daily"));
    const Outcome outcome = _settings.Outcomes.Next("load-scores");
    if (outcome.Kind == OutcomeKind::Never) return;
    _queue.Schedule(_settings.Delivery,
                    [this, outcome, leaderboardId, start, rowCount, done = std::move(done)] {
                        LeaderboardScoreData data;
                        data.LeaderboardId = leaderboardId;
                        if (Succeeds(outcome)) data = Page(leaderboardId, start, rowCount);
                        if (done) done(data);
                    });
}

void GameServices::LoadUsers(const std::vector<std::string>& userIds,
                             std::function<void(const std::vector<UserProfile>&)> done) {
    std::string ids;
    for (const auto& id : userIds)
        ids += (ids.empty() ? "" : ", ") + Quote(id);
    _calls.Record("GameServices.LoadUsers", "[" + ids + "]");
    const Outcome outcome = _settings.Outcomes.Next("load-users");
    if (outcome.Kind == OutcomeKind::Never) return;
    _queue.Schedule(_settings.Delivery, [this, outcome, userIds, done = std::move(done)] {
        std::vector<UserProfile> profiles;
        if (Succeeds(outcome)) {
            for (const auto& id : userIds) {
                if (id == _settings.Player.Id) {
                    profiles.push_back(_settings.Player);
                    continue;
                }
                auto name = _settings.UserNames.find(id);
                if (name != _settings.UserNames.end()) profiles.push_back(UserProfile{id, name->second});
            }
        }
        if (done) done(profiles);
    });
}

}  // namespace platform::sdk
