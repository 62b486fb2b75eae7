#include <limits>

#include "AppliedRequests.h"
#include "JsonText.h"
#include "ServiceImpl.h"

namespace platform::backend {

using detail::Json;
using detail::Refuse;

namespace {

constexpr std::int64_t MaxBalance = std::numeric_limits<std::int32_t>::max();

Json ParseStoredObject(const std::string& text) {
    auto value = detail::TryParseJsonText(text);
    return value && value->is_object() ? std::move(*value) : Json::object();
}

}  // namespace

Json Service::Impl::GetCatalog(Call& call) {
    const auto name = detail::RequireString(call.Body, "CatalogVersion", detail::limits::CatalogName);
    {
        auto& exists = db->Prepare("SELECT 1 FROM catalogs WHERE name = ?1");
        exists.Bind(1, name);
        if (!exists.Step()) Refuse(ErrorCode::CatalogNotFound, "no such catalogue");
    }
    Json items = Json::array();
    auto& rows = db->Prepare(
        "SELECT item_id, display_name, custom_data FROM catalog_items WHERE catalog = ?1 ORDER BY position");
    rows.Bind(1, name);
    while (rows.Step()) {
        items.push_back(Json{{"ItemId", rows.ColumnText(0)},
                             {"DisplayName", rows.ColumnText(1)},
                             {"CustomData", rows.ColumnText(2)},
                             {"CatalogVersion", name}});
    }
    return Json{{"Catalog", std::move(items)}};
}

Json Service::Impl::InventoryOf(const std::string& playerId) {
    Json items = Json::array();
    auto& rows = db->Prepare(
        "SELECT i.item_id, i.instance_id, i.catalog, i.annotation, i.custom_data, i.granted_at, "
        "COALESCE(c.display_name, '') FROM inventory i "
        "LEFT JOIN catalog_items c ON c.catalog = i.catalog AND c.item_id = i.item_id "
        "WHERE i.player_id = ?1 ORDER BY i.seq");
    rows.Bind(1, playerId);
    while (rows.Step()) {
        items.push_back(Json{{"ItemId", rows.ColumnText(0)},
                             {"ItemInstanceId", rows.ColumnText(1)},
                             {"CatalogVersion", rows.ColumnText(2)},
                             {"Annotation", rows.ColumnText(3)},
                             {"CustomData", ParseStoredObject(rows.ColumnText(4))},
                             {"PurchaseDate", rows.ColumnText(5)},
                             {"DisplayName", rows.ColumnText(6)}});
    }
    return items;
}

Json Service::Impl::BalancesOf(const std::string& playerId) {
    Json balances = Json::object();
    // A currency added after the player was created counts as 0 until it first changes.
    auto& rows = db->Prepare(
        "SELECT c.code, COALESCE(b.balance, 0) FROM currencies c "
        "LEFT JOIN balances b ON b.code = c.code AND b.player_id = ?1 ORDER BY c.code");
    rows.Bind(1, playerId);
    while (rows.Step())
        balances[rows.ColumnText(0)] = rows.ColumnInt(1);
    return balances;
}

Json Service::Impl::GetInventory(Call& call) {
    return Json{{"Inventory", InventoryOf(call.PlayerId)}, {"VirtualCurrency", BalancesOf(call.PlayerId)}};
}

std::int64_t Service::Impl::BalanceOf(const std::string& playerId, const std::string& code) {
    {
        auto& known = db->Prepare("SELECT 1 FROM currencies WHERE code = ?1");
        known.Bind(1, code);
        if (!known.Step()) Refuse(ErrorCode::UnknownCurrency, "no such virtual currency");
    }
    db->Prepare("INSERT INTO balances(player_id, code, balance) VALUES (?1, ?2, 0) ON CONFLICT DO NOTHING")
        .Bind(1, playerId)
        .Bind(2, code)
        .Run();
    auto& row = db->Prepare("SELECT balance FROM balances WHERE player_id = ?1 AND code = ?2");
    row.Bind(1, playerId).Bind(2, code);
    row.Step();
    return row.ColumnInt(0);
}

Json Service::Impl::AddCurrency(Call& call) {
    return detail::AtMostOnce(*db, call.PlayerId, "AddCurrency", call.Body, [&] {
        const auto code = detail::RequireString(call.Body, "VirtualCurrency", detail::limits::CurrencyCode);
        const auto amount =
            detail::RequireInteger(call.Body, "Amount", 0, MaxBalance, ErrorCode::InvalidAmount);
        const auto balance = BalanceOf(call.PlayerId, code);
        if (balance + amount > MaxBalance)
            Refuse(ErrorCode::BalanceOverflow, "the balance would exceed 2147483647");
        db->Prepare("UPDATE balances SET balance = balance + ?3 WHERE player_id = ?1 AND code = ?2")
            .Bind(1, call.PlayerId)
            .Bind(2, code)
            .Bind(3, amount)
            .Run();
        return Json{{"VirtualCurrency", code}, {"Balance", balance + amount}, {"BalanceChange", amount}};
    });
}

Json Service::Impl::SubtractCurrency(Call& call) {
    return detail::AtMostOnce(*db, call.PlayerId, "SubtractCurrency", call.Body, [&] {
        const auto code = detail::RequireString(call.Body, "VirtualCurrency", detail::limits::CurrencyCode);
        const auto amount =
            detail::RequireInteger(call.Body, "Amount", 0, MaxBalance, ErrorCode::InvalidAmount);
        const auto balance = BalanceOf(call.PlayerId, code);
        if (balance < amount) Refuse(ErrorCode::InsufficientFunds, "the balance of " + code + " is too low");
        // The guard in the statement keeps the balance from going below zero even if the check above
        // were ever bypassed; the table's CHECK is the last line.
        db->Prepare(
              "UPDATE balances SET balance = balance - ?3 WHERE player_id = ?1 AND code = ?2 AND balance >= "
              "?3")
            .Bind(1, call.PlayerId)
            .Bind(2, code)
            .Bind(3, amount)
            .Run();
        if (db->Changes() != 1)
            Refuse(ErrorCode::InsufficientFunds, "the balance of " + code + " is too low");
        return Json{{"VirtualCurrency", code}, {"Balance", balance - amount}, {"BalanceChange", -amount}};
    });
}

}  // namespace platform::backend
