/*
 * Writes requests as JSON text and reads answers back into result types. Each Decode starts with
 * Data, which opens the envelope and throws if the service refused; the small readers below it
 * then take out one member each and throw MalformedAnswer when it is absent or of the wrong type.
 * A result is therefore either complete or not returned at all. Nothing here keeps state, so the
 * loop thread can encode while the worker decodes.
 */
#include "ClientCodec.h"

#include <limits>

#include "Common.h"
#include "JsonText.h"
#include "platform/backend/BackendError.h"
#include "platform/json/JsonError.h"

namespace platform::backend::codec {

using detail::Json;

namespace {

// Being noreturn, it lets the readers go straight on after a failed check. `what` finishes the
// sentence, as in "the service's answer lacks 'Data'". The status comes from the error code, not
// from the answer received.
[[noreturn]] void Malformed(const std::string& what) {
    const ErrorCode code = ErrorCode::MalformedAnswer;
    throw BackendError(static_cast<int>(code), std::string(ErrorName(code)), "the service's answer " + what,
                       HttpStatusFor(code));
}

// The "data" member of a successful answer; throws the refusal of any other.
Json Data(const WireResponse& response) {
    Json body;
    try {
        body = detail::ParseJsonText(response.Body);
    } catch (const json::JsonError& error) {
        // An answer that is no JSON at all, such as an HTML page from a proxy, ends here whatever
        // its status.
        Malformed(std::string("is not JSON (") + error.what() + ")");
    }
    if (!body.is_object()) Malformed("is not a JSON object");
    // Looked at before the status, so a body with an error is a refusal even if it came with
    // status 200.
    if (const auto error = body.find("error"); error != body.end()) {
        if (!error->is_object()) Malformed("holds a malformed error");
        const auto field = [&](const char* name) -> const Json* {
            const auto it = error->find(name);
            return it == error->end() ? nullptr : &*it;
        };
        const Json* codeField = field("code");
        const Json* nameField = field("name");
        const Json* messageField = field("message");
        // Missing or mistyped parts of an error get defaults, so that a refusal stays a refusal
        // and does not become MalformedAnswer. With status 500, {"error":{"name":"X"}} gives code
        // InternalError, name "X", an empty message and status 500.
        const int code = codeField != nullptr && codeField->is_number_integer()
                             ? codeField->get<int>()
                             : static_cast<int>(ErrorCode::InternalError);
        const std::string name = nameField != nullptr && nameField->is_string()
                                     ? nameField->get<std::string>()
                                     : std::string("Unknown");
        const std::string message = messageField != nullptr && messageField->is_string()
                                        ? messageField->get<std::string>()
                                        : std::string();
        throw BackendError(code, name, message, response.Status);
    }
    // Without an error only 200 counts as success; even 204 is refused here.
    if (response.Status != 200) Malformed("has status " + std::to_string(response.Status) + " but no error");
    const auto data = body.find("data");
    // Required of answers without content as well: they must still hold "data" as an object, which
    // may be empty.
    if (data == body.end() || !data->is_object()) Malformed("has no data");
    return *data;
}

// Returns a reference into `object`, as Array and Object do, so the caller must keep that JSON
// alive while using it.
const Json& Member(const Json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end()) Malformed(std::string("lacks '") + name + "'");
    return *it;
}

// Numbers are not converted: 5 is refused where "5" is expected. An empty text is accepted.
std::string Text(const Json& object, const char* name) {
    const Json& value = Member(object, name);
    if (!value.is_string()) Malformed(std::string("has a non-text '") + name + "'");
    return value.get<std::string>();
}

// Takes the value itself and not its parent, so that Balances can use it for members whose names
// are not known beforehand; `name` serves only the error message.
std::int32_t Int32(const Json& value, const std::string& name) {
    if (!value.is_number_integer()) Malformed("has a non-integer '" + name + "'");
    // Read as 64 bits first, so that 3000000000 is seen to be out of range instead of wrapping
    // round to -1294967296.
    const auto wide = value.get<std::int64_t>();
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max()) {
        Malformed("has an out-of-range '" + name + "'");
    }
    return static_cast<std::int32_t>(wide);
}

