/*
 * Stores a player's statistics and reads ranked slices of them from the database. Both leaderboard
 * requests end in LeaderboardRows; the one around a player first works out that player's position
 * and from it the first row to ask for. The rank count and the row query must keep the same
 * ordering, or the slice would miss its player.
 */
#include <limits>

#include "ServiceImpl.h"

namespace platform::backend {

using detail::Json;
using detail::Refuse;

// Ranking: higher values first; among equal values, the one reached first ranks higher.
// Positions count from 0.

Json Service::Impl::LeaderboardRows(const std::string& statistic, std::int64_t start, std::int64_t count) {
    Json rows = Json::array();
    auto& query = db->Prepare(
        "SELECT s.player_id, COALESCE(p.display_name, ''), s.value FROM statistics s "
        "JOIN players p ON p.id = s.player_id WHERE s.name = ?1 "
        "ORDER BY s.value DESC, s.seq ASC LIMIT ?2 OFFSET ?3");
    query.Bind(1, statistic).Bind(2, count).Bind(3, start);
    // The rows carry no rank of their own, so numbering starts at the offset: with start 20 the
    // first row gets position 20.
    std::int64_t position = start;
    while (query.Step()) {
        rows.push_back(Json{{"Position", position++},
                            {"PlayerId", query.ColumnText(0)},
                            {"DisplayName", query.ColumnText(1)},
                            {"StatValue", query.ColumnInt(2)}});
    }
    return Json{{"Leaderboard", std::move(rows)}};
}

Json Service::Impl::GetLeaderboard(Call& call) {
    const auto statistic = detail::RequireString(call.Body, "StatisticName", detail::limits::StatisticName);
    const auto start =
        detail::OptionalInteger(call.Body, "StartPosition", 0, detail::limits::MaxStartPosition).value_or(0);
    const auto count = detail::RequireInteger(call.Body, "MaxResultsCount", 1, detail::limits::MaxResults);
    return LeaderboardRows(statistic, start, count);
}

Json Service::Impl::GetLeaderboardAroundPlayer(Call& call) {
    const auto statistic = detail::RequireString(call.Body, "StatisticName", detail::limits::StatisticName);
    const auto count = detail::RequireInteger(call.Body, "MaxResultsCount", 1, detail::limits::MaxResults);
    std::int64_t value = 0;
    std::int64_t seq = 0;
    {
        auto& own = db->Prepare("SELECT value, seq FROM statistics WHERE player_id = ?1 AND name = ?2");
        own.Bind(1, call.PlayerId).Bind(2, statistic);
        // A player without a value is on no leaderboard: no rows.
        if (!own.Step()) return Json{{"Leaderboard", Json::array()}};
        value = own.ColumnInt(0);
        seq = own.ColumnInt(1);
    }
    // Counts the rows that sort ahead of the player: a higher value, or the same value with a
    // lower seq. With values 90, 70, 70 and the player on the later 70, the count is 2, which is
    // also the row's offset when counting from 0.
    auto& rank = db->Prepare(
        "SELECT COUNT(*) FROM statistics WHERE name = ?1 AND (value > ?2 OR (value = ?2 AND seq < ?3))");
    rank.Bind(1, statistic).Bind(2, value).Bind(3, seq);
    rank.Step();
    const std::int64_t position = rank.ColumnInt(0);
    // The player's row in the middle, leaning towards the better ranks when the count is even.
    const std::int64_t start = std::max<std::int64_t>(0, position - (count - 1) / 2);
    // At position 10 a count of 5 gives rows 8 to 12, and a count of 4 gives 9 to 12. At position
    // 1 a count of 5 would start at -1, so it starts at 0 and gives rows 0 to 4.
    return LeaderboardRows(statistic, start, count);
}

Json Service::Impl::UpdateStatistic(Call& call) {
    const auto statistic = detail::RequireString(call.Body, "StatisticName", detail::limits::StatisticName);
    const auto value = detail::RequireInteger(call.Body, "Value", std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max());
    // Every update takes a new number, even when the value stays the same, and ties are ordered by
    // the number of the latest update.
    const auto seq = db->NextCounter("statistics");
    // The latest value replaces the player's previous one.
    db->Prepare(
          "INSERT INTO statistics(player_id, name, value, seq) VALUES (?1, ?2, ?3, ?4) "
          "ON CONFLICT(player_id, name) DO UPDATE SET value = excluded.value, seq = excluded.seq")
        .Bind(1, call.PlayerId)
        .Bind(2, statistic)
        .Bind(3, value)
        .Bind(4, seq)
        .Run();
    return Json::object();
}

}  // namespace platform::backend
