// Serializer cost of the two largest texts the game stores: the weapon catalogue cache (69 weapons
// with their attributes) and the per-player level progress (100 levels), in each JSON flavour.
//
//   build/default/bench/platform/json/platform_json_bench
//
// Writing: each flavour beside building and dumping the same data with nlohmann::ordered_json;
// compare each line with the Nlohmann line of the same text.
//
// Reading: each flavour's read of its own text runs beside two references reading the same
// record from the same text in the same run: nlohmann::ordered_json (parse, then look each member
// up) and RapidJSON's DOM with its default flags (the same; it checks less than the flavours do:
// strings are not checked as UTF-8 and numbers are rounded approximately). The counters give the time of each
// and the ratios vs_nlohmann = ours / nlohmann and vs_rapidjson = ours / RapidJSON, over the whole run and
// for the fastest block of each (best_*, the least disturbed by other work on the machine).

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestRecords.h"
#include "platform/json/Describe.h"
#include "platform/json/EngineJson.h"
#include "platform/json/ExtendedJson.h"
#include "platform/json/RuntimeJson.h"

namespace benchjson {

// The records the tests use for these stored forms, so that both measure and check the same shapes.
using platform::json::testing::ItemAttributes;
using platform::json::testing::LevelProgressData;
using platform::json::testing::LevelProgressHolder;
using platform::json::testing::WeaponItem;

// The same data as public fields, for the engine flavour, which sees fields only.
struct CatalogueEntry {
    // Entries are filled with positional braces, in this order; swapping id and name would still
    // compile and exchange their values.
    std::string id;
    std::string name;
    ItemAttributes attributes;
};
struct Catalogue {
    // The list is wrapped in an object, so the engine text has an object at its root where the
    // other flavours' catalogue text is a bare array.
    std::vector<CatalogueEntry> items;
};

// The same data as public fields, for the engine flavour.
struct LevelProgressEntry {
    // Filled by position from LevelProgressData, so the order must stay in step with
    // MakeEngineProgress: exchanging two of the seven integers would compile and silently mix
    // their values.
    std::int32_t LevelID = 0;
    std::int32_t Points = 0;
    std::int32_t PointsHard = 0;
    std::int32_t PointsInsane = 0;
    std::int32_t StarsLevelNormal = 0;
    std::int32_t StarsLevelHard = 0;
    std::int32_t StarsLevelInsane = 0;
    bool Locked = false;
    bool Current = false;
};
struct LevelProgressFields {
    std::vector<LevelProgressEntry> LevelProgressDatas;
};

}  // namespace benchjson

namespace platform::json {

template <>
constexpr auto Describe<benchjson::CatalogueEntry>() {
    using benchjson::CatalogueEntry;
    // These names must agree with FieldNames, by which the two reference readers look the members
    // up in the engine flavour's text.
    return Record("CatalogueEntry", Field("id", &CatalogueEntry::id), Field("name", &CatalogueEntry::name),
                  Field("attributes", &CatalogueEntry::attributes));
}
template <>
constexpr auto Describe<benchjson::Catalogue>() {
    return Record("Catalogue", Field("items", &benchjson::Catalogue::items));
}

template <>
constexpr auto Describe<benchjson::LevelProgressEntry>() {
    using benchjson::LevelProgressEntry;
    // The names match ProgressNames, which lets one reference reader per library serve the
    // progress text of every flavour.
    return Record(
        "LevelProgressEntry", Field("LevelID", &LevelProgressEntry::LevelID),
        Field("Points", &LevelProgressEntry::Points), Field("PointsHard", &LevelProgressEntry::PointsHard),
        Field("PointsInsane", &LevelProgressEntry::PointsInsane),
        Field("StarsLevelNormal", &LevelProgressEntry::StarsLevelNormal),
        Field("StarsLevelHard", &LevelProgressEntry::StarsLevelHard),
        Field("StarsLevelInsane", &LevelProgressEntry::StarsLevelInsane),
        Field("Locked", &LevelProgressEntry::Locked), Field("Current", &LevelProgressEntry::Current));
}
template <>
constexpr auto Describe<benchjson::LevelProgressFields>() {
    return Record("LevelProgressFields",
                  Field("LevelProgressDatas", &benchjson::LevelProgressFields::LevelProgressDatas));
}

}  // namespace platform::json