std::int32_t Int32Field(const Json& object, const char* name) {
    return Int32(Member(object, name), std::string(name));
}

const Json& Array(const Json& object, const char* name) {
    const Json& value = Member(object, name);
    if (!value.is_array()) Malformed(std::string("has a non-list '") + name + "'");
    return value;
}

const Json& Object(const Json& object, const char* name) {
    const Json& value = Member(object, name);
    if (!value.is_object()) Malformed(std::string("has a non-object '") + name + "'");
    return value;
}

std::map<std::string, std::string> TextMap(const Json& object, const char* name) {
    std::map<std::string, std::string> out;
    for (const auto& [key, value] : Object(object, name).items()) {
        // One entry of another type refuses the whole answer; it is not skipped, as the caller
        // could not tell that it was missing.
        if (!value.is_string()) Malformed(std::string("has a non-text entry in '") + name + "'");
        out.emplace(key, value.get<std::string>());
    }
    return out;
}

// The member names are the currency codes: {"VirtualCurrency":{"AB":150}} gives AB = 150. An
// amount that does not fit is reported under its code.
std::map<std::string, std::int32_t> Balances(const Json& object) {
    std::map<std::string, std::int32_t> out;
    for (const auto& [code, value] : Object(object, "VirtualCurrency").items())
        out.emplace(code, Int32(value, code));
    return out;
}

// Every field is required, so an item without an annotation must come with an empty text, not
// without the member. Members not read here are ignored, which lets grant results carry their own
// beside the item's.
ItemInstance Instance(const Json& item) {
    if (!item.is_object()) Malformed("has a malformed item");
    ItemInstance out;
    out.ItemId = Text(item, "ItemId");
    out.ItemInstanceId = Text(item, "ItemInstanceId");
    out.CatalogVersion = Text(item, "CatalogVersion");
    out.DisplayName = Text(item, "DisplayName");
    out.Annotation = Text(item, "Annotation");
    out.PurchaseDate = Text(item, "PurchaseDate");
    out.CustomData = TextMap(item, "CustomData");
    return out;
}

// Used for the player's own inventory and for the trusted one, which both list their items under
// "Inventory".
std::vector<ItemInstance> Instances(const Json& data) {
    std::vector<ItemInstance> out;
    for (const auto& item : Array(data, "Inventory"))
        out.push_back(Instance(item));
    return out;
}

LeaderboardResult Leaderboard(const Json& data) {
    LeaderboardResult out;
    // Rows keep the order of the answer. Position is taken from the row and not counted here,
    // since a page need not begin at the top of the board.
    for (const auto& row : Array(data, "Leaderboard")) {
        if (!row.is_object()) Malformed("has a malformed leaderboard row");
        out.Leaderboard.push_back(LeaderboardEntry{Int32Field(row, "Position"), Text(row, "PlayerId"),
                                                   Text(row, "DisplayName"), Int32Field(row, "StatValue")});
    }
    return out;
}

Json ToJson(const std::map<std::string, std::string>& map) {
    // Starts as an object so that an empty map is sent as {}.
    Json out = Json::object();
    for (const auto& [key, value] : map)
        out[key] = value;
    return out;
}

// A request without an id is sent exactly as before ids existed.
std::string WithRequestId(Json body, const std::string& requestId) {
    // An empty id has to be left out: RequestIdOf refuses an empty text, whereas an absent one
    // simply means that no answer is recorded.
    if (!requestId.empty()) body["RequestId"] = requestId;
    return detail::Dump(body);
}

}  // namespace

// Has the same shape that Data reads, so a refusal made by the client passes through the job's
// callback like one from the service and becomes a BackendError with this code and message.
WireResponse ErrorAnswer(ErrorCode code, const std::string& message) {
    return WireResponse{
        HttpStatusFor(code),
        detail::Dump(
            {{"error",
              {{"code", static_cast<int>(code)}, {"name", ErrorName(code)}, {"message", message}}}})};
}

