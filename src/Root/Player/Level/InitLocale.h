#pragma once

// Chooses the language of the localised texts once the localisation system is ready: the locale
// index stored under the preference "locale" wins; otherwise the device language picks one of the
// four (Spanish 1, Portuguese 2, Russian 3, any other 0). An index outside the available locales
// leaves the selection as it is. Main thread only.

#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"

namespace ZQ::Scripts::Root::Player {

class InitLocale final : public platform::engine::Behaviour {
public:
    void Start() override;

    // The locale index of a device language.
    static int IndexOf(platform::engine::SystemLanguage language);
};

}  // namespace ZQ::Scripts::Root::Player
