/*
 * Converts journal entries to JSON text and back and keeps that text in one file. Save writes the
 * complete list each time. Load reads it all or rejects it all: the parsing helpers throw on the
 * first member that does not fit, and Load catches this, moves the file aside and returns an empty
 * journal. Names and numbers written by the save helpers must therefore match what the parsing
 * helpers accept.
 */
#include "App/DataAccess/EconomyJournalFile.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/core/AtomicFile.h"
#include "platform/json/Document.h"
#include "platform/json/JsonError.h"

namespace Corvel::App::DataAccess {

using Domain::DataAccess::EconomyJournalEntry;
using Domain::DataAccess::EconomyJournalStep;
using platform::json::Value;
using platform::json::ValueType;

namespace {

// Marks text that is valid JSON but not a valid journal. Load catches it as a std::exception, so
// it does not leave this code.
class DamagedRecord : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

nlohmann::json StepsToJson(const std::vector<EconomyJournalStep>& steps) {
    // Starts as an array so that an empty list is written as [] and not as null, which
    // StepsFromJson would reject.
    nlohmann::json out = nlohmann::json::array();
    for (const auto& step : steps)
        out.push_back({{"currency", static_cast<int>(step.Currency)},
                       {"amount", step.Amount},
                       {"requestId", step.RequestId}});
    return out;
}

// These names are the file format and must match the comparisons in Parse. A new kind needs a case
// in both places, as a value not matched here is written as currencyReward.
const char* KindName(EconomyJournalEntry::Kind kind) {
    switch (kind) {
        case EconomyJournalEntry::Kind::Purchase:
            return "purchase";
        case EconomyJournalEntry::Kind::Upgrade:
            return "upgrade";
        case EconomyJournalEntry::Kind::CurrencyReward:
            break;
    }
    return "currencyReward";
}

// One object's members by name; a member of another kind than asked is a damaged record.
class Fields {
public:
    explicit Fields(const Value& object) {
        if (object.Type() != ValueType::Object) throw DamagedRecord("an entry is not an object");
        object.ForEachMember(
            [&](std::string_view key, const Value& value) { _members.emplace_back(key, value); });
    }
    // There are no defaults: a missing member throws, so adding a required one makes older files
    // count as damaged. Members nobody asks for are ignored, and the first of two equal names
    // decides.
    const Value& Get(std::string_view key, ValueType type) const {
        for (const auto& [name, value] : _members) {
            if (name != key) continue;
            // A whole number may be reported as Integer or Unsigned; a request for Integer accepts
            // both, and Int then reads it by its actual type.
            const bool integer = type == ValueType::Integer &&
                                 (value.Type() == ValueType::Integer || value.Type() == ValueType::Unsigned);
            if (value.Type() != type && !integer)
                throw DamagedRecord("'" + std::string(key) + "' has the wrong kind");
            return value;
        }
        throw DamagedRecord("'" + std::string(key) + "' is missing");
    }
    std::string Text(std::string_view key) const { return std::string(Get(key, ValueType::String).Text()); }
    int Int(std::string_view key) const {
        const Value& value = Get(key, ValueType::Integer);
        const std::int64_t n = value.Type() == ValueType::Unsigned
                                   ? static_cast<std::int64_t>(value.Unsigned())
                                   : value.Integer();
        // Checked before narrowing: 3000000000 fits in 64 bits but not in an int, so it throws
        // instead of turning into another number.
        if (n < INT32_MIN || n > INT32_MAX) throw DamagedRecord("'" + std::string(key) + "' is out of range");
        return static_cast<int>(n);
    }

private:
    // The names are views, not copies, so the parsed document has to outlive this object; Parse
    // keeps it in a local until the end.
    std::vector<std::pair<std::string_view, Value>> _members;
};

std::vector<EconomyJournalStep> StepsFromJson(const Value& list) {
    if (list.Type() != ValueType::Array) throw DamagedRecord("a step list is not a list");
    std::vector<EconomyJournalStep> steps;
    list.ForEachElement([&](const Value& item) {
        const Fields f(item);
        const int currency = f.Int("currency");
        // IAP serves as the highest accepted number; a currency numbered above it would make the
        // whole file count as damaged until this bound is raised.
        if (currency < 0 || currency > static_cast<int>(Shared::CurrencyName::IAP))
            throw DamagedRecord("an unknown currency");
        steps.push_back({static_cast<Shared::CurrencyName>(currency), f.Int("amount"), f.Text("requestId")});
    });
    return steps;
}

// One bad entry rejects the complete record, since the exception discards the entries gathered so
// far.
std::vector<EconomyJournalEntry> Parse(const std::string& text) {
    const platform::json::Document document = platform::json::Parse(text);
    const Value root = document.Root();
    if (root.Type() != ValueType::Object) throw DamagedRecord("the record is not an object");
    std::vector<EconomyJournalEntry> entries;
    Fields(root).Get("entries", ValueType::Array).ForEachElement([&](const Value& item) {
        const Fields f(item);
        EconomyJournalEntry entry;
        entry.Id = f.Text("id");
        const std::string kind = f.Text("kind");
        if (kind == "purchase") {
            entry.EntryKind = EconomyJournalEntry::Kind::Purchase;
        } else if (kind == "upgrade") {
            entry.EntryKind = EconomyJournalEntry::Kind::Upgrade;
        } else if (kind == "currencyReward") {
            entry.EntryKind = EconomyJournalEntry::Kind::CurrencyReward;
        } else {
            throw DamagedRecord("an unknown entry kind '" + kind + "'");
        }
        entry.PlayerId = f.Text("playerId");
        entry.WeaponId = f.Text("weaponId");
        entry.Level = f.Int("level");
        entry.Charges = StepsFromJson(f.Get("charges", ValueType::Array));
        entry.FinishRequestId = f.Text("finishRequestId");
        entry.Credits = StepsFromJson(f.Get("credits", ValueType::Array));
        entry.Refunding = f.Get("refunding", ValueType::Bool).Bool();
        // Only the id must be non-empty; the player, weapon and request id texts may be empty.
        if (entry.Id.empty()) throw DamagedRecord("an entry without an id");
        entries.push_back(std::move(entry));
    });
    return entries;
}

}  // namespace

std::vector<EconomyJournalEntry> EconomyJournalFile::Load() {
    std::error_code ec;
    // No file means no journal yet: the result is empty and nothing is logged.
    if (!std::filesystem::exists(_file, ec)) return {};
    std::string text;
    std::string error;
    if (!platform::core::ReadWholeFile(_file, text, error)) {
        // Left where it is: a later start may read it.
        _engineLog.LogError("economy journal: " + error +
                            "; unfinished purchases wait for a start that can read it");
        return {};
    }
    try {
        return Parse(text);
    } catch (const std::exception& e) {
        // Moved away because the next Save would replace the file at this path and lose its
        // content.
        const std::filesystem::path aside = platform::core::FreeSiblingName(_file, "damaged");
        std::filesystem::rename(_file, aside, ec);
        // If the rename failed, ec is set and the message names the old path, where the file still
        // is.
        _engineLog.LogError(
            "economy journal: " + _file.string() + " cannot be read (" + e.what() + "); kept as " +
            (ec ? _file.string() + " (it could not be moved: " + ec.message() + ")" : aside.string()));
        return {};
    }
}

// An empty list is written as well, which clears the stored journal. Throws when the file cannot
// be written, so a normal return means the entries were stored.
void EconomyJournalFile::Save(const std::vector<EconomyJournalEntry>& entries) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& entry : entries) {
        list.push_back({{"id", entry.Id},
                        {"kind", KindName(entry.EntryKind)},
                        {"playerId", entry.PlayerId},
                        {"weaponId", entry.WeaponId},
                        {"level", entry.Level},
                        {"charges", StepsToJson(entry.Charges)},
                        {"finishRequestId", entry.FinishRequestId},
                        {"credits", StepsToJson(entry.Credits)},
                        {"refunding", entry.Refunding}});
    }
    // The text is complete before the file is touched; a string that is not valid UTF-8 makes dump
    // throw here, leaving the old file in place.
    const std::string text = nlohmann::json{{"entries", std::move(list)}}.dump(1) + "\n";
    std::string error;
    if (!platform::core::WriteFileAtomically(_file, text, error))
        throw std::runtime_error("economy journal " + _file.string() + " not stored: " + error);
}

}  // namespace Corvel::App::DataAccess
