#pragma once

// A change that carries a request id is carried out at most once per player. The id is recorded
// with the answer in the request's own transaction, so the record and the change are kept or
// rolled back together; a repeat of a recorded id answers the recorded answer and changes
// nothing. A refused request leaves no record (its transaction rolls back), so the same id may be
// tried again. An id recorded for one operation is refused for another.

#include <optional>
#include <string>

#include "Common.h"
#include "Storage.h"

namespace platform::backend::detail {

// The request's "RequestId": absent, or 1 to RequestId bytes (an empty one is refused).
std::optional<std::string> RequestIdOf(const Json& body);

// The answer recorded for (player, id); refuses an id recorded for another operation.
std::optional<Json> RecordedAnswer(Database& db, const std::string& playerId, const std::string& requestId,
                                   const std::string& operation);
void RecordAnswer(Database& db, const std::string& playerId, const std::string& requestId,
                  const std::string& operation, const Json& answer);

// Runs `apply` unless the request's id was applied for this player before.
template <class Apply>
Json AtMostOnce(Database& db, const std::string& playerId, const std::string& operation, const Json& body,
                Apply&& apply) {
    const std::optional<std::string> requestId = RequestIdOf(body);
    if (!requestId) return apply();
    if (std::optional<Json> recorded = RecordedAnswer(db, playerId, *requestId, operation)) return *recorded;
    Json answer = apply();
    RecordAnswer(db, playerId, *requestId, operation, answer);
    return answer;
}

}  // namespace platform::backend::detail