namespace benchjson {
namespace {

using platform::json::EngineJson;
using platform::json::ExtendedJson;
using platform::json::RuntimeJson;
using Json = nlohmann::ordered_json;

// Fixed formulas and no random source, so each run writes and reads the same values. Weapon 1, for
// example, gets damage 13.7, accuracy 0.31, range 41, reload 1.75, and prices 100, 10, 20 and 30.
std::vector<WeaponItem> MakeWeapons() {
    std::vector<WeaponItem> weapons;
    for (int i = 0; i < 69; ++i) {
        ItemAttributes a;
        a.damage = 10.0f + static_cast<float>(i) * 3.7f;
        a.accuracy = 0.3f + static_cast<float>(i) * 0.01f;
        a.range = 40.0f + static_cast<float>(i);
        a.firerate = 0.05f + static_cast<float>(i) * 0.013f;
        a.rarity = i % 4;
        a.reload = 1.5f + static_cast<float>(i % 7) * 0.25f;
        a.category = i % 5;
        a.pricew = 100 * i;
        a.pricem1 = 10 * i;
        a.pricem2 = 20 * i;
        a.pricem3 = 30 * i;
        // Runs through -1, 0, 1, as % binds before the minus, so a third of the weapons carry a
        // negative number.
        a.display = i % 3 - 1;
        a.currency = 0;
        weapons.push_back({"Weapon" + std::to_string(i), "Weapon number " + std::to_string(i), a});
    }
    return weapons;
}

// Copies MakeWeapons' values instead of making its own, so the engine flavour is measured on the
// same data.
Catalogue MakeCatalogue() {
    Catalogue catalogue;
    for (const WeaponItem& w : MakeWeapons())
        catalogue.items.push_back({w.Id, w.Name, w.Attributes});
    return catalogue;
}

// Levels 0 to 59 are open, 60 is the current one and 61 to 99 are locked. Level 61 gets 3257
// points, 1171 hard points, one star each for normal and hard, and Locked set.
LevelProgressHolder MakeProgress() {
    LevelProgressHolder holder;
    for (int i = 0; i < 100; ++i) {
        holder.LevelProgressDatas.push_back(
            {i, 1000 + 37 * i, 500 + 11 * i, 0, i % 4, i % 3, 0, i > 60, i == 60});
    }
    return holder;
}

LevelProgressFields MakeEngineProgress() {
    LevelProgressFields fields;
    // The range is a member of a temporary holder; binding to it keeps the whole holder alive
    // until the loop ends.
    for (const LevelProgressData& l : MakeProgress().LevelProgressDatas) {
        fields.LevelProgressDatas.push_back({l.LevelID, l.Points, l.PointsHard, l.PointsInsane,
                                             l.StarsLevelNormal, l.StarsLevelHard, l.StarsLevelInsane,
                                             l.Locked, l.Current});
    }
    return fields;
}

// ---- the baseline: the same data through nlohmann::ordered_json directly ----------------------

Json AttributesToJson(const ItemAttributes& a) {
    // Floats are stored as double in the tree, so dump prints the digits of the widened value: a
    // damage of 13.7f comes out as 13.699999809265137. The text's length therefore need not match
    // a flavour's.
    return Json{{"Damage", a.damage},     {"Accuracy", a.accuracy}, {"Range", a.range},
                {"Firerate", a.firerate}, {"Rarity", a.rarity},     {"Reload", a.reload},
                {"Category", a.category}, {"Pricew", a.pricew},     {"Pricem1", a.pricem1},
                {"Pricem2", a.pricem2},   {"Pricem3", a.pricem3},   {"Display", a.display},
                {"Currency", a.currency}};
}

// Builds the whole tree, with a copy of each string, before any text is made; both steps count as
// the baseline's cost.
std::string NlohmannWriteWeapons(const std::vector<WeaponItem>& weapons) {
    Json array = Json::array();
    for (const WeaponItem& w : weapons) {
        // A braced list whose elements are all pairs starting with a string becomes an object, not
        // an array.
        array.push_back(Json{{"Id", w.Id}, {"Name", w.Name}, {"Attributes", AttributesToJson(w.Attributes)}});
    }
    return array.dump();
}

std::string NlohmannWriteProgress(const LevelProgressHolder& holder) {
    Json list = Json::array();
    for (const LevelProgressData& l : holder.LevelProgressDatas) {
        list.push_back(Json{{"LevelID", l.LevelID},
                            {"Points", l.Points},
                            {"PointsHard", l.PointsHard},
                            {"PointsInsane", l.PointsInsane},
                            {"StarsLevelNormal", l.StarsLevelNormal},
                            {"StarsLevelHard", l.StarsLevelHard},
                            {"StarsLevelInsane", l.StarsLevelInsane},
                            {"Locked", l.Locked},
                            {"Current", l.Current}});
    }
    // The outer braces hold one pair, which makes an object with one member; the move saves
    // copying the hundred entries.
    return Json{{"LevelProgressDatas", std::move(list)}}.dump();
}

// ---- the references for reading: the same record from the same text -------------------------

// The names a flavour's catalogue text gives the members: the capitalised properties (RuntimeJson,
// ExtendedJson, whose text also holds the lower-case fields, which the references skip) or the
// lower-case fields (EngineJson, whose list sits under "items").
struct CatalogueNames {
    const char* list;  // the member that holds the list, or nullptr when the text is the list
    const char* id;
    const char* name;
    const char* attributes;
    // Positions matter beyond the names: the readers take 0 to 3 and 5 as floats, and 4 and 6 to
    // 12 as integers.
    std::array<const char*, 13> stats;  // in ItemAttributes' order
};
constexpr CatalogueNames PropertyNames{
    nullptr,
    "Id",
    "Name",
    "Attributes",
    {"Damage", "Accuracy", "Range", "Firerate", "Rarity", "Reload", "Category", "Pricew", "Pricem1",
     "Pricem2", "Pricem3", "Display", "Currency"}};
constexpr CatalogueNames FieldNames{
    "items",
    "id",
    "name",
    "attributes",
    {"damage", "accuracy", "range", "firerate", "rarity", "reload", "category", "pricew", "pricem1",
     "pricem2", "pricem3", "display", "currency"}};

// Positions 0 to 6 are read as integers, 7 and 8 as booleans.
constexpr std::array<const char*, 9> ProgressNames{"LevelID",          "Points",           "PointsHard",
                                                   "PointsInsane",     "StarsLevelNormal", "StarsLevelHard",
                                                   "StarsLevelInsane", "Locked",           "Current"};

// Parses the text to a tree and copies each record out by name. A missing member makes at() throw,
// so a text in the other spelling fails instead of giving default values.
std::vector<WeaponItem> NlohmannReadCatalogue(const std::string& text, const CatalogueNames& n) {
    const Json json = Json::parse(text);
    // Both branches are const lvalues of one type, so the reference binds to the tree itself and
    // copies nothing; the tree must outlive it.
    const Json& list = n.list != nullptr ? json.at(n.list) : json;
    std::vector<WeaponItem> weapons;
    weapons.reserve(list.size());
    for (const Json& item : list) {
        const Json& a = item.at(n.attributes);
        const auto f = [&](int i) { return a.at(n.stats[static_cast<std::size_t>(i)]).get<float>(); };
        const auto k = [&](int i) { return a.at(n.stats[static_cast<std::size_t>(i)]).get<std::int32_t>(); };
        // The braces fill ItemAttributes by position, so the mix of f and k follows the order of
        // its members: rarity, an integer, sits at 4 between firerate and reload.
        weapons.push_back(
            {item.at(n.id).get<std::string>(),
             item.at(n.name).get<std::string>(),
             {f(0), f(1), f(2), f(3), k(4), f(5), k(6), k(7), k(8), k(9), k(10), k(11), k(12)}});
    }
    return weapons;
}

// Looks only for the names it needs, so further members in a flavour's text are parsed but not
// copied.
LevelProgressHolder NlohmannReadProgress(const std::string& text) {
    const Json json = Json::parse(text);
    LevelProgressHolder holder;
    for (const Json& l : json.at("LevelProgressDatas")) {
        const auto k = [&](int i) {
            return l.at(ProgressNames[static_cast<std::size_t>(i)]).get<std::int32_t>();
        };
        const auto b = [&](int i) { return l.at(ProgressNames[static_cast<std::size_t>(i)]).get<bool>(); };
        holder.LevelProgressDatas.push_back({k(0), k(1), k(2), k(3), k(4), k(5), k(6), b(7), b(8)});
    }
    return holder;
}

// RapidJSON reports a bad text through a flag and not an exception; throwing here keeps the
// readers from walking a document that failed to parse. Returning moves the document, which cannot
// be copied.
rapidjson::Document RapidJsonParse(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError()) throw std::runtime_error("RapidJSON refused the text");
    return document;
}

// FindMember is used because operator[] on a missing name only asserts. The result points into the
// document and is valid only as long as that lives.
const rapidjson::Value& At(const rapidjson::Value& object, const char* name) {
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd()) throw std::runtime_error(std::string("no member ") + name);
    return member->value;
}

