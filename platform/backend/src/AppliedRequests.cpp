/*
 * Reads the request id of a change from its JSON body and keeps, in applied_requests, the answer
 * given to each player under each id. AtMostOnce uses the functions in turn: the id first, then
 * the lookup, and the record only after the change has run.
 */
#include "AppliedRequests.h"

#include "JsonText.h"

namespace platform::backend::detail {

namespace {
constexpr std::size_t MaxRequestId = 128;
}

std::optional<std::string> RequestIdOf(const Json& body) {
    std::optional<std::string> id = OptionalString(body, "RequestId", MaxRequestId);
    if (id && id->empty()) Refuse(ErrorCode::InvalidRequest, "'RequestId' must not be empty");
    return id;
}

std::optional<Json> RecordedAnswer(Database& db, const std::string& playerId, const std::string& requestId,
                                   const std::string& operation) {
    auto& row =
        db.Prepare("SELECT operation, answer FROM applied_requests WHERE player_id = ?1 AND request_id = ?2");
    row.Bind(1, playerId).Bind(2, requestId);
    if (!row.Step()) return std::nullopt;
    // The lookup goes by player and id alone, so an id reused for another operation finds the old
    // row and is refused here instead of being answered with another operation's result.
    if (row.ColumnText(0) != operation)
        Refuse(ErrorCode::InvalidRequest, "the request id was already used for another operation");
    const std::string text = row.ColumnText(1);
    const std::optional<Json> answer = TryParseJsonText(text);
    // Throwing here ends AtMostOnce before it reaches `apply`, so a damaged record does not make
    // the change run a second time.
    if (!answer || !answer->is_object())
        throw std::runtime_error("the recorded answer of a request id is not a JSON object");
    return *answer;
}

void RecordAnswer(Database& db, const std::string& playerId, const std::string& requestId,
                  const std::string& operation, const Json& answer) {
    db.Prepare(
          "INSERT INTO applied_requests(player_id, request_id, operation, answer, applied_at) "
          "VALUES (?1, ?2, ?3, ?4, ?5)")
        .Bind(1, playerId)
        .Bind(2, requestId)
        .Bind(3, operation)
        .Bind(4, Dump(answer))
        .Bind(5, NowIso8601())
        .Run();
}

}  // namespace platform::backend::detail
