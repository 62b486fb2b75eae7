/*
 * Runs one routine at start that waits for the localisation module and then makes a single
 * selection by index.
 */
#include "Root/Player/Level/InitLocale.h"

#include "platform/engine/Preferences.h"
#include "platform/engine/World.h"
#include "platform/localization/LocalizationSystem.h"

namespace ZQ::Scripts::Root::Player {

// The numbers are positions in the list of locales, so that list's order and this switch must
// change together.
int InitLocale::IndexOf(platform::engine::SystemLanguage language) {
    using L = platform::engine::SystemLanguage;
    switch (language) {
        case L::Spanish:
            return 1;
        case L::Portuguese:
            return 2;
        case L::Russian:
            return 3;
        default:
            return 0;
    }
}

void InitLocale::Start() {
    StartRoutine([this]() -> platform::async::Task<> {
        auto& localization = GetWorld().Module<platform::localization::LocalizationSystem>();
        co_await localization.InitializeAsync();
        auto& prefs = GetWorld().Prefs();
        // The key's presence is tested because a stored 0 is a real choice, not a missing one.
        const int index =
            prefs.HasKey("locale") ? prefs.GetInt("locale") : IndexOf(GetWorld().App().GetSystemLanguage());
        localization.SetSelectedLocale(index);
    });
}

}  // namespace ZQ::Scripts::Root::Player