// ---- requests

std::string Encode(const LoginWithDeviceIdRequest& r) {
    return detail::Dump({{"AndroidDeviceId", r.AndroidDeviceId}, {"CreateAccount", r.CreateAccount}});
}
std::string Encode(const LoginWithCustomIdRequest& r) {
    return detail::Dump({{"CustomId", r.CustomId}, {"CreateAccount", r.CreateAccount}});
}
std::string Encode(const LoginWithGameServicesRequest& r) {
    return detail::Dump(
        {{"TitleId", r.TitleId}, {"ServerAuthCode", r.ServerAuthCode}, {"CreateAccount", r.CreateAccount}});
}
std::string Encode(const GetTitleDataRequest& r) {
    return detail::Dump({{"Keys", r.Keys}});
}
std::string Encode(const GetPlayerDataRequest& r) {
    return detail::Dump({{"Keys", r.Keys}});
}
std::string Encode(const UpdatePlayerDataRequest& r) {
    // One Permission is sent for all entries of Data, whereas in the answer of GetPlayerData each
    // record has its own.
    return detail::Dump({{"Data", ToJson(r.Data)}, {"Permission", r.Permission}});
}
std::string Encode(const GetCatalogRequest& r) {
    return detail::Dump({{"CatalogVersion", r.CatalogVersion}});
}
std::string Encode(const CurrencyChangeRequest& r) {
    return WithRequestId({{"VirtualCurrency", r.VirtualCurrency}, {"Amount", r.Amount}}, r.RequestId);
}
std::string Encode(const GetLeaderboardRequest& r) {
    return detail::Dump({{"StatisticName", r.StatisticName},
                         {"StartPosition", r.StartPosition},
                         {"MaxResultsCount", r.MaxResultsCount}});
}
std::string Encode(const GetLeaderboardAroundPlayerRequest& r) {
    return detail::Dump({{"StatisticName", r.StatisticName}, {"MaxResultsCount", r.MaxResultsCount}});
}
std::string Encode(const UpdateStatisticRequest& r) {
    return detail::Dump({{"StatisticName", r.StatisticName}, {"Value", r.Value}});
}
std::string Encode(const GrantItemsRequest& r) {
    // Starts as an array so that an empty list is sent as [].
    Json grants = Json::array();
    for (const auto& grant : r.ItemGrants) {
        grants.push_back({{"PlayerId", grant.PlayerId},
                          {"ItemId", grant.ItemId},
                          {"Annotation", grant.Annotation},
                          {"Data", ToJson(grant.Data)}});
    }
    // The catalogue version and the request id cover the whole list, while each grant names its
    // own player. A repeat under the same id should therefore carry the same grants.
    return WithRequestId({{"CatalogVersion", r.CatalogVersion}, {"ItemGrants", std::move(grants)}},
                         r.RequestId);
}
std::string Encode(const RevokeItemsRequest& r) {
    Json items = Json::array();
    for (const auto& item : r.Items)
        items.push_back({{"PlayerId", item.PlayerId}, {"ItemInstanceId", item.ItemInstanceId}});
    return detail::Dump({{"Items", std::move(items)}});
}
std::string Encode(const GetPlayerInventoryRequest& r) {
    return detail::Dump({{"PlayerId", r.PlayerId}});
}
std::string Encode(const UpdateItemDataRequest& r) {
    return WithRequestId(
        {{"PlayerId", r.PlayerId}, {"ItemInstanceId", r.ItemInstanceId}, {"Data", ToJson(r.Data)}},
        r.RequestId);
}

// ---- answers

template <>
Empty Decode<Empty>(const WireResponse& response) {
    // Called for its checks alone: it throws on a refusal or a malformed answer, and the data
    // itself is not needed.
    Data(response);
    return {};
}

