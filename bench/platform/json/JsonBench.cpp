// Serializer cost of the two largest texts the game stores: the weapon catalogue cache (69 weapons
// with their attributes) and the per-player level progress (100 levels), in each JSON flavour,
// against building and reading the same data directly with nlohmann::ordered_json in the same run.
//
//   build/json/bench/platform/json/platform_json_bench
//
// Compare each flavour's time with the Nlohmann line of the same text and direction.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <nlohmann/json.hpp>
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
    std::string id;
    std::string name;
    ItemAttributes attributes;
};
struct Catalogue {
    std::vector<CatalogueEntry> items;
};

// The same data as public fields, for the engine flavour.
struct LevelProgressEntry {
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
        a.display = i % 3 - 1;
        a.currency = 0;
        weapons.push_back({"Weapon" + std::to_string(i), "Weapon number " + std::to_string(i), a});
    }
    return weapons;
}

Catalogue MakeCatalogue() {
    Catalogue catalogue;
    for (const WeaponItem& w : MakeWeapons())
        catalogue.items.push_back({w.Id, w.Name, w.Attributes});
    return catalogue;
}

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
    for (const LevelProgressData& l : MakeProgress().LevelProgressDatas) {
        fields.LevelProgressDatas.push_back({l.LevelID, l.Points, l.PointsHard, l.PointsInsane,
                                             l.StarsLevelNormal, l.StarsLevelHard, l.StarsLevelInsane,
                                             l.Locked, l.Current});
    }
    return fields;
}

// ---- the baseline: the same data through nlohmann::ordered_json directly ----------------------

Json AttributesToJson(const ItemAttributes& a) {
    return Json{{"Damage", a.damage},     {"Accuracy", a.accuracy}, {"Range", a.range},
                {"Firerate", a.firerate}, {"Rarity", a.rarity},     {"Reload", a.reload},
                {"Category", a.category}, {"Pricew", a.pricew},     {"Pricem1", a.pricem1},
                {"Pricem2", a.pricem2},   {"Pricem3", a.pricem3},   {"Display", a.display},
                {"Currency", a.currency}};
}

std::string NlohmannWriteWeapons(const std::vector<WeaponItem>& weapons) {
    Json array = Json::array();
    for (const WeaponItem& w : weapons) {
        array.push_back(Json{{"Id", w.Id}, {"Name", w.Name}, {"Attributes", AttributesToJson(w.Attributes)}});
    }
    return array.dump();
}

std::vector<WeaponItem> NlohmannReadWeapons(const std::string& text) {
    const Json array = Json::parse(text);
    std::vector<WeaponItem> weapons;
    weapons.reserve(array.size());
    for (const Json& item : array) {
        const Json& a = item.at("Attributes");
        weapons.push_back(
            {item.at("Id").get<std::string>(),
             item.at("Name").get<std::string>(),
             {a.at("Damage").get<float>(), a.at("Accuracy").get<float>(), a.at("Range").get<float>(),
              a.at("Firerate").get<float>(), a.at("Rarity").get<std::int32_t>(), a.at("Reload").get<float>(),
              a.at("Category").get<std::int32_t>(), a.at("Pricew").get<std::int32_t>(),
              a.at("Pricem1").get<std::int32_t>(), a.at("Pricem2").get<std::int32_t>(),
              a.at("Pricem3").get<std::int32_t>(), a.at("Display").get<std::int32_t>(),
              a.at("Currency").get<std::int32_t>()}});
    }
    return weapons;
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
    return Json{{"LevelProgressDatas", std::move(list)}}.dump();
}

LevelProgressHolder NlohmannReadProgress(const std::string& text) {
    const Json json = Json::parse(text);
    LevelProgressHolder holder;
    for (const Json& l : json.at("LevelProgressDatas")) {
        holder.LevelProgressDatas.push_back(
            {l.at("LevelID").get<std::int32_t>(), l.at("Points").get<std::int32_t>(),
             l.at("PointsHard").get<std::int32_t>(), l.at("PointsInsane").get<std::int32_t>(),
             l.at("StarsLevelNormal").get<std::int32_t>(), l.at("StarsLevelHard").get<std::int32_t>(),
             l.at("StarsLevelInsane").get<std::int32_t>(), l.at("Locked").get<bool>(),
             l.at("Current").get<bool>()});
    }
    return holder;
}

// ---- benchmarks -----------------------------------------------------------------------------

template <class Write>
void RunWrite(benchmark::State& state, Write write) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = write();
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["text_bytes"] = static_cast<double>(bytes);
}

template <class Read>
void RunRead(benchmark::State& state, const std::string& text, Read read) {
    for (auto _ : state) {
        auto value = read(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["text_bytes"] = static_cast<double>(text.size());
}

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
void CatalogueWrite_Engine(benchmark::State& s) {
    RunWrite(s, [] { return EngineJson::Write(EngineCatalogue()); });
}

void CatalogueRead_Nlohmann(benchmark::State& s) {
    RunRead(s, NlohmannWriteWeapons(Weapons()), NlohmannReadWeapons);
}
void CatalogueRead_Runtime(benchmark::State& s) {
    RunRead(s, RuntimeJson::Write(Weapons()),
            [](const std::string& t) { return RuntimeJson::Read<std::vector<WeaponItem>>(t); });
}
void CatalogueRead_Extended(benchmark::State& s) {
    RunRead(s, ExtendedJson::Write(Weapons()),
            [](const std::string& t) { return ExtendedJson::Read<std::vector<WeaponItem>>(t); });
}
void CatalogueRead_Engine(benchmark::State& s) {
    RunRead(s, EngineJson::Write(EngineCatalogue()),
            [](const std::string& t) { return EngineJson::Read<Catalogue>(t); });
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

void ProgressRead_Nlohmann(benchmark::State& s) {
    RunRead(s, NlohmannWriteProgress(Progress()), NlohmannReadProgress);
}
void ProgressRead_Runtime(benchmark::State& s) {
    RunRead(s, RuntimeJson::Write(Progress()),
            [](const std::string& t) { return RuntimeJson::Read<LevelProgressHolder>(t); });
}
void ProgressRead_Extended(benchmark::State& s) {
    RunRead(s, ExtendedJson::Write(Progress()),
            [](const std::string& t) { return ExtendedJson::Read<LevelProgressHolder>(t); });
}
void ProgressRead_Engine(benchmark::State& s) {
    RunRead(s, EngineJson::Write(EngineProgress()),
            [](const std::string& t) { return EngineJson::Read<LevelProgressFields>(t); });
}

BENCHMARK(CatalogueWrite_Nlohmann);
BENCHMARK(CatalogueWrite_Runtime);
BENCHMARK(CatalogueWrite_Extended);
BENCHMARK(CatalogueWrite_Engine);
BENCHMARK(CatalogueRead_Nlohmann);
BENCHMARK(CatalogueRead_Runtime);
BENCHMARK(CatalogueRead_Extended);
BENCHMARK(CatalogueRead_Engine);
BENCHMARK(ProgressWrite_Nlohmann);
BENCHMARK(ProgressWrite_Runtime);
BENCHMARK(ProgressWrite_Extended);
BENCHMARK(ProgressWrite_Engine);
BENCHMARK(ProgressRead_Nlohmann);
BENCHMARK(ProgressRead_Runtime);
BENCHMARK(ProgressRead_Extended);
BENCHMARK(ProgressRead_Engine);

}  // namespace
}  // namespace benchjson