// Passing the length avoids a scan for the terminator and keeps text behind an embedded NUL.
std::string StringAt(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value& value = At(object, name);
    return std::string(value.GetString(), value.GetStringLength());
}

std::vector<WeaponItem> RapidJsonReadCatalogue(const std::string& text, const CatalogueNames& n) {
    const rapidjson::Document document = RapidJsonParse(text);
    // A Document is itself a Value, so without a list name the root is used directly, by
    // reference.
    const rapidjson::Value& list = n.list != nullptr ? At(document, n.list) : document;
    std::vector<WeaponItem> weapons;
    weapons.reserve(list.Size());
    for (const rapidjson::Value& item : list.GetArray()) {
        const rapidjson::Value& a = At(item, n.attributes);
        // GetFloat also takes a number stored as an integer, so 41 and 41.0 both read; GetInt
        // below needs one that parsed as an integer.
        const auto f = [&](int i) { return At(a, n.stats[static_cast<std::size_t>(i)]).GetFloat(); };
        const auto k = [&](int i) { return At(a, n.stats[static_cast<std::size_t>(i)]).GetInt(); };
        weapons.push_back(
            {StringAt(item, n.id),
             StringAt(item, n.name),
             {f(0), f(1), f(2), f(3), k(4), f(5), k(6), k(7), k(8), k(9), k(10), k(11), k(12)}});
    }
    return weapons;
}

