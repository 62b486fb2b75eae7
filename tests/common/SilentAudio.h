#pragma once

// An audio service that plays nothing and keeps what it was asked for, in order: one-shot effects,
// loops started and stopped, music tracks, and how often the stored switches were applied. Both
// switches answer on. With failSfx every effect is refused after it is kept, as an unknown key is.
// Not final: a test that also needs the service's other face (a preloader, say) derives from it.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "Domain/Services/Audio/IAudioService.h"

namespace corvel::testing {

class SilentAudio : public Corvel::Domain::Services::Audio::IAudioService {
public:
    std::vector<std::string> sfx;
    std::vector<std::string> loops;
    std::vector<std::string> stoppedLoops;  // the keys StopSFXLoop was given
    std::vector<std::string> music;
    int defaultsApplied = 0;
    bool failSfx = false;

    void PlaySFX(const std::string& id) override {
        sfx.push_back(id);
        if (failSfx) throw std::out_of_range("no sound " + id);
    }
    void PlaySFXLoop(const std::string& id) override { loops.push_back(id); }
    void StopSFXLoop(const std::string& id) override { stoppedLoops.push_back(id); }
    void PlayMusic(const std::string& id) override { music.push_back(id); }
    void MuteSFX(bool) override {}
    void MuteMusic(bool) override {}
    void GetSFXStatus(bool& on) override { on = true; }
    void GetMusicStatus(bool& on) override { on = true; }
    void SetDefaults() override { ++defaultsApplied; }

    // How many times the effect was played.
    int Count(const std::string& id) const {
        return static_cast<int>(std::count(sfx.begin(), sfx.end(), id));
    }
};

}  // namespace corvel::testing