template <>
LoginResult Decode<LoginResult>(const WireResponse& response) {
    const Json data = Data(response);
    const Json& created = Member(data, "NewlyCreated");
    if (!created.is_boolean()) Malformed("has a non-boolean 'NewlyCreated'");
    // Both texts must be present before anything is returned, so CallLogin cannot keep a ticket
    // without its player id.
    return LoginResult{Text(data, "PlayerId"), Text(data, "SessionTicket"), created.get<bool>()};
}

template <>
TitleDataResult Decode<TitleDataResult>(const WireResponse& response) {
    // Two levels with similar names: Data opens the envelope's "data", and TextMap reads "Data"
    // inside it. {"data":{"Data":{"a":"b"}}} gives a = "b". The temporary lives until TextMap has
    // copied the entries.
    return TitleDataResult{TextMap(Data(response), "Data")};
}

template <>
PlayerDataResult Decode<PlayerDataResult>(const WireResponse& response) {
    const Json data = Data(response);
    PlayerDataResult out;
    // The keys are the caller's own and are taken as they come; only the shape of each record is
    // checked.
    for (const auto& [key, record] : Object(data, "Data").items()) {
        if (!record.is_object()) Malformed("has a malformed player data record");
        out.Data.emplace(key, PlayerDataRecord{Text(record, "Value"), Text(record, "Permission"),
                                               Text(record, "LastUpdated")});
    }
    return out;
}

template <>
CatalogResult Decode<CatalogResult>(const WireResponse& response) {
    const Json data = Data(response);
    CatalogResult out;
    for (const auto& item : Array(data, "Catalog")) {
        if (!item.is_object()) Malformed("has a malformed catalogue item");
        // CustomData is a single text in the catalogue, unlike the map of texts that an
        // ItemInstance holds.
        out.Catalog.push_back(CatalogItem{Text(item, "ItemId"), Text(item, "DisplayName"),
                                          Text(item, "CustomData"), Text(item, "CatalogVersion")});
    }
    return out;
}

template <>
InventoryResult Decode<InventoryResult>(const WireResponse& response) {
    const Json data = Data(response);
    // Items and balances come from the same data object, so an error in either one refuses the
    // whole inventory.
    return InventoryResult{Instances(data), Balances(data)};
}

template <>
CurrencyChangeResult Decode<CurrencyChangeResult>(const WireResponse& response) {
    const Json data = Data(response);
    // Both numbers must fit 32 bits; BalanceChange is taken from the answer and not worked out
    // from the amount requested.
    return CurrencyChangeResult{Text(data, "VirtualCurrency"), Int32Field(data, "Balance"),
                                Int32Field(data, "BalanceChange")};
}

template <>
LeaderboardResult Decode<LeaderboardResult>(const WireResponse& response) {
    return Leaderboard(Data(response));
}

template <>
GrantItemsResult Decode<GrantItemsResult>(const WireResponse& response) {
    const Json data = Data(response);
    GrantItemsResult out;
    for (const auto& entry : Array(data, "ItemGrantResults")) {
        const Json& result = Member(entry, "Result");
        if (!result.is_boolean()) Malformed("has a non-boolean 'Result'");
        // The item's fields sit in the entry itself, beside PlayerId and Result. Instance needs
        // all of them even when Result is false, so a grant reported as failed must carry them
        // too. The caller has to look at Result: a false one does not make the task fail.
        out.ItemGrantResults.push_back(
            GrantedItem{Text(entry, "PlayerId"), Instance(entry), result.get<bool>()});
    }
    return out;
}

template <>
PlayerInventoryResult Decode<PlayerInventoryResult>(const WireResponse& response) {
    const Json data = Data(response);
    // PlayerId is read from the answer, since this operation names a player in its request and is
    // not tied to the one logged in.
    return PlayerInventoryResult{Text(data, "PlayerId"), Instances(data), Balances(data)};
}

}  // namespace platform::backend::codec
