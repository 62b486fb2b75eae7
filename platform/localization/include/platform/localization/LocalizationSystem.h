#pragma once

// LocalizationSystem: the available locales, the selected one, and string tables by name.
// One per world: world.Module<LocalizationSystem>().

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/engine/Application.h"
#include "platform/engine/Event.h"
#include "platform/localization/StringTable.h"

namespace platform::engine {
class World;
}

namespace platform::localization {

struct Locale {
    std::string code;  // ISO 639-1 language code ("en", "es", "pt", "ru", ...)
    std::string name;
    bool operator==(const Locale&) const = default;
};

// The ISO 639-1 code of a device language ("es" for Spanish); "" for Unknown.
std::string_view LanguageCode(engine::SystemLanguage language);

// The content it reads (under the world's content root):
//   localization/locales.json         {"locales": [{"code": "en", "name": "English"},
//                                                  {"code": "es", "name": "Spanish"}, ...]}
//                                     in the order of the locale indexes, the default first;
//                                     codes are non-empty and unique. No file: no locales.
//   localization/<Table>/<code>.json  {"<key>": "<text>", ...}: one table in one locale
// Threading: the loop's thread only. Cost: a table file is read once per locale.
class LocalizationSystem {
public:
    explicit LocalizationSystem(engine::World& world);
    ~LocalizationSystem();
    LocalizationSystem(const LocalizationSystem&) = delete;
    LocalizationSystem& operator=(const LocalizationSystem&) = delete;

    // Reads the locale list and selects the first locale; it
    // completes on the loop, in a later frame's Continuations phase, never inside the call. Every
    // call (and Initialization()) answers a task of the same one initialisation; a locale list that
    // is not valid faults it with LocalizationError (no locales are then available).
    async::Task<> InitializeAsync();
    async::Task<> Initialization() { return InitializeAsync(); }
    bool IsInitialized() const { return _initialized; }

    const std::vector<Locale>& AvailableLocales() const { return _locales; }
    // The index of the locale with this code; -1 when none has it.
    int FindLocale(std::string_view code) const;
    // The locale of the device's language: the index of the locale with its code, or 0 (the
    // default locale) when none has it, -1 when there are no locales.
    int LocaleIndexForLanguage(engine::SystemLanguage language) const;

    // Selects an entry of AvailableLocales(); an index outside
    // the list changes nothing and answers false. SelectedLocaleChanged is raised (on the loop
    // thread, inside the call) only when the selection becomes a different locale.
    bool SetSelectedLocale(int index);
    int SelectedLocaleIndex() const { return _selected; }
    // Null while none is selected.
    const Locale* SelectedLocale() const;
    engine::Event<const Locale&> SelectedLocaleChanged;

    // Loads the table in the locale selected when it is called, on the
    // loop in a later frame; it answers nothing (nullptr) when no locale is selected, the name is
    // empty or blank or names no folder, or the table has no file for that locale. A table file that
    // is not valid (bad JSON, a text that is not a string) faults the task with LocalizationError.
    // Loads of one table in one locale share one StringTable. A load started before the
    // initialisation waits for it. Loads still pending when the system goes (with its world) end
    // cancelled.
    async::Task<std::shared_ptr<const StringTable>> LoadTableAsync(std::string table);

private:
    void ReadLocales();

    engine::World* _world;
    std::filesystem::path _root;
    std::vector<Locale> _locales;
    int _selected = -1;
    bool _initialized = false;
    bool _started = false;
    async::TaskCompletionSource<> _ready;
    async::Task<> _initTask;
    std::shared_ptr<bool> _alive;
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const StringTable>> _tables;
};

}  // namespace platform::localization