LevelProgressHolder RapidJsonReadProgress(const std::string& text) {
    const rapidjson::Document document = RapidJsonParse(text);
    LevelProgressHolder holder;
    for (const rapidjson::Value& l : At(document, "LevelProgressDatas").GetArray()) {
        const auto k = [&](int i) { return At(l, ProgressNames[static_cast<std::size_t>(i)]).GetInt(); };
        const auto b = [&](int i) { return At(l, ProgressNames[static_cast<std::size_t>(i)]).GetBool(); };
        holder.LevelProgressDatas.push_back({k(0), k(1), k(2), k(3), k(4), k(5), k(6), b(7), b(8)});
    }
    return holder;
}

// What each read returned, in one form, so a reference that reads something else is caught.
std::string Form(const std::vector<WeaponItem>& weapons) {
    // The text acts as the comparison key: two results count as equal when RuntimeJson writes them
    // alike.
    return RuntimeJson::Write(weapons);
}
std::string Form(const Catalogue& catalogue) {
    // Converts the engine flavour's type to the one the references return, so that both sides of
    // the check go through the same writer.
    std::vector<WeaponItem> weapons;
    for (const CatalogueEntry& e : catalogue.items)
        weapons.push_back({e.id, e.name, e.attributes});
    return Form(weapons);
}
std::string Form(const LevelProgressHolder& holder) {
    return RuntimeJson::Write(holder);
}
std::string Form(const LevelProgressFields& fields) {
    LevelProgressHolder holder;
    for (const LevelProgressEntry& l : fields.LevelProgressDatas) {
        holder.LevelProgressDatas.push_back({l.LevelID, l.Points, l.PointsHard, l.PointsInsane,
                                             l.StarsLevelNormal, l.StarsLevelHard, l.StarsLevelInsane,
                                             l.Locked, l.Current});
    }
    return Form(holder);
}

