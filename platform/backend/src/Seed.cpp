/*
 * Turns a folder of JSON files into checked in-memory content, and writes such content into a new
 * database. Loading and storing are separate steps joined by SeedContent: the loader touches no
 * database and throws at the first fault, so a caller gets either the complete content or none.
 * The limits checked while loading include ones the tables also enforce, such as unique codes and
 * the balance range, so that a fault is reported with its file and entry instead of as a failed
 * insert. Storing does no checks of its own.
 */
#include "Seed.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "Common.h"
#include "platform/backend/Service.h"

namespace platform::backend::detail {

namespace {

// Authored order is kept: the stored texts read as the files were written.
using SeedJson = nlohmann::ordered_json;

// Compact form on one line, with non-ASCII characters kept as they are: {"a": 1} becomes {"a":1}.
// With the replace handler, invalid UTF-8 becomes a replacement character instead of an exception.
std::string Dump(const SeedJson& value) {
    return value.dump(-1, ' ', false, SeedJson::error_handler_t::replace);
}

// Being marked noreturn, it lets ReadJsonFile end in a catch block without a return value, and
// lets callers use a field straight after its check.
[[noreturn]] void Bad(const std::filesystem::path& file, const std::string& what) {
    throw ServiceStartError("seed content " + file.string() + ": " + what);
}

SeedJson ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Bad(file, "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    const std::string content = text.str();
    if (HoldsNul(content)) Bad(file, "is not valid JSON: it holds a NUL byte");
    // Just the parser's own exceptions are turned into a start error that names the file. An empty
    // file ends up here too, as it is not a JSON value.
    try {
        return SeedJson::parse(content);
    } catch (const SeedJson::exception& e) {
        Bad(file, std::string("is not valid JSON: ") + e.what());
    }
}

// The length limit counts bytes, not characters, so text outside ASCII reaches it sooner. The
// prefix in "where" places the fault inside a list, as in "item 3: ", and is empty for fields at
// the top of a file.
std::string StringField(const std::filesystem::path& file, const SeedJson& object, const char* field,
                        std::size_t maxBytes, const std::string& where) {
    const auto it = object.find(field);
    if (it == object.end() || !it->is_string()) Bad(file, where + "'" + field + "' must be a string");
    const auto& text = it->get_ref<const std::string&>();
    if (text.empty() || text.size() > maxBytes) Bad(file, where + "'" + field + "' is empty or too long");
    return text;
}

// Compares with ASCII ranges, so the result does not depend on the locale: "G1" passes, "G" is too
// short and "Gold" has small letters.
bool IsCurrencyCode(const std::string& code) {
    return code.size() >= 2 && code.size() <= limits::CurrencyCode &&
           std::all_of(code.begin(), code.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

}  // namespace

SeedContent LoadSeedContent(const std::filesystem::path& folder) {
    SeedContent content;
    std::error_code ec;
    // With an error code passed in, a path that cannot be examined counts as no folder instead of
    // throwing a filesystem exception.
    if (!std::filesystem::is_directory(folder, ec)) {
        throw ServiceStartError("seed content folder " + folder.string() + " does not exist");
    }

    {
        const auto file = folder / "title.json";
        const SeedJson title = ReadJsonFile(file);
        if (!title.is_object()) Bad(file, "must be a JSON object");
        content.TitleId = StringField(file, title, "TitleId", limits::TitleId, "");
    }

    {
        const auto file = folder / "title-data.json";
        const SeedJson data = ReadJsonFile(file);
        if (!data.is_object()) Bad(file, "must be a JSON object of title data keys");
        for (const auto& [key, value] : data.items()) {
            if (key.empty() || key.size() > limits::DataKey)
                Bad(file, "key '" + key + "' is empty or too long");
            // A string is stored as its bare contents, without quotes, so JSON text may be written
            // inside a string: "{\"a\":1}" and the object {"a": 1} both store {"a":1}. The length
            // check below therefore measures the stored text, not its form in the file.
            std::string text = value.is_string() ? value.get<std::string>() : Dump(value);
            if (text.size() > limits::DataValue) Bad(file, "value of '" + key + "' is too long");
            content.TitleData.emplace_back(key, std::move(text));
        }
    }

    {
        const auto file = folder / "currencies.json";
        const SeedJson data = ReadJsonFile(file);
        // The order matters: a constant JSON object may be indexed only by a key it holds, so
        // contains() has to come before data["Currencies"].
        if (!data.is_object() || !data.contains("Currencies") || !data["Currencies"].is_array()) {
            Bad(file, "must be an object with the list 'Currencies'");
        }
        std::set<std::string> codes;
        int index = 0;
        for (const auto& entry : data["Currencies"]) {
            const std::string where = "currency " + std::to_string(index++) + ": ";
            if (!entry.is_object()) Bad(file, where + "must be an object");
            SeedCurrency currency;
            currency.Code = StringField(file, entry, "Code", limits::CurrencyCode, where);
            if (!IsCurrencyCode(currency.Code))
                Bad(file, where + "'Code' must be 2 to 8 capital letters or digits");
            currency.Name = StringField(file, entry, "Name", 64, where);
            const auto balance = entry.find("InitialBalance");
            // The type is tested before the value is read, so 5.0 and "5" are refused. A number
            // above the signed 64-bit range, such as 18446744073709551615, turns into -1 on
            // conversion and fails the test for negatives. The upper bound is the one in the
            // table's CHECK: 2147483647 passes, 2147483648 does not.
            if (balance == entry.end() || !balance->is_number_integer() || balance->get<std::int64_t>() < 0 ||
                balance->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
                Bad(file, where + "'InitialBalance' must be a whole number from 0 to 2147483647");
            }
            currency.InitialBalance = balance->get<std::int64_t>();
            if (!codes.insert(currency.Code).second)
                Bad(file, where + "code " + currency.Code + " appears twice");
            content.Currencies.push_back(std::move(currency));
        }
        if (content.Currencies.empty()) Bad(file, "lists no currency");
    }

    const auto catalogFolder = folder / "catalogs";
    // This folder may be absent, which leaves the list of catalogues empty; the three files above
    // are required.
    if (std::filesystem::is_directory(catalogFolder, ec)) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(catalogFolder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
        }
        // A directory is listed in no fixed order. Sorting makes the load order repeatable, and
        // with it which of two files defining the same catalogue gets the blame.
        std::sort(files.begin(), files.end());
        std::set<std::string> names;
        for (const auto& file : files) {
            const SeedJson data = ReadJsonFile(file);
            if (!data.is_object()) Bad(file, "must be a JSON object");
            SeedCatalog catalog;
            catalog.Name = StringField(file, data, "CatalogVersion", limits::CatalogName, "");
            if (!names.insert(catalog.Name).second)
                Bad(file, "catalogue " + catalog.Name + " is defined twice");
            if (!data.contains("Items") || !data["Items"].is_array()) Bad(file, "must hold the list 'Items'");
            // Made afresh for each catalogue, so two catalogues may share an item id, as the
            // table's key of catalogue and item id allows.
            std::set<std::string> ids;
            int index = 0;
            for (const auto& entry : data["Items"]) {
                const std::string where = "item " + std::to_string(index++) + ": ";
                if (!entry.is_object()) Bad(file, where + "must be an object");
                SeedCatalogItem item;
                item.ItemId = StringField(file, entry, "ItemId", limits::ItemId, where);
                item.DisplayName = StringField(file, entry, "DisplayName", 128, where);
                const auto custom = entry.find("CustomData");
                // The column is NOT NULL, so an absent or null value becomes an empty object.
                // Otherwise the rule is that of title data: a string as it stands, anything else
                // as compact JSON.
                if (custom == entry.end() || custom->is_null()) {
                    item.CustomData = "{}";
                } else {
                    item.CustomData = custom->is_string() ? custom->get<std::string>() : Dump(*custom);
                }
                if (item.CustomData.size() > limits::DataValue) Bad(file, where + "'CustomData' is too long");
                if (!ids.insert(item.ItemId).second)
                    Bad(file, where + "item id " + item.ItemId + " appears twice");
                catalog.Items.push_back(std::move(item));
            }
            content.Catalogs.push_back(std::move(catalog));
        }
    }
    return content;
}

// Plain inserts, meant for a database without content: a second run fails at once on the key
// 'title_id'.
void WriteSeed(Database& db, const SeedContent& content) {
    db.Prepare("INSERT INTO meta(key, value) VALUES ('title_id', ?1)").Bind(1, content.TitleId).Run();
    for (const auto& [key, value] : content.TitleData) {
        db.Prepare("INSERT INTO title_data(key, value) VALUES (?1, ?2)").Bind(1, key).Bind(2, value).Run();
    }
    for (const auto& currency : content.Currencies) {
        db.Prepare("INSERT INTO currencies(code, name, initial_balance) VALUES (?1, ?2, ?3)")
            .Bind(1, currency.Code)
            .Bind(2, currency.Name)
            .Bind(3, currency.InitialBalance)
            .Run();
    }
    for (const auto& catalog : content.Catalogs) {
        // The catalogue's row goes in before its items, which refer to it by foreign key.
        db.Prepare("INSERT INTO catalogs(name) VALUES (?1)").Bind(1, catalog.Name).Run();
        // Counts from 0 in each catalogue and records the order of the file, which the table's key
        // does not keep.
        std::int64_t position = 0;
        for (const auto& item : catalog.Items) {
            db.Prepare(
                  "INSERT INTO catalog_items(catalog, item_id, position, display_name, custom_data) "
                  "VALUES (?1, ?2, ?3, ?4, ?5)")
                .Bind(1, catalog.Name)
                .Bind(2, item.ItemId)
                .Bind(3, position++)
                .Bind(4, item.DisplayName)
                .Bind(5, item.CustomData)
                .Run();
        }
    }
}

}  // namespace platform::backend::detail
