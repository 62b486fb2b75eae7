#include "ServiceImpl.h"

namespace platform::backend {

using detail::Json;
using detail::Refuse;

Json Service::Impl::GetTitleData(Call& call) {
    const auto keys = detail::OptionalStringList(call.Body, "Keys", detail::limits::DataKeysPerRequest,
                                                 detail::limits::DataKey);
    Json data = Json::object();
    if (keys.empty()) {
        auto& all = db->Prepare("SELECT key, value FROM title_data ORDER BY key");
        while (all.Step())
            data[all.ColumnText(0)] = all.ColumnText(1);
    } else {
        for (const auto& key : keys) {
            auto& one = db->Prepare("SELECT value FROM title_data WHERE key = ?1");
            one.Bind(1, key);
            if (one.Step()) data[key] = one.ColumnText(0);
        }
    }
    return Json{{"Data", std::move(data)}};
}

Json Service::Impl::GetPlayerData(Call& call) {
    const auto keys = detail::OptionalStringList(call.Body, "Keys", detail::limits::DataKeysPerRequest,
                                                 detail::limits::DataKey);
    Json data = Json::object();
    auto record = [](detail::Statement& row) {
        return Json{{"Value", row.ColumnText(1)},
                    {"Permission", row.ColumnText(2)},
                    {"LastUpdated", row.ColumnText(3)}};
    };
    if (keys.empty()) {
        auto& all = db->Prepare(
            "SELECT key, value, permission, updated_at FROM player_data WHERE player_id = ?1 ORDER BY key");
        all.Bind(1, call.PlayerId);
        while (all.Step())
            data[all.ColumnText(0)] = record(all);
    } else {
        for (const auto& key : keys) {
            auto& one = db->Prepare(
                "SELECT key, value, permission, updated_at FROM player_data WHERE player_id = ?1 AND key = "
                "?2");
            one.Bind(1, call.PlayerId).Bind(2, key);
            if (one.Step()) data[key] = record(one);
        }
    }
    return Json{{"Data", std::move(data)}};
}

Json Service::Impl::UpdatePlayerData(Call& call) {
    const auto it = call.Body.find("Data");
    if (it == call.Body.end() || it->is_null()) Refuse(ErrorCode::InvalidRequest, "'Data' is required");
    const auto entries = detail::ReadStringMap(*it, "Data", detail::limits::DataKeysPerRequest,
                                               detail::limits::DataKey, detail::limits::DataValue);
    const auto permission = detail::OptionalString(call.Body, "Permission", 16).value_or("Private");
    if (permission != "Private" && permission != "Public") {
        Refuse(ErrorCode::InvalidRequest, "'Permission' must be \"Private\" or \"Public\"");
    }
    const std::string now = detail::NowIso8601();
    for (const auto& [key, value] : entries) {
        db->Prepare(
              "INSERT INTO player_data(player_id, key, value, permission, updated_at) VALUES (?1, ?2, ?3, "
              "?4, ?5) "
              "ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value, permission = "
              "excluded.permission, "
              "updated_at = excluded.updated_at")
            .Bind(1, call.PlayerId)
            .Bind(2, key)
            .Bind(3, value)
            .Bind(4, permission)
            .Bind(5, now)
            .Run();
    }
    return Json::object();
}

}  // namespace platform::backend