// ---- benchmarks -----------------------------------------------------------------------------

template <class Write>
void RunWrite(benchmark::State& state, Write write) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The string dies at the end of each turn, so freeing it is part of the measured time.
        std::string text = write();
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["text_bytes"] = static_cast<double>(bytes);
}

// Ours and the two references take turns in blocks of a few reads, so a change of machine load
// shows in all three. Time is ours per read; counters in microseconds per read.
template <class Ours, class Nlohmann, class Rapid>
void CompareReads(benchmark::State& state, const std::string& text, Ours ours, Nlohmann nlohmann,
                  Rapid rapid) {
    using Clock = std::chrono::steady_clock;
    // Each iteration makes four reads with each of the three readers, twelve in total.
    constexpr int Block = 4;
    // The check runs once, untimed, before the loop; it also means each reader has run before it
    // is measured.
    const auto mine = ours(text);
    if (Form(nlohmann(text)) != Form(mine) || Form(rapid(text)) != Form(mine)) {
        state.SkipWithError("the reads disagree");
        return;
    }
    std::array<Clock::duration, 3> total{};
    std::array<Clock::duration, 3> best{Clock::duration::max(), Clock::duration::max(),
                                        Clock::duration::max()};
    const auto timed = [&](std::size_t which, auto& read) {
        const auto t0 = Clock::now();
        for (int i = 0; i < Block; ++i) {
            // Destroying the value here puts its release inside the timing, for all three alike.
            auto value = read(text);
            benchmark::DoNotOptimize(value);
        }
        const auto took = Clock::now() - t0;
        total[which] += took;
        best[which] = std::min(best[which], took);
        return took;
    };
    for (auto _ : state) {
        const auto took = timed(0, ours);
        timed(1, nlohmann);
        timed(2, rapid);
        // Only our block is reported, scaled down to one read: a block of 400 microseconds is
        // given as 100.
        state.SetIterationTime(std::chrono::duration<double>(took).count() / Block);
    }
    const auto us = [](Clock::duration d, double reads) {
        return std::chrono::duration<double, std::micro>(d).count() / reads;
    };
    // After 1,000 iterations this is 4,000, the number of timed reads each reader made.
    const double reads = static_cast<double>(state.iterations()) * Block;
    state.counters["ours_us"] = us(total[0], reads);
    state.counters["nlohmann_us"] = us(total[1], reads);
    state.counters["rapidjson_us"] = us(total[2], reads);
    // The read count cancels out, so this is total over total; below 1, ours is the faster.
    state.counters["vs_nlohmann"] = us(total[0], reads) / us(total[1], reads);
    state.counters["vs_rapidjson"] = us(total[0], reads) / us(total[2], reads);
    // best holds the time of a single block, hence Block and not reads; the two fastest blocks may
    // come from different iterations.
    state.counters["best_vs_nlohmann"] = us(best[0], Block) / us(best[1], Block);
    state.counters["best_vs_rapidjson"] = us(best[0], Block) / us(best[2], Block);
    state.counters["text_bytes"] = static_cast<double>(text.size());
}

// Built at the first call and kept for the rest of the process, so the benchmarks that use it work
// on one object and do not build it each time.
const std::vector<WeaponItem>& Weapons() {
    static const auto weapons = MakeWeapons();
    return weapons;
}
const Catalogue& EngineCatalogue() {
    static const auto catalogue = MakeCatalogue();
    return catalogue;
}
const LevelProgressHolder& Progress() {
    static const auto progress = MakeProgress();
    return progress;
}

// The engine flavour needs its own type, so it gets its own cached copy of the same levels.
const LevelProgressFields& EngineProgress() {
    static const auto progress = MakeEngineProgress();
    return progress;
}

void CatalogueWrite_Nlohmann(benchmark::State& s) {
    RunWrite(s, [] { return NlohmannWriteWeapons(Weapons()); });
}
void CatalogueWrite_Runtime(benchmark::State& s) {
    RunWrite(s, [] { return RuntimeJson::Write(Weapons()); });
}
void CatalogueWrite_Extended(benchmark::State& s) {
    RunWrite(s, [] { return ExtendedJson::Write(Weapons()); });
}
// The engine text differs in shape from the other catalogue texts, with lower-case names only and
// the list under items, so read its time together with text_bytes.
void CatalogueWrite_Engine(benchmark::State& s) {
    RunWrite(s, [] { return EngineJson::Write(EngineCatalogue()); });
}

