#pragma once

// Records for the JSON fuzz targets: every member type the flavours handle, each member seen by
// every flavour (a lower-case field and a capitalised read-only property over the same member,
// as the catalogue attributes have them), so one set of records serves all three readers.

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Describe.h"
#include "platform/json/JsonError.h"

namespace fuzzjson {

enum class Currency : std::int32_t { Cube, Gem, Energy };

struct Settings {
    float fov = 0;
    std::int32_t lives = 0;
    std::int64_t lastTime = 0;
    bool sound = false;
    double ratio = 0;
    std::uint8_t small = 0;
    std::uint64_t big = 0;
    Currency currency{};
};

struct Entry {
    std::int32_t id = 0;
    std::string name;
    float value = 0;
};

struct Progress {
    std::vector<Entry> entries;
    std::optional<std::vector<std::string>> slots;
    std::shared_ptr<Entry> current;
    std::vector<std::vector<std::int32_t>> grid;
};

struct Tree {
    std::int32_t value = 0;
    std::vector<Tree> children;
};

// Maps: RuntimeJson and ExtendedJson only (EngineJson refuses them).
struct Tables {
    std::map<std::int32_t, std::int32_t> counts;
    std::map<std::string, Entry> byName;
    std::map<Currency, std::int64_t> balances;
};

}  // namespace fuzzjson

namespace platform::json {

template <>
constexpr auto Describe<fuzzjson::Settings>() {
    using fuzzjson::Settings;
    return Record("Settings", Field("fov", &Settings::fov), Field("lives", &Settings::lives),
                  Field("lastTime", &Settings::lastTime), Field("sound", &Settings::sound),
                  Field("ratio", &Settings::ratio), Field("small", &Settings::small),
                  Field("big", &Settings::big), Field("currency", &Settings::currency),
                  ReadOnlyProperty("FoV", &Settings::fov), ReadOnlyProperty("Lives", &Settings::lives),
                  ReadOnlyProperty("LastTime", &Settings::lastTime),
                  ReadOnlyProperty("Sound", &Settings::sound), ReadOnlyProperty("Ratio", &Settings::ratio),
                  ReadOnlyProperty("Small", &Settings::small), ReadOnlyProperty("Big", &Settings::big),
                  ReadOnlyProperty("Currency", &Settings::currency))
        .BuiltByConstructor();
}
template <>
constexpr auto Describe<fuzzjson::Entry>() {
    using fuzzjson::Entry;
    return Record("Entry", Field("id", &Entry::id), Field("name", &Entry::name),
                  Field("value", &Entry::value), Property("ID", &Entry::id), Property("Name", &Entry::name),
                  Property("Value", &Entry::value));
}
template <>
constexpr auto Describe<fuzzjson::Progress>() {
    using fuzzjson::Progress;
    return Record("Progress", Field("entries", &Progress::entries), Field("slots", &Progress::slots),
                  Field("current", &Progress::current), Field("grid", &Progress::grid),
                  Property("Entries", &Progress::entries), Property("Slots", &Progress::slots),
                  Property("Current", &Progress::current), Property("Grid", &Progress::grid));
}
template <>
constexpr auto Describe<fuzzjson::Tree>() {
    using fuzzjson::Tree;
    return Record("Tree", Field("value", &Tree::value), Field("children", &Tree::children),
                  Property("Value", &Tree::value), Property("Children", &Tree::children));
}
template <>
constexpr auto Describe<fuzzjson::Tables>() {
    using fuzzjson::Tables;
    return Record("Tables", Property("Counts", &Tables::counts), Property("ByName", &Tables::byName),
                  Property("Balances", &Tables::balances));
}

}  // namespace platform::json

namespace fuzzjson {

// Reads the text as a T. A text that reads must write, and its written form must read back to a
// record that writes the same text again: a difference means a value was lost or changed.
// Any escape other than JsonError from the first read is a fault and ends the run.
template <class Flavour, class T>
void ReadWriteRead(std::string_view text) {
    T first;
    try {
        first = Flavour::template Read<T>(text);
    } catch (const platform::json::JsonError&) {
        return;  // refused cleanly: what bad input must get
    }
    const std::string written = Flavour::Write(first);
    const T second = Flavour::template Read<T>(written);
    if (Flavour::Write(second) != written) std::abort();
}

}  // namespace fuzzjson
