/*
 * Reads the locale list and string tables from disk on the main loop and keeps both in memory. The
 * first InitializeAsync call starts a coroutine that reads the list after a zero delay, selects
 * entry 0 and completes _ready, whose task callers receive. LoadTableAsync waits for that too,
 * then looks in _tables before it opens a file. Loads share the _alive flag, because the system
 * may be destroyed while they are suspended.
 */
#include "platform/localization/LocalizationSystem.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/World.h"
#include "platform/json/JsonError.h"
#include "platform/json/Tree.h"
#include "platform/localization/LocalizationError.h"

namespace platform::localization {

namespace {

using Json = nlohmann::json;

// Answers false only when the file cannot be opened. An empty file answers true with empty text,
// which then goes to the parser.
bool ReadFile(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream out;
    out << in.rdbuf();
    text = out.str();
    return true;
}

Json Parse(const std::string& text, const std::string& where) {
    try {
        return json::ParseTree(text);
    } catch (const json::JsonError& error) {
        throw LocalizationError(where + ": not valid JSON: " + error.what());
    }
}

bool IsBlank(std::string_view s) {
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') return false;
    return true;
}

// A table name is one folder name: nothing that could reach outside the localisation folder.
bool IsTableName(std::string_view name) {
    // Locale codes are checked here as well, since a code becomes part of a file name.
    if (name.empty() || IsBlank(name) || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

}  // namespace

// FindLocale compares whole strings, so the list must use exactly these codes: an entry zh is not
// found for zh-Hans.
std::string_view LanguageCode(engine::SystemLanguage language) {
    using L = engine::SystemLanguage;
    switch (language) {
        case L::Unknown:
            return "";
        case L::Arabic:
            return "ar";
        case L::ChineseSimplified:
            return "zh-Hans";
        case L::ChineseTraditional:
            return "zh-Hant";
        case L::Dutch:
            return "nl";
        case L::English:
            return "en";
        case L::French:
            return "fr";
        case L::German:
            return "de";
        case L::Indonesian:
            return "id";
        case L::Italian:
            return "it";
        case L::Japanese:
            return "ja";
        case L::Korean:
            return "ko";
        case L::Polish:
            return "pl";
        case L::Portuguese:
            return "pt";
        case L::Russian:
            return "ru";
        case L::Spanish:
            return "es";
        case L::Turkish:
            return "tr";
        case L::Ukrainian:
            return "uk";
    }
    return "";
}

LocalizationSystem::LocalizationSystem(engine::World& world)
    : _world(&world),
      _root(world.Settings().contentRoot / "localization"),
      _alive(std::make_shared<bool>(true)) {}

// The flag is cleared first, so a load that resumes from a wait after this finds it false and uses
// no member.
LocalizationSystem::~LocalizationSystem() {
    *_alive = false;
    // Loads still waiting for the initialisation end as cancelled instead of waiting for ever.
    _ready.TrySetException(
        std::make_exception_ptr(async::OperationCanceledException("the localisation system has shut down")));
}

// The list is built in a local and assigned at the end, so a throw on a bad entry leaves _locales
// empty rather than half filled.
void LocalizationSystem::ReadLocales() {
    const std::filesystem::path file = _root / "locales.json";
    const std::string where = file.string();
    std::string text;
    if (!ReadFile(file, text)) return;  // no list: no locales
    Json root = Parse(text, where);
    if (!root.is_object()) throw LocalizationError(where + ": the locale list must be a JSON object");
    for (auto it = root.begin(); it != root.end(); ++it)
        if (it.key() != "locales") throw LocalizationError(where + ": unknown member \"" + it.key() + "\"");
    auto list = root.find("locales");
    if (list == root.end() || !list->is_array())
        throw LocalizationError(where + ": \"locales\" must be an array");
    std::vector<Locale> locales;
    std::set<std::string> codes;
    std::size_t index = 0;
    for (const Json& entry : *list) {
        const std::string at = where + ": locale " + std::to_string(index++);
        if (!entry.is_object()) throw LocalizationError(at + " must be an object");
        Locale locale;
        for (auto m = entry.begin(); m != entry.end(); ++m) {
            if (m.key() == "code" && m.value().is_string())
                locale.code = m.value().get<std::string>();
            else if (m.key() == "name" && m.value().is_string())
                locale.name = m.value().get<std::string>();
            else
                throw LocalizationError(at + ": \"" + m.key() +
                                        "\" is not a member of a locale, or is not a string");
        }
        if (locale.code.empty() || !IsTableName(locale.code))
            throw LocalizationError(at + ": \"code\" must be a non-empty code");
        // FindLocale answers the first match, so a second entry with the same code could not be
        // reached through it. The comparison is case-sensitive.
        if (!codes.insert(locale.code).second)
            throw LocalizationError(at + ": the code \"" + locale.code + "\" is listed twice");
        locales.push_back(std::move(locale));
    }
    _locales = std::move(locales);
}

async::Task<> LocalizationSystem::InitializeAsync() {
    if (!_started) {
        // Set once and never reset, so a failed read is not repeated: later calls get the same
        // faulted task.
        _started = true;
        // The lambda captures nothing and takes its pointers as parameters, which are copied into
        // the coroutine frame. Captures would live in run, which is gone at the end of this block
        // while the coroutine is still suspended.
        auto run = [](LocalizationSystem* self, loop::MainLoop* loop) -> async::Task<> {
            async::Task<> wait = async::Delay(0, *loop);
            co_await wait;
            // The task is owned by the system, so the system is alive whenever this runs.
            try {
                self->ReadLocales();
                // The order matters: SelectedLocaleChanged handlers find IsInitialized() true, and
                // code waiting on _ready resumes with the first locale already selected.
                self->_initialized = true;
                if (!self->_locales.empty()) self->SetSelectedLocale(0);
                self->_ready.TrySetResult();
            } catch (...) {
                self->_ready.TrySetException(std::current_exception());
            }
        };
        _initTask = run(this, &_world->Loop());
    }
    return _ready.Task();
}

int LocalizationSystem::FindLocale(std::string_view code) const {
    for (std::size_t i = 0; i < _locales.size(); ++i)
        if (_locales[i].code == code) return static_cast<int>(i);
    return -1;
}

// With en and es listed, Spanish gives 1 and Turkish gives 0, so a result of 0 does not tell a
// match from the fallback.
int LocalizationSystem::LocaleIndexForLanguage(engine::SystemLanguage language) const {
    if (_locales.empty()) return -1;
    std::string_view code = LanguageCode(language);
    int index = code.empty() ? -1 : FindLocale(code);
    return index < 0 ? 0 : index;
}

bool LocalizationSystem::SetSelectedLocale(int index) {
    if (index < 0 || index >= static_cast<int>(_locales.size())) return false;
    if (index == _selected) return true;
    // Stored before the event is raised, so a handler that calls SelectedLocale() sees the new
    // one.
    _selected = index;
    const Locale selected = _locales[static_cast<std::size_t>(index)];
    SelectedLocaleChanged.Raise(selected);
    return true;
}

const Locale* LocalizationSystem::SelectedLocale() const {
    if (_selected < 0 || _selected >= static_cast<int>(_locales.size())) return nullptr;
    return &_locales[static_cast<std::size_t>(_selected)];
}

async::Task<std::shared_ptr<const StringTable>> LocalizationSystem::LoadTableAsync(std::string table) {
    std::shared_ptr<bool> alive = _alive;
    loop::MainLoop& loop = _world->Loop();
    std::string code;
    // Taken before the first wait, so a later change of selection does not affect this load:
    // called with es selected, it reads es.json even if en is chosen before it resumes.
    if (const Locale* locale = SelectedLocale()) code = locale->code;
    async::Task<> init = InitializeAsync();
    co_await init;
    if (!*alive) co_return nullptr;
    if (code.empty()) {
        // Selected only by the initialisation this load waited for.
        if (const Locale* locale = SelectedLocale()) code = locale->code;
    }
    async::Task<> wait = async::Delay(0, loop);
    co_await wait;
    if (!*alive || code.empty() || !IsTableName(table)) co_return nullptr;

    auto key = std::make_pair(table, code);
    // There is no wait between this lookup and the emplace below, so two loads of one table on the
    // loop's thread cannot both read a valid file.
    auto cached = _tables.find(key);
    if (cached != _tables.end()) co_return cached->second;

    const std::filesystem::path file = _root / table / (code + ".json");
    const std::string where = file.string();
    std::string text;
    // A missing file is not remembered, so the next load looks for it again.
    if (!ReadFile(file, text)) co_return nullptr;
    Json root = Parse(text, where);
    if (!root.is_object()) throw LocalizationError(where + ": a string table must be a JSON object");
    std::map<std::string, std::string, std::less<>> entries;
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (!it.value().is_string())
            throw LocalizationError(where + ": the entry \"" + it.key() + "\" is not a string");
        entries.emplace(it.key(), it.value().get<std::string>());
    }
    auto loaded = std::make_shared<const StringTable>(table, code, std::move(entries));
    // The cache keeps its own reference while the system lives; callers may hold the table longer.
    _tables.emplace(std::move(key), loaded);
    co_return loaded;
}

}  // namespace platform::localization
