#include "ServiceImpl.h"

namespace platform::backend {

using detail::Json;
using detail::Refuse;

Json Service::Impl::LoginWithDeviceId(Call& call) {
    const auto id = detail::RequireString(call.Body, "AndroidDeviceId", detail::limits::ExternalId);
    return Login(call, "device", id, detail::OptionalBool(call.Body, "CreateAccount", false));
}

Json Service::Impl::LoginWithCustomId(Call& call) {
    const auto id = detail::RequireString(call.Body, "CustomId", detail::limits::ExternalId);
    return Login(call, "custom", id, detail::OptionalBool(call.Body, "CreateAccount", false));
}

Json Service::Impl::LoginWithGameServices(Call& call) {
    // Title id and auth code were checked, and the code verified, before the lock was taken.
    return Login(call, "gameservices", call.GameServicesAccount,
                 detail::OptionalBool(call.Body, "CreateAccount", false));
}

Json Service::Impl::Login(Call& call, const char* kind, const std::string& externalId, bool createAccount) {
    std::string playerId;
    bool created = false;
    {
        auto& find = db->Prepare("SELECT player_id FROM logins WHERE kind = ?1 AND external_id = ?2");
        find.Bind(1, kind).Bind(2, externalId);
        if (find.Step()) playerId = find.ColumnText(0);
    }
    if (playerId.empty()) {
        if (!createAccount)
            Refuse(ErrorCode::AccountNotFound, "no account for this id; log in with CreateAccount");
        playerId = CreatePlayer();
        db->Prepare("INSERT INTO logins(kind, external_id, player_id) VALUES (?1, ?2, ?3)")
            .Bind(1, kind)
            .Bind(2, externalId)
            .Bind(3, playerId)
            .Run();
        created = true;
    }
    call.PlayerId = playerId;
    const std::string ticket = NewSession(playerId);
    return Json{{"PlayerId", playerId}, {"SessionTicket", ticket}, {"NewlyCreated", created}};
}

std::string Service::Impl::CreatePlayer() {
    std::string playerId;
    // 64 random bits: a clash is all but impossible, and the loop makes it harmless.
    for (;;) {
        playerId = detail::RandomHex(8);
        auto& exists = db->Prepare("SELECT 1 FROM players WHERE id = ?1");
        exists.Bind(1, playerId);
        if (!exists.Step()) break;
    }
    db->Prepare("INSERT INTO players(id, created_at) VALUES (?1, ?2)")
        .Bind(1, playerId)
        .Bind(2, detail::NowIso8601())
        .Run();
    // Every new player has a balance of every currency, at its starting amount.
    db->Prepare(
          "INSERT INTO balances(player_id, code, balance) SELECT ?1, code, initial_balance FROM currencies")
        .Bind(1, playerId)
        .Run();
    return playerId;
}

std::string Service::Impl::NewSession(const std::string& playerId) {
    std::string ticket = detail::RandomHex(32);
    // Only the ticket's hash is stored: a copy of the database does not hand out live sessions.
    db->Prepare("INSERT INTO sessions(ticket_hash, player_id, created_at) VALUES (?1, ?2, ?3)")
        .Bind(1, detail::Sha256Hex(ticket))
        .Bind(2, playerId)
        .Bind(3, detail::NowIso8601())
        .Run();
    // Each login adds a session; the oldest beyond the limit end, so sessions do not pile up.
    db->Prepare(
          "DELETE FROM sessions WHERE player_id = ?1 AND seq NOT IN "
          "(SELECT seq FROM sessions WHERE player_id = ?1 ORDER BY seq DESC LIMIT ?2)")
        .Bind(1, playerId)
        .Bind(2, static_cast<std::int64_t>(detail::limits::SessionsPerPlayer))
        .Run();
    return ticket;
}

}  // namespace platform::backend
