/*
 * Carries out the operations on players' items: granting, revoking, reading and changing custom
 * data. They come in pairs. The Server functions do the work for whichever player the body names;
 * the Trusted ones first hold the body against the session's player and the game's custom data
 * rules, then call PresentSecret and pass the same Call on to their Server partner. The work
 * relies on a surrounding transaction, because a refusal midway through a list must undo the rows
 * already changed. Grants and data updates also go through AtMostOnce, which ties them to a player
 * and an operation name.
 */
#include <algorithm>

#include "AppliedRequests.h"
#include "JsonText.h"
#include "ServiceImpl.h"

namespace platform::backend {

using detail::Json;
using detail::Refuse;

namespace {

// An absent or null field gives an empty map, so a caller that needs the field must test for it
// first, as ServerUpdateItemData does. The limits cover this one map, not what an item already
// holds.
std::map<std::string, std::string> ReadCustomData(const Json& holder, const char* field,
                                                  const std::string& what) {
    const auto it = holder.find(field);
    if (it == holder.end() || it->is_null()) return {};
    return detail::ReadStringMap(*it, what, detail::limits::CustomDataEntries, detail::limits::CustomDataKey,
                                 detail::limits::CustomDataValue);
}

Json ToJson(const std::map<std::string, std::string>& map) {
    // Starts as an object because a default Json is null: an empty map must be stored as {}.
    Json out = Json::object();
    for (const auto& [key, value] : map)
        out[key] = value;
    return out;
}

// What a player may write into an item's custom data through the trusted side: the two entries
// the game keeps there, each in the form the game writes.
void CheckGameCustomData(const std::map<std::string, std::string>& data) {
    for (const auto& [key, value] : data) {
        if (key == "level") {
            // One to nine digits, so the largest value, 999999999, still fits a signed 32-bit
            // number. "007" passes; an empty text, "-1" and "1234567890" do not.
            const bool digits =
                !value.empty() && value.size() <= 9 &&
                std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (!digits) Refuse(ErrorCode::InvalidCustomData, "custom data 'level' must be decimal digits");
        } else if (key == "modifierID") {
            if (!detail::TryParseJsonText(value))
                Refuse(ErrorCode::InvalidCustomData, "custom data 'modifierID' must be JSON text");
        } else {
            Refuse(ErrorCode::InvalidCustomData, "custom data may hold only 'level' and 'modifierID'");
        }
    }
}

// The player id a request names: its own "PlayerId", or that of the first entry of `list`.
std::string FirstNamedPlayer(const Json& body, const char* list) {
    const Json* holder = &body;
    if (*list != '\0') {
        const auto it = body.find(list);
        // A misshapen body gives an empty id here rather than a refusal; the operation's own
        // checks, run later, report the fault. For two grants naming A and then B the result is A.
        if (it == body.end() || !it->is_array() || it->empty() || !it->front().is_object()) return {};
        holder = &it->front();
    }
    const auto id = holder->find("PlayerId");
    return id != holder->end() && id->is_string() ? id->get<std::string>() : std::string();
}

// The id must be present even though the session already tells it, because the Server functions
// act on the id in the body.
void RequireSessionPlayer(const Json& holder, const std::string& sessionPlayer) {
    const auto playerId = detail::RequireString(holder, "PlayerId", detail::limits::PlayerId);
    if (playerId != sessionPlayer) {
        Refuse(ErrorCode::NotAuthorized, "a player may act only on their own account");
    }
}

}  // namespace

// ---- server-side operations (secret checked by Handle)

Json Service::Impl::ServerGrantItems(Call& call) {
    // Ids are kept per player: the session's, or on a call with the secret the player named first.
    const std::string scope =
        !call.PlayerId.empty() ? call.PlayerId : FirstNamedPlayer(call.Body, "ItemGrants");
    // The checks and inserts all sit in the callback, so that AtMostOnce decides whether they run.
    return detail::AtMostOnce(*db, scope, "GrantItems", call.Body, [&] {
        const auto catalog = detail::RequireString(call.Body, "CatalogVersion", detail::limits::CatalogName);
        {
            // Asked before the items, so that a wrong catalogue name gets its own error code and
            // not ItemNotFound.
            auto& exists = db->Prepare("SELECT 1 FROM catalogs WHERE name = ?1");
            exists.Bind(1, catalog);
            if (!exists.Step()) Refuse(ErrorCode::CatalogNotFound, "no such catalogue");
        }
        const Json& grants = detail::RequireArray(call.Body, "ItemGrants", detail::limits::ItemsPerRequest);
        Json results = Json::array();
        // Read once, so the items of one request share the same grant time.
        const std::string now = detail::NowIso8601();
        int index = 0;
        for (const auto& grant : grants) {
            const std::string what = "ItemGrants[" + std::to_string(index++) + "]";
            if (!grant.is_object()) Refuse(ErrorCode::InvalidRequest, "'" + what + "' must be an object");
            const auto playerId = detail::RequireString(grant, "PlayerId", detail::limits::PlayerId);
            const auto itemId = detail::RequireString(grant, "ItemId", detail::limits::ItemId);
            // The column is NOT NULL, so a missing annotation is stored as empty text.
            const auto annotation =
                detail::OptionalString(grant, "Annotation", detail::limits::Annotation).value_or("");
            const auto data = ReadCustomData(grant, "Data", what + ".Data");
            RequirePlayer(playerId);
            std::string displayName;
            {
                auto& item =
                    db->Prepare("SELECT display_name FROM catalog_items WHERE catalog = ?1 AND item_id = ?2");
                item.Bind(1, catalog).Bind(2, itemId);
                if (!item.Step()) Refuse(ErrorCode::ItemNotFound, "the catalogue holds no item with that id");
                displayName = item.ColumnText(0);
            }
            std::string instanceId;
            // Draws again until the id is unused; the lookup also sees rows inserted earlier in
            // this request. An id that another connection inserts meanwhile is not visible here,
            // and the UNIQUE constraint on instance_id then stops the insert.
            for (;;) {
                instanceId = detail::RandomHex(8);
                auto& exists = db->Prepare("SELECT 1 FROM inventory WHERE instance_id = ?1");
                exists.Bind(1, instanceId);
                if (!exists.Step()) break;
            }
            // The same object is stored and returned, so the answer shows what the row holds.
            const Json customData = ToJson(data);
            db->Prepare(
                  "INSERT INTO inventory(instance_id, player_id, catalog, item_id, annotation, custom_data, "
                  "granted_at) "
                  "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
                .Bind(1, instanceId)
                .Bind(2, playerId)
                .Bind(3, catalog)
                .Bind(4, itemId)
                .Bind(5, annotation)
                .Bind(6, detail::Dump(customData))
                .Bind(7, now)
                .Run();
            results.push_back(Json{{"PlayerId", playerId},
                                   {"ItemId", itemId},
                                   {"ItemInstanceId", instanceId},
                                   {"CatalogVersion", catalog},
                                   {"DisplayName", displayName},
                                   {"Annotation", annotation},
                                   {"CustomData", customData},
                                   {"PurchaseDate", now},
                                   {"Result", true}});
        }
        return Json{{"ItemGrantResults", std::move(results)}};
    });
}

// Does not go through AtMostOnce: a repeated request finds its rows gone and is refused with
// ItemInstanceNotFound. The same happens when one request lists an instance twice, since the
// second DELETE changes no row.
Json Service::Impl::ServerRevokeItems(Call& call) {
    const Json& items = detail::RequireArray(call.Body, "Items", detail::limits::ItemsPerRequest);
    int index = 0;
    for (const auto& item : items) {
        const std::string what = "Items[" + std::to_string(index++) + "]";
        if (!item.is_object()) Refuse(ErrorCode::InvalidRequest, "'" + what + "' must be an object");
        const auto playerId = detail::RequireString(item, "PlayerId", detail::limits::PlayerId);
        const auto instanceId = detail::RequireString(item, "ItemInstanceId", detail::limits::InstanceId);
        // Matching the player as well makes an instance owned by someone else count as not found.
        db->Prepare("DELETE FROM inventory WHERE instance_id = ?1 AND player_id = ?2")
            .Bind(1, instanceId)
            .Bind(2, playerId)
            .Run();
        // All or nothing: one unknown instance refuses the whole request, and the deletions roll back.
        if (db->Changes() != 1)
            Refuse(ErrorCode::ItemInstanceNotFound, "the player owns no item instance with that id");
    }
    return Json::object();
}

Json Service::Impl::ServerGetPlayerInventory(Call& call) {
    const auto playerId = detail::RequireString(call.Body, "PlayerId", detail::limits::PlayerId);
    // Without this an unknown player could not be told from one who owns nothing.
    RequirePlayer(playerId);
    return Json{{"PlayerId", playerId},
                {"Inventory", InventoryOf(playerId)},
                {"VirtualCurrency", BalancesOf(playerId)}};
}

Json Service::Impl::ServerUpdateItemData(Call& call) {
    const std::string scope = !call.PlayerId.empty() ? call.PlayerId : FirstNamedPlayer(call.Body, "");
    return detail::AtMostOnce(*db, scope, "UpdateItemData", call.Body, [&] {
        const auto playerId = detail::RequireString(call.Body, "PlayerId", detail::limits::PlayerId);
        const auto instanceId =
            detail::RequireString(call.Body, "ItemInstanceId", detail::limits::InstanceId);
        const auto it = call.Body.find("Data");
        // Needed because ReadCustomData takes a missing field for an empty map. An empty object is
        // accepted and adds no keys.
        if (it == call.Body.end() || it->is_null()) Refuse(ErrorCode::InvalidRequest, "'Data' is required");
        const auto update = ReadCustomData(call.Body, "Data", "Data");
        std::string stored;
        {
            // Settles ownership as well as reading the old data, which is why the UPDATE below can
            // go by instance id alone.
            auto& row =
                db->Prepare("SELECT custom_data FROM inventory WHERE instance_id = ?1 AND player_id = ?2");
            row.Bind(1, instanceId).Bind(2, playerId);
            if (!row.Step())
                Refuse(ErrorCode::ItemInstanceNotFound, "the player owns no item instance with that id");
            stored = row.ColumnText(0);
        }
        // The given keys replace theirs; the item's other keys stay.
        Json merged = detail::TryParseJsonText(stored).value_or(Json());
        // Stored text that is not a JSON object is replaced by an empty one, so the merge below
        // has keys to work on.
        if (!merged.is_object()) merged = Json::object();
        // With {"level":"3","modifierID":"{}"} stored, an update of {"level":"4"} changes the
        // level and leaves modifierID.
        for (const auto& [key, value] : update)
            merged[key] = value;
        // Counted after the merge, since the earlier limit saw just the update. A replaced key
        // adds nothing to the count.
        if (merged.size() > detail::limits::CustomDataEntries) {
            Refuse(ErrorCode::InvalidCustomData, "an item may hold at most " +
                                                     std::to_string(detail::limits::CustomDataEntries) +
                                                     " custom data entries");
        }
        // Writes back the whole merged object, so the SELECT above must be in the same
        // transaction; otherwise a change made in between by another writer would be overwritten.
        // On PostgreSQL such a change ends the transaction with a retryable error.
        db->Prepare("UPDATE inventory SET custom_data = ?1 WHERE instance_id = ?2")
            .Bind(1, detail::Dump(merged))
            .Bind(2, instanceId)
            .Run();
        return Json::object();
    });
}

// ---- the trusted side: a player's request, checked, then carried out with the secret

Json Service::Impl::TrustedGrantItems(Call& call) {
    const Json& grants = detail::RequireArray(call.Body, "ItemGrants", detail::limits::ItemsPerRequest);
    for (const auto& grant : grants) {
        if (!grant.is_object()) Refuse(ErrorCode::InvalidRequest, "'ItemGrants' entries must be objects");
        // Checked for each entry, because one body can name a different player in every grant.
        RequireSessionPlayer(grant, call.PlayerId);
        CheckGameCustomData(ReadCustomData(grant, "Data", "ItemGrants.Data"));
    }
    // Must stay after the loop: ServerGrantItems compares no entry with the session and would
    // grant to whichever players the body names.
    PresentSecret();
    return ServerGrantItems(call);
}

Json Service::Impl::TrustedRevokeItems(Call& call) {
    const Json& items = detail::RequireArray(call.Body, "Items", detail::limits::ItemsPerRequest);
    for (const auto& item : items) {
        if (!item.is_object()) Refuse(ErrorCode::InvalidRequest, "'Items' entries must be objects");
        // Proves just that the named player is the session's. That the instance belongs to that
        // player is settled by the DELETE in ServerRevokeItems.
        RequireSessionPlayer(item, call.PlayerId);
    }
    PresentSecret();
    return ServerRevokeItems(call);
}

Json Service::Impl::TrustedGetPlayerInventory(Call& call) {
    // Comes first because ServerGetPlayerInventory returns the items and balances of whichever
    // existing player is named.
    RequireSessionPlayer(call.Body, call.PlayerId);
    PresentSecret();
    return ServerGetPlayerInventory(call);
}

Json Service::Impl::TrustedUpdateItemData(Call& call) {
    RequireSessionPlayer(call.Body, call.PlayerId);
    // A missing 'Data' passes here as an empty map and is refused later by ServerUpdateItemData.
    // The rules apply to the keys sent, not to those already stored on the item.
    CheckGameCustomData(ReadCustomData(call.Body, "Data", "Data"));
    PresentSecret();
    return ServerUpdateItemData(call);
}

}  // namespace platform::backend