// The text is written by the flavour under test before timing begins, and the temporary lives
// until CompareReads returns.
void CatalogueRead_Runtime(benchmark::State& s) {
    CompareReads(
        s, RuntimeJson::Write(Weapons()),
        [](const std::string& t) { return RuntimeJson::Read<std::vector<WeaponItem>>(t); },
        [](const std::string& t) { return NlohmannReadCatalogue(t, PropertyNames); },
        [](const std::string& t) { return RapidJsonReadCatalogue(t, PropertyNames); });
}
void CatalogueRead_Extended(benchmark::State& s) {
    CompareReads(
        s, ExtendedJson::Write(Weapons()),
        [](const std::string& t) { return ExtendedJson::Read<std::vector<WeaponItem>>(t); },
        [](const std::string& t) { return NlohmannReadCatalogue(t, PropertyNames); },
        [](const std::string& t) { return RapidJsonReadCatalogue(t, PropertyNames); });
}
// Here the flavour returns a Catalogue while the references return a vector of WeaponItem; the
// Form overloads bridge the two.
void CatalogueRead_Engine(benchmark::State& s) {
    CompareReads(
        s, EngineJson::Write(EngineCatalogue()),
        [](const std::string& t) { return EngineJson::Read<Catalogue>(t); },
        [](const std::string& t) { return NlohmannReadCatalogue(t, FieldNames); },
        [](const std::string& t) { return RapidJsonReadCatalogue(t, FieldNames); });
}

void ProgressWrite_Nlohmann(benchmark::State& s) {
    RunWrite(s, [] { return NlohmannWriteProgress(Progress()); });
}
void ProgressWrite_Runtime(benchmark::State& s) {
    RunWrite(s, [] { return RuntimeJson::Write(Progress()); });
}
void ProgressWrite_Extended(benchmark::State& s) {
    RunWrite(s, [] { return ExtendedJson::Write(Progress()); });
}
void ProgressWrite_Engine(benchmark::State& s) {
    RunWrite(s, [] { return EngineJson::Write(EngineProgress()); });
}

// The progress references need no name table, so the functions are passed as they are.
void ProgressRead_Runtime(benchmark::State& s) {
    CompareReads(
        s, RuntimeJson::Write(Progress()),
        [](const std::string& t) { return RuntimeJson::Read<LevelProgressHolder>(t); }, NlohmannReadProgress,
        RapidJsonReadProgress);
}
void ProgressRead_Extended(benchmark::State& s) {
    CompareReads(
        s, ExtendedJson::Write(Progress()),
        [](const std::string& t) { return ExtendedJson::Read<LevelProgressHolder>(t); }, NlohmannReadProgress,
        RapidJsonReadProgress);
}
// As with the catalogue, our type differs from the references'; the Form overload for
// LevelProgressFields converts it before the check.
void ProgressRead_Engine(benchmark::State& s) {
    CompareReads(
        s, EngineJson::Write(EngineProgress()),
        [](const std::string& t) { return EngineJson::Read<LevelProgressFields>(t); }, NlohmannReadProgress,
        RapidJsonReadProgress);
}

BENCHMARK(CatalogueWrite_Nlohmann);
BENCHMARK(CatalogueWrite_Runtime);
BENCHMARK(CatalogueWrite_Extended);
BENCHMARK(CatalogueWrite_Engine);
// Manual time is required for the reads: by default the library would time the whole iteration,
// references included, and not use the value given to SetIterationTime.
BENCHMARK(CatalogueRead_Runtime)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(CatalogueRead_Extended)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(CatalogueRead_Engine)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ProgressWrite_Nlohmann);
BENCHMARK(ProgressWrite_Runtime);
BENCHMARK(ProgressWrite_Extended);
BENCHMARK(ProgressWrite_Engine);
BENCHMARK(ProgressRead_Runtime)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ProgressRead_Extended)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ProgressRead_Engine)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace benchjson
